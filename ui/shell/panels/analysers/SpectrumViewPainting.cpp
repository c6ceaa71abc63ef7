/*
 * Paints the spectrum pane in layers, from the back to the front. The pane and its 0 dB line are
 * rendered once into a pair of cached images, one plain and one with the orange fill, and each
 * paint combines that pair along the curve into a picture the size of the plot. What reaches
 * outside the plot is then drawn directly, followed by the held curve, the listen band and the
 * hover line. The axes are fetched once per paint and handed to each layer, so that frequencies
 * and levels line up across them.
 */
#include "engine/ListenFilter.h"
#include "plugin/Analysis.h"
#include "ui/common/SignalTrace.h"
#include "ui/common/ValueText.h"
#include "ui/shell/panels/PanelDrawing.h"
#include "ui/shell/panels/analysers/SpectrumView.h"

namespace Thudmesh
{

namespace
{
constexpr auto left = juce::Justification::centredLeft;
constexpr auto right = juce::Justification::centredRight;

// Interpolates linearly between two neighbouring bins: bin 10.25 gives three quarters of level 10
// and one quarter of level 11. Bin 0 is never read; anything below 1 gives the level of bin 1, and
// anything past the end gives that of the last bin.
float levelAt (const SpectrumAnalyser::Levels& levels, float bin)
{
    constexpr auto lastBin = SpectrumAnalyser::numBins - 1;

    const auto below = std::clamp ((int) bin, 1, lastBin);
    const auto above = std::min (below + 1, lastBin);

    return std::lerp (levels[(size_t) below], levels[(size_t) above], std::clamp (bin - (float) below, 0.0f, 1.0f));
}

// Adds one point per bin strictly inside the frequency range, and interpolated points at its ends,
// so that the curve starts at the plot's edge rather than at the first bin inside it. The strict
// comparisons keep a bin that falls exactly on an end from being added twice.
ColumnTrace traceSpectrum (juce::Graphics& g, const SpectrumAnalyser::Levels& levels, const SpectrumAxes& axes)
{
    const auto pointAt = [&] (float hz)
    { return juce::Point (axes.xOf (hz), axes.yOf (levelAt (levels, hz / axes.binWidthHz))); };

    ColumnTrace trace (axes.plot, g);
    trace.add (pointAt (axes.lowestHz()));

    for (int bin = 1; bin < SpectrumAnalyser::numBins; ++bin)
        if (const auto hz = (float) bin * axes.binWidthHz; hz > axes.lowestHz() && hz < SpectrumAxes::highestHz)
            trace.add (pointAt (hz));

    // When the bins stop short of the highest frequency, the curve ends at the last bin instead of
    // being stretched to the edge.
    if (axes.binWidthHz * SpectrumAnalyser::numBins > SpectrumAxes::highestHz)
        trace.add (pointAt (SpectrumAxes::highestHz));

    return trace;
}

} // namespace

void SpectrumView::paintSpectrum (juce::Graphics& g, std::optional<int> hoverX) const
{
    if (plot.isEmpty() || ! g.clipRegionIntersects (getPaintedArea()))
        return;

    const auto axes = getAxes();
    // The floor keeps the scale positive, because it sizes the cached images.
    const auto pixelScale = std::max (g.getInternalContext().getPhysicalPixelScaleFactor(), 0.01f);
    const auto& [bare, filled, scale, area, steps, behind] = getBackgrounds (pixelScale);
    const auto curve = traceSpectrum (g, analyser.getSmoothedDb(), axes);

    constexpr auto thickness = 1.5f;

    // The picture is kept between paints and replaced when the backgrounds change size, since both
    // must match pixel for pixel.
    if (picture.getBounds() != bare.getBounds())
        picture = juce::Image (juce::Image::RGB, bare.getWidth(), bare.getHeight(), false);

    curve.drawInto (picture, bare, &filled, axes.plot.getPosition(), ThemeColours::accentOrange, thickness);

    {
        // Whole device pixels, so that the picture is copied rather than resampled.
        const juce::Graphics::ScopedSaveState state (g);
        g.setImageResamplingQuality (juce::Graphics::lowResamplingQuality);
        g.drawImageTransformed (picture, devicePixelsAt (plot.getPosition(), pixelScale));

        // The picture already holds the scale inside the plot. Drawing it there again would
        // thicken its translucent line, so the clip leaves just the part outside. The saved state
        // ends with this block, because the layers below draw inside the plot.
        g.excludeClipRegion (plot);
        paintScale (g, axes); // its line and its label reach above the plot

        if (curve.strokeLeavesArea (thickness))
            curve.stroke (g, ThemeColours::accentOrange, thickness);
    }

    if (hold != Hold::none)
        paintHeldCurve (g, axes);

    if (analysis.getDisplay().listenEnabled)
        paintListenBand (g, axes);

    if (hoverX)
        paintHover (g, axes, *hoverX);
}

// Renders the two images again when the plot, the pixel scale, the dB steps or the colour behind
// the plot differs from what they were made with. Anything else that the background comes to
// depend on must join this comparison, or a stale image stays on screen.
const SpectrumView::Backgrounds& SpectrumView::getBackgrounds (float pixelScale) const
{
    using ThemeColours::accentOrange;

    if (backgrounds.plot == plot && juce::exactlyEqual (backgrounds.pixelScale, pixelScale)
        && backgrounds.dbSteps == dbSteps && backgrounds.behind == behindPlot)
        return backgrounds;

    // Rounds up to whole pixels: a plot 301 wide at a scale of 1.5 needs 451.5, so it gets 452.
    const auto size = (plot.withZeroOrigin().toFloat() * pixelScale).getSmallestIntegerContainer();
    const auto render = [&] (bool withFill)
    {
        juce::Image image (juce::Image::RGB, std::max (size.getWidth(), 1), std::max (size.getHeight(), 1), false);
        juce::Graphics g (image);
        g.addTransform (juce::AffineTransform::scale (pixelScale));
        // Puts the plot's corner on the image's first pixel, so that the paint methods can use the
        // same coordinates as on screen. It follows the scaling, so the offset counts in unscaled
        // units.
        g.setOrigin (-plot.getPosition());
        // An RGB image has no alpha, so whatever the pane leaves see-through must show this
        // colour.
        g.fillAll (behindPlot);
        paintBackground (g, getAxes());

        if (withFill)
        {
            g.setGradientFill (
                juce::ColourGradient::vertical (accentOrange.withAlpha (0.55f), accentOrange.withAlpha (0.05f), plot));
            g.fillRect (plot);
        }

        return image;
    };

    backgrounds = { render (false), render (true), pixelScale, plot, dbSteps, behindPlot };
    return backgrounds;
}

void SpectrumView::paintBackground (juce::Graphics& g, const SpectrumAxes& axes) const
{
    paintPane (g, plot);
    paintScale (g, axes);
}

void SpectrumView::paintScale (juce::Graphics& g, const SpectrumAxes& axes) const
{
    const auto zeroY = axes.yOf (0.0f);

    g.setColour (white (0.14f));
    g.drawLine (axes.plot.getX(), zeroY, axes.plot.getRight(), zeroY);
    drawText (g, "0dB", juce::Rectangle (plot.getX() + 2, (int) zeroY - 11, 30, 10), ThemeColours::textDim,
              plainFont (8.5f), left);
}

void SpectrumView::paintHeldCurve (juce::Graphics& g, const SpectrumAxes& axes) const
{
    // At a progress of 0.25 and a measuring time of 4000 ms, 0.75 * 4000 / 1000 leaves 3.0
    // seconds.
    const auto secondsLeft = (1.0 - measureProgress) * peakMeasureMs / 1000.0;
    const auto label = hold == Hold::measuring ? "MEASURING PEAK " + juce::String (secondsLeft, 1) + "s"
                                               : juce::String (hold == Hold::peak ? "PEAK HOLD" : "FROZEN");

    traceSpectrum (g, frozenDb, axes).stroke (g, white (0.5f), 1.2f);
    drawText (g, label, juce::Rectangle (plot.getX() + 4, plot.getY() + 3, 140, 11), white (0.5f), boldFont (8.5f),
              left);
}

// A negative shape marks a notch, anything else a band. With a Q of 1 the edge ratio is about
// 1.618, so a centre of 1000 Hz gets edges near 618 and 1618 Hz, which are 1000 Hz apart.
void SpectrumView::paintListenBand (juce::Graphics& g, const SpectrumAxes& axes) const
{
    const float hz = analysis.getDisplay().listenFreqHz, shape = analysis.getDisplay().listenShape;
    const auto q = listenQ (shape);
    const auto isNotch = shape < 0.0f;
    const auto colour = isNotch ? ThemeColours::alertRed : ThemeColours::accentViolet;
    const auto& area = axes.plot;

    // The edges lie hz / q apart, with hz as their geometric mean.
    const auto edgeRatio = std::hypot (0.5f / q, 1.0f) + 0.5f / q;
    // Frequencies beyond the axis stick to the plot's edge, so the band is cut off there instead
    // of spilling out.
    const auto xOf = [&] (float f) { return std::clamp (axes.xOf (f), area.getX(), area.getRight()); };
    const auto from = xOf (hz / edgeRatio), to = xOf (hz * edgeRatio), centre = xOf (hz);

    g.setColour (colour.withAlpha (0.16f));
    // A very narrow band still gets one unit of width.
    g.fillRect (area.withX (from).withWidth (std::max (to - from, 1.0f)));
    g.setColour (colour.withAlpha (0.9f));
    g.drawLine (centre, area.getY(), centre, area.getBottom(), 1.4f);

    const auto label =
        (isNotch ? "NOTCH  " : "BAND  ") + formatFrequency (hz) + "  Q " + juce::String (q, q < 10.0f ? 1 : 0);
    // Sits right of the centre line, but stops where its 150 units still fit: in a plot from 10 to
    // 410, a centre at 300 puts the label at 258, ending at 408. The left limit is applied last,
    // so it wins in a narrow plot.
    const auto labelX = std::max (std::min (centre + 6.0f, area.getRight() - 152.0f), area.getX() + 2.0f);

    drawText (g, label, juce::Rectangle (labelX, area.getY() + 16.0f, 150.0f, 13.0f), colour.withAlpha (0.9f),
              boldFont (10.0f), left);
}

void SpectrumView::paintHover (juce::Graphics& g, const SpectrumAxes& axes, int hoverX) const
{
    constexpr int narrowestPlotForHint = 221;

    const auto x = (float) hoverX;
    const auto hz = axes.frequencyAt (x);

    g.setColour (white (0.28f));
    g.drawLine (x, axes.plot.getY(), x, axes.plot.getBottom());
    drawText (g, formatFrequency (hz), juce::Rectangle (plot.getRight() - 74, plot.getY() + 3, 70, 13),
              ThemeColours::accentViolet, boldFont (10.0f), right);

    // The hint gives way once listening is on, and in plots too narrow for it.
    if (! analysis.getDisplay().listenEnabled && plot.getWidth() >= narrowestPlotForHint)
        drawText (g, "Ctrl+click to listen, scroll = Q",
                  juce::Rectangle (plot.getRight() - 164, plot.getBottom() - 13, 160, 11), ThemeColours::textDim,
                  plainFont (8.5f), right);
}

} // namespace Thudmesh
