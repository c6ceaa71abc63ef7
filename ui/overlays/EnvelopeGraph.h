#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace Thudmesh
{

/** A sketch of a delayed ADSR envelope. Its segments are kept readable rather than to scale. */
struct EnvelopeGraph
{
    /** The start, and the ends of delay, attack, decay, sustain and release. */
    std::array<juce::Point<float>, 6> getCorners (juce::Rectangle<float> plot) const;

    /** Where the curve lies, between the rows of labels above and below it. */
    static juce::Rectangle<int> getPlot (juce::Rectangle<int> box);
    static std::array<juce::Rectangle<int>, 2> getLabelRows (juce::Rectangle<int> box);

    void draw (juce::Graphics&, juce::Rectangle<int> box) const;

    float delayMs = 0, attackMs = 0, decayMs = 0, sustainPercent = 0, releaseMs = 0;
    juce::String delayDivision {}; // shown in place of the delay's time when not empty
};

} // namespace Thudmesh
