/*
 * Draws the parts of the EQ plot: grid, region names, spectrum, response curve, band readout and
 * band dots. The free functions keep no state; frequencies and levels become pixels through the
 * ResponsePlot they are given. EqResponsePicture is the exception: it stores the finished outlines
 * of the curve, its glow and its dashed mix line, and makes them again only when the plot area,
 * the response or the mix differs. Repaints for the moving spectrum can then fill stored paths.
 */
#include "ui/overlays/eq/EqPlotPainting.h"

#include "engine/dsp/Math.h"
#include "ui/common/NoteNames.h"
#include "ui/common/PathArea.h"
#include "ui/common/SignalTrace.h"
#include "ui/common/Theme.h"
#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
struct NamedFrequency
{
    float hz;
    // Null for a line without a label, which is also drawn fainter.
    const char* name = nullptr;
};

constexpr NamedFrequency gridLines[] { { 30 },         { 50, "50" },   { 100, "100" }, { 200, "200" },   { 500, "500" },
                                       { 1000, "1k" }, { 2000, "2k" }, { 5000, "5k" }, { 10000, "10k" }, { 15000 } };

/** Each with its upper end. */
constexpr NamedFrequency regions[] { { 60, "SUB" },        { 200, "LOW" },    { 600, "LOW-MID" }, { 2000, "MID" },
                                     { 6000, "HIGH-MID" }, { 12000, "HIGH" }, { 20000, "AIR" } };

constexpr float spectrumFloorDb = -80.0f;
constexpr float fullMix = 0.995f;

/** Above 0 dB the spectrum shares the curve's scale; below, the half plot reaches down to the floor. */
float spectrumY (const ResponsePlot& plot, float db)
{
    const auto centre = (float) plot.area.getCentreY();
    // -40 dB is half of the floor and lands midway between the centre and the lower edge; -100 dB
    // is held at the edge.
    return db >= 0.0f ? plot.yOf (db)
                      : centre + ((float) plot.area.getBottom() - centre) * std::min (db / spectrumFloorDb, 1.0f);
}

// Gives a stroke as an area to fill, so the stroking is done once in make and not at each repaint.
juce::Path strokeOf (const juce::Path& path, float thickness)
{
    juce::Path outline;
    juce::PathStrokeType (thickness).createStrokedPath (outline, path);
    return outline;
}
} // namespace

void paintFrequencyGrid (juce::Graphics& g, const ResponsePlot& plot)
{
    const auto area = plot.area;

    // Large and light enough to be read over the grid and the spectrum at the smallest zoom.
    const auto font = plainFont (12.0f);
    const auto labelColour = ThemeColours::textPrimary.withAlpha (0.7f);

    for (const auto& [hz, name] : gridLines)
    {
        const int x = (int) plot.xOf (hz);
        g.setColour (white (name != nullptr ? 0.07f : 0.04f));
        g.fillRect (area.withX (x).withWidth (1));

        if (name != nullptr)
            drawText (g, name, juce::Rectangle (x - 18, area.getBottom() - 15, 36, 13), labelColour, font);
    }

    // 0 dB is missing here because it gets its own brighter line below.
    for (const int db : { 12, 6, -6, -12 })
    {
        const int y = (int) plot.yOf ((float) db);
        g.setColour (white (0.05f));
        g.fillRect (area.withY (y).withHeight (1));
        drawText (g, (db > 0 ? "+" : "") + juce::String (db), juce::Rectangle (area.getX() + 4, y - 7, 30, 14),
                  labelColour, font, juce::Justification::centredLeft);
    }

    g.setColour (white (0.18f));
    g.drawLine ((float) area.getX(), plot.yOf (0.0f), (float) area.getRight(), plot.yOf (0.0f));
}

void paintRegionLabels (juce::Graphics& g, const ResponsePlot& plot)
{
    auto strip = plot.area.toFloat().removeFromTop (15.0f);

    for (const auto& [upperHz, name] : regions)
    {
        // Each cut moves the strip's left edge, so a region starts where the last one ended: LOW
        // runs from 60 to 200 Hz. The table must therefore stay in rising order.
        const auto region = strip.removeFromLeft (plot.xOf (upperHz) - strip.getX());
        drawText (g, name, region, ThemeColours::textDim.withAlpha (0.65f), boldFont (8.5f));

        if (upperHz < highestAudibleHz)
        {
            g.setColour (white (0.07f));
            g.drawVerticalLine ((int) region.getRight(), region.getY(), region.getBottom());
        }
    }
}

void paintSpectrum (juce::Graphics& g, const ResponsePlot& plot, const SpectrumAnalyser::Levels& levels,
                    double sampleRate, juce::Colour colour)
{
    const auto binWidth = SpectrumAnalyser::binWidthHz (sampleRate);
    // Rounded up here and down below, so both end bins lie within the audible range. If bins were
    // 12 Hz wide and the range began at 20 Hz, 1.67 would become bin 2, at 24 Hz. The last bin is
    // also held to the end of levels.
    const auto first = (size_t) std::ceil (lowestAudibleHz / binWidth);
    const auto last = std::min ((size_t) (highestAudibleHz / binWidth), levels.size() - 1);

    // Must come before levels[first] is read, as first may lie past the end when the range is
    // empty.
    if (first > last)
        return;

    ColumnTrace line (plot.area.toFloat(), g);
    // The first level is placed at the plot's left edge rather than at its own frequency, so the
    // trace starts without a gap.
    line.add ({ (float) plot.area.getX(), spectrumY (plot, levels[first]) });

    for (auto bin = first + 1; bin <= last; ++bin)
        line.add ({ plot.xOf ((float) bin * binWidth), spectrumY (plot, levels[bin]) });

    g.setColour (colour.withAlpha (0.12f));
    line.fillBelow (g);
    line.stroke (g, colour.withAlpha (0.5f), 1.3f);
}

