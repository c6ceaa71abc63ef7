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

/** A line across an area, whose height stands for -1 to 1.

    Of the values that share a pixel column only the lowest and the highest are joined, which looks the same and is
    far cheaper to stroke.
*/
juce::Path makeTracePath (const SignalTrace&, juce::Rectangle<float> area);

/** Strokes with bevelled joints, since mitres would grow spikes on the peaks. */
void strokeTrace (juce::Graphics&, const juce::Path&, juce::Colour, float thickness = 1.2f);

} // namespace Thudmesh
