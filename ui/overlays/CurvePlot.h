#pragma once

#include "model/CurveTable.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** Maps between pixels and curve points, whose x runs from 0 to 1 and y from -1 (bottom) to 1. */
struct CurvePlot
{
    juce::Point<float> curveToScreen (juce::Point<float>) const;

    /** A position beside the plot gives the nearest point on its edge. */
    juce::Point<float> screenToCurve (juce::Point<int>) const;

    /** Whether a press lands on the mark of a curve point. */
    bool isHit (juce::Point<float> curvePoint, juce::Point<int> position) const;

    /** Writes a straight stroke between two pixels into every value that it crosses. */
    void drawStroke (CurveTable&, juce::Point<int> from, juce::Point<int> to) const;

    juce::Rectangle<int> bounds;
};

struct CurveGrid
{
    /** The number of divisions that a click on a grid chip leads to. */
    static int nextDivision (int current);

    /** Moves a point to the nearest grid lines, while snapping is on. */
    juce::Point<float> snapped (juce::Point<float>) const;

    int x = 0, y = 0; // divisions; 0 is off
    bool snap = false;
};

} // namespace Thudmesh
