#pragma once

#include "engine/AnalysisRing.h"
#include "engine/dsp/Math.h"

#include <juce_core/juce_core.h>

namespace Thudmesh
{

/** A copy of a ring that holds still while it is analysed and drawn. */
class RingSnapshot
{
public:
    /** Returns false if the values are the same as last time, as in silence or while the host is not playing.
        A value that is not finite becomes 0. */
    bool update (const AnalysisRing& ring) noexcept
    {
        auto index = ring.writeIndex.load();
        auto changed = false;

        for (auto& kept : copy)
        {
            const auto value = finiteOrZero (ring[index++]);
            changed |= ! juce::exactlyEqual (std::exchange (kept, value), value);
        }

        return changed;
    }

    /** Oldest first. */
    std::span<const float, AnalysisRing::size> values() const noexcept { return copy; }

private:
    std::array<float, AnalysisRing::size> copy {};
};

} // namespace Thudmesh