void EqResponsePicture::make (const ResponsePlot& plot, const Decibels& response, float mix)
{
    // These three are what paint compares to decide whether the outlines still fit.
    plotArea = plot.area;
    shownResponse = response;
    shownMix = mix;

    const auto curve = plot.curveThrough (response);
    area = areaBetween (curve, plot.yOf (0.0f));
    line = strokeOf (curve, 2.2f);

    // Three widths around the same curve. paint fills each at 5 %, so they add up to about 14 %
    // where they all overlap and fade outwards in steps.
    for (const auto [glow, width] : { std::pair { &glows[0], 8.0f }, { &glows[1], 6.0f }, { &glows[2], 4.0f } })
        *glow = strokeOf (curve, width);

    mixedLine.clear();

    if (mix < fullMix)
    {
        // The dashed curve is the response scaled by the mix: a peak of 12 dB at a mix of 0.5 is
        // drawn at 6 dB.
        const auto mixed = plot.curveThrough (response * mix);
        mixedLine = dashedOutline (mixed, 1.6f, 5.0f, 4.0f);
        // The label sits 13 px above the curve's highest point, but at least 45 px below the
        // plot's top, clear of the band readout, which ends at 41. With the plot's top at 50 and
        // the peak at 80, 67 becomes 95.
        mixLabelY = limit ((int) mixed.getBounds().getY() - 13, plot.area.getY() + 45, plot.area.getBottom() - 16);
    }
}

void EqResponsePicture::paint (juce::Graphics& g, const ResponsePlot& plot, const Decibels& response, float mix)
{
    const auto violet = ThemeColours::accentViolet;

    if (plot.area != plotArea || ! juce::exactlyEqual (mix, shownMix) || response.size() != shownResponse.size()
        || ! std::ranges::equal (response, shownResponse))
        make (plot, response, mix);

    g.setColour (violet.withAlpha (0.13f));
    g.fillPath (area);
    g.setColour (violet.withAlpha (0.05f));

    for (const auto& glow : glows)
        g.fillPath (glow);

    g.setColour (violet);
    g.fillPath (line);

    if (mix >= fullMix)
        return;

    g.setColour (violet.withAlpha (0.9f));
    g.fillPath (mixedLine);
    drawText (g, "MIX " + juce::String (juce::roundToInt (mix * 100.0f)) + "%",
              juce::Rectangle (plot.area.getRight() - 66, mixLabelY, 58, 12), violet.withAlpha (0.8f), boldFont (9.0f),
              juce::Justification::centredRight);
}

juce::String bandReadoutText (int band, float hz)
{
    // The note is the nearest one: a value of 69.4 shows the name of note 69.
    return "Band " + juce::String (band + 1) + "   " + formatFrequency (hz) + "   "
           + noteName (juce::roundToInt (noteOfFrequency (hz)));
}

void paintBandReadout (juce::Graphics& g, const ResponsePlot& plot, int band, const EqBandShape& shape)
{
    const auto text = bandReadoutText (band, shape.hz);
    // Allows 7 px per character plus 18 px of margin: 20 characters give 158 px, while 15 would
    // give 123 and get the minimum of 150. The box grows to the left, as its right edge stays 8 px
    // inside the plot.
    const int width = std::max (7 * text.length() + 18, 150);
    const juce::Rectangle box (plot.area.getRight() - width - 8, plot.area.getY() + 21, width, 20);

    fillRounded (g, box.toFloat(), 5.0f, ThemeColours::background.withAlpha (0.8f));
    outlineRounded (g, frameOf (box), 5.0f, ThemeColours::accentViolet.withAlpha (0.5f));
    drawText (g, text, box, shape.colour(), boldFont (11.0f));
}

void paintBandDot (juce::Graphics& g, const ResponsePlot& plot, const EqBandShape& band, bool selected, bool dragged)
{
    const auto dot = juce::Rectangle (12.0f, 12.0f).withCentre (band.dotOn (plot));

    if (selected)
    {
        // The ring keeps the band's own colour, since the dot inside turns white when selected.
        g.setColour (band.colour().withAlpha (0.45f));
        g.drawEllipse (dot.expanded (4.0f), 1.6f);
    }

    // The alpha applies to white as well, so a bypassed band stays faint while it is selected or
    // dragged.
    g.setColour ((selected || dragged ? white() : band.colour()).withAlpha (band.bypassed ? 0.3f : 1.0f));

    if (band.isPassFilter())
    {
        g.drawEllipse (dot, 2.0f);
        return;
    }

    g.fillEllipse (dot);
    g.setColour (black (0.6f));
    g.drawEllipse (dot, 1.0f);
}

} // namespace Thudmesh
