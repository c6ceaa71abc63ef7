#pragma once

#include "engine/AnalysisRing.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** Builds a line from left to right out of more points than there are pixels. Of the points that share a column it
    keeps the highest and the lowest, which looks the same and is several times cheaper to stroke.
*/
class TraceBuilder
{
public:
    void add (juce::Point<float>);

    /** Hands the line over; the builder is spent. */
    juce::Path finish();

private:
    void flushColumn();

    juce::Path path;
    std::optional<int> column;
    juce::Point<float> top, bottom;
    bool started = false;
};

/** Bevelled, because a mitre would throw a spike from every sharp turn of a trace. */
inline juce::PathStrokeType traceStroke (float thickness) noexcept
{
    return { thickness, juce::PathStrokeType::beveled };
}

/** A waveform across the area, with -1 and 1 at `reach` of its height either side of the middle. */
juce::Path traceWaveform (std::span<const float> values, juce::Rectangle<float> area, float reach);

/** A copy of a ring that holds still while it is analysed and drawn. */
class RingSnapshot
{
public:
    /** Returns false if the values are the same as last time, as in silence or while the host is not playing.
        A value that is not finite becomes 0. */
    bool update (const AnalysisRing&) noexcept;

    /** Oldest first. */
    std::span<const float, AnalysisRing::size> values() const noexcept { return copy; }

private:
    std::array<float, AnalysisRing::size> copy {};
};

} // namespace Thudmesh
