/*
 * Turns the parameter values of an EQ slot into bands that can be drawn, and places on the plot
 * back into parameter values. EqShape::read applies the EQ's overall offsets to each band, so dots
 * and curves show the result of both. frequencyFor and gainFor take these offsets out again for a
 * dot that is being moved.
 */
#include "ui/common/EqShape.h"

#include "engine/dsp/EqSettings.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

juce::Point<float> EqBandShape::dotOn (const ResponsePlot& plot) const noexcept
{
    return { plot.xOf (hz), plot.yOf (isPassFilter() ? 0.0f : gainDb) };
}

juce::Colour EqBandShape::colour() const noexcept
{
    switch (type)
    {
        case EqBandType::lowShelf: return ThemeColours::eqBand2;
        case EqBandType::highShelf: return ThemeColours::eqBand3;
        case EqBandType::lowPass: return ThemeColours::eqBand4;
        case EqBandType::highPass: return ThemeColours::eqBand5;
        case EqBandType::mShape: return ThemeColours::eqBand6;
        // These two share the colour of the first band.
        case EqBandType::bell:
        case EqBandType::mResonator: break;
    }

    return ThemeColours::eqBand1;
}

EqShape EqShape::read (const std::function<float (Param)>& valueOf)
{
    const auto whole = EqWhole::read (valueOf);
    EqShape eq;
    eq.easy = whole.isEasy;
    eq.gainOffset = whole.gainOffsetDb;
    eq.frequencyFactor = whole.frequencyFactor;

    // The settings include the overall offsets from here on. The bypass switch is read separately
    // and counts as on above 0.5.
    for (int band = 0; band < whole.numBands; ++band)
        eq.bands.push_back (
            { whole.offset (whole.readBand (valueOf, band)), valueOf (eqParam (Param::eqBypass1, band)) > 0.5f });

    return eq;
}

Decibels EqShape::responseDb (const ResponseGrid& grid) const
{
    auto levels = grid.flat();

    // Adding decibels multiplies the gains, as for bands in series. With every band bypassed the
    // curve stays flat.
    for (const auto& band : bands)
        if (! band.bypassed)
            levels += eqBandCurveDb (grid, band);

    return levels;
}

std::optional<int> EqShape::findDotAt (const ResponsePlot& plot, juce::Point<int> point, float radius) const
{
    // Where dots overlap, the lowest band wins. A point outside the plot hits nothing, even if a
    // dot at the edge is within the radius.
    if (plot.area.contains (point))
        for (int band = 0; band < numBands(); ++band)
            if (bands[(size_t) band].dotOn (plot).getDistanceFrom (point.toFloat()) <= radius)
                return band;

    return {};
}

float EqShape::frequencyFor (const ResponsePlot& plot, float x) const noexcept
{
    // With a factor of 2, a dot dragged to 1000 Hz needs a frequency parameter of 500.
    return plot.frequencyAt (x) / frequencyFactor;
}

float EqShape::gainFor (const ResponsePlot& plot, float y) const noexcept
{
    // With an offset of 3 dB, a dot dragged to 5 dB needs a gain parameter of 2.
    return plot.levelAt (y) - gainOffset;
}

Decibels eqBandCurveDb (const ResponseGrid& grid, const EqBandSettings& band)
{
    const auto design = EqBandCoefficients::make (band, grid.sampleRate);
    auto levels = biquadMagnitudeDb (grid, design.cascade);

    if (design.bellPeak)
        levels += biquadMagnitudeDb (grid, *design.bellPeak);

    if (design.oddPole)
        levels += onePoleResponseDb (grid, *design.oddPole, design.oddPoleIsHighpass);

    return levels;
}

} // namespace Thudmesh
