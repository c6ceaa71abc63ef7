/*
 * Converts between pixels and the frequency and level axes of a response plot, and builds the
 * paths drawn in it. xOf() and yOf() place a response, frequencyAt() and levelAt() read a position
 * back, and all four depend on the current area and rangeDb.
 */
#include "ui/common/ResponsePlot.h"

namespace Thudmesh
{

float ResponsePlot::xOf (float hz) const noexcept
{
    return (float) area.getX() + (float) area.getWidth() * cutoffToPosition (hz);
}

float ResponsePlot::yOf (float db) const noexcept
{
    // Heights grow downwards, so the level is subtracted. With a range of 30 dB, 15 dB lies a
    // quarter of the height above the centre.
    return (float) area.getCentreY() - std::clamp (db / rangeDb, -1.0f, 1.0f) * (float) area.getHeight() * 0.5f;
}

float ResponsePlot::frequencyAt (float x) const noexcept
{
    // At least 1, so that an area without width does not divide by zero.
    return positionToFrequency ((x - (float) area.getX()) / (float) std::max (area.getWidth(), 1));
}

float ResponsePlot::levelAt (float y) const noexcept
{
    const auto halfHeight = (float) std::max (area.getHeight(), 1) * 0.5f;
    return std::clamp (((float) area.getCentreY() - y) / halfHeight, -1.0f, 1.0f) * rangeDb;
}

juce::Path ResponsePlot::curveThrough (const Decibels& levels) const
{
    const auto left = (float) area.getX();
    // Needs two levels or more: n levels have n - 1 steps between them.
    const auto step = (float) area.getWidth() / (float) (levels.size() - 1);

    juce::Path curve;
    curve.startNewSubPath (left, yOf (levels[0]));

    for (size_t i = 1; i < levels.size(); ++i)
        curve.lineTo (left + step * (float) i, yOf (levels[i]));

    return curve;
}

juce::Path dashedOutline (const juce::Path& path, float thickness, float dash, float gap)
{
    const juce::PathStrokeType stroke (thickness);
    const std::array pattern { dash, gap };

    juce::Path dashes, outline;
    stroke.createDashedStroke (dashes, path, pattern.data(), (int) pattern.size());
    stroke.createStrokedPath (outline, dashes);
    return outline;
}

void strokeDashed (juce::Graphics& g, const juce::Path& path, float thickness, float dash, float gap)
{
    g.fillPath (dashedOutline (path, thickness, dash, gap));
}

} // namespace Thudmesh
