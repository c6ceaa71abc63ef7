#pragma once

#include "ui/common/ResponseMath.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** Maps between a rectangle and the plane of a response: 20 Hz to 20 kHz on a logarithmic axis, by level.
    What lies beyond either axis lands on the edge.
*/
struct ResponsePlot
{
    float xOf (float hz) const noexcept;
    float yOf (float db) const noexcept;
    float frequencyAt (float x) const noexcept;
    float levelAt (float y) const noexcept;

    /** A line through levels that are spread evenly over the width, as those of ResponseGrid::logarithmic are. */
    juce::Path curveThrough (const Decibels&) const;

    juce::Rectangle<int> area;
    float rangeDb = 30.0f; ///< From the centre line to the top or the bottom edge.
};

/** Strokes a path with dashes, in the colour that is set. */
void strokeDashed (juce::Graphics&, const juce::Path&, float thickness, float dash, float gap);

/** What strokeDashed() fills. */
juce::Path dashedOutline (const juce::Path&, float thickness, float dash, float gap);

} // namespace Thudmesh
