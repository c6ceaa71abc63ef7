#pragma once

#include "engine/AnalysisRing.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** What a ring holds, from its oldest value to its newest, each within -1 to 1. */
using SignalTrace = std::array<float, AnalysisRing::size>;

SignalTrace readTrace (const AnalysisRing&);

/** The mean of both channels. */
SignalTrace readMeanTrace (const StereoRing&);

/** Builds a line from left to right out of more points than there are pixels. Of the points that share a column it
    keeps the highest and the lowest, which looks the same and is several times cheaper to stroke.
*/
class TraceBuilder
{
public:
    explicit TraceBuilder (juce::Point<float> start);

    void add (juce::Point<float>);

    /** Hands the line over; the builder is spent. */
    juce::Path finish();

private:
    void flushColumn();
    void lineTo (juce::Point<float>);

    juce::Path path;
    juce::Point<float> top, bottom; // of the column that is being filled
    juce::Point<float> newest, pen;
};

/** Two or more values across an area, whose height stands for -1 to 1. What lies beyond is drawn at the edge. */
juce::Path makeTracePath (std::span<const float> values, juce::Rectangle<float> area);

/** Strokes with bevelled joints, since mitres would grow spikes on the peaks. */
void strokeTrace (juce::Graphics&, const juce::Path&, juce::Colour, float thickness = 1.2f);

} // namespace Thudmesh
