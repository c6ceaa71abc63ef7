#pragma once

#include "ui/common/WaveformPeaks.h"

#include <array>
#include <optional>

namespace Thudmesh
{

/** Decides when a Sub Generator shows its envelope in place of its wave: for a while after each change to it.
    Times are values of the millisecond counter, which wraps.
*/
class EnvelopePreview
{
public:
    using Adsr = std::array<float, 4>;

    /** The first envelope that is seen is no change. */
    void note (const Adsr& envelope, juce::uint32 now)
    {
        if (lastSeen && *lastSeen != envelope)
            changedAt = now;
        else if (! isShown (now))
            changedAt.reset();

        lastSeen = envelope;
    }

    bool isShown (juce::uint32 now) const { return changedAt && now - *changedAt < durationMs; }

private:
    static constexpr juce::uint32 durationMs = 5000;

    std::optional<Adsr> lastSeen;
    std::optional<juce::uint32> changedAt;
};

/** What a card's face keeps from one picture to the next. */
struct FaceCache
{
    WaveformPeaks samplePeaks { WaveformPeaks::Signal::firstChannel };
    EnvelopePreview envelopePreview;
};

} // namespace Thudmesh
