/*
 * Paints the curve editor from back to front: title, buttons, grid, live signal, curve and, in
 * points mode, the nodes. One look for each kind supplies the title, the accent, the help text and
 * whether a live signal is shown, and that last flag also sets the refresh rate when the editor
 * opens. The curve is drawn from the stored table, not from the nodes, so it shows what the store
 * holds in either mode.
 */
#include "ui/overlays/CurveDrawOverlay.h"

#include "plugin/Analysis.h"
#include "plugin/PatchLayout.h"
#include "ui/common/PathArea.h"
#include "ui/common/SignalTrace.h"

namespace Thudmesh
{

namespace
{
constexpr int liveSignalHz = 30;
constexpr float buttonCorner = 5.0f, buttonFontHeight = 10.5f;
constexpr auto left = juce::Justification::centredLeft;

constexpr auto pointsHelp = "Click = add dot, drag dot = move, right-click dot = remove.  "
                            "Drag square = bend segment, right-click square = flatten (hard).  Esc = close.";

// The text pointers refer to string literals, so a look can be returned by value and dropped after
// use.
struct CurveLook
{
    const char* titleSuffix;
    juce::Colour accent;
    const char* subject; // what a freehand stroke draws
    bool showsLiveSignal = false;
};

// The switch has no default, which lets a compiler warn about a kind that is not listed.
// pitchEnvCurve leaves it for the last return, which also serves as the result for any value
// outside the list.
CurveLook lookOf (CurveKind kind)
{
    using namespace ThemeColours;

    constexpr auto transferCurve = "the input -> output transfer curve";

    switch (kind)
    {
        case CurveKind::distCurve: return { ": Draw Waveshape", accentOrange, transferCurve, true };
        case CurveKind::lfoCurve: return { ": Draw Shape", accentViolet, "one LFO cycle" };
        case CurveKind::volShaperCurve:
            return { ": Draw Volume Shape", accentGrey, "one gain cycle (top = 100%, middle = 50%, bottom = 0%)",
                     true };
        case CurveKind::waveshaperCurve: return { ": Draw Waveshaper Curve", accentOrange, transferCurve };
        case CurveKind::sampleAmpEnvCurve:
            return { ": Amp Envelope", accentGrey, "amplitude across the sample (top = full, bottom = silent)" };
        case CurveKind::samplePitchEnvCurve:
            return { ": Pitch Envelope", accentGrey,
                     "pitch across the sample (middle = 0, top/bottom = +/- the Pitch Rng knob)" };
        case CurveKind::pitchEnvCurve: break;
    }

    return { ": Pitch Envelope", accentGrey, "pitch over one cycle (middle = 0, top/bottom = +/- the Range knob)" };
}

void drawSignalTrace (juce::Graphics& g, const StereoRing& rings, juce::Rectangle<float> plot, juce::Colour colour,
                      float thickness)
{
    const auto trace = makeTracePath (readMeanTrace (rings), plot);

    // The fill between the trace and the centre line keeps 28% of the colour's alpha, so a trace
    // of alpha 0.2 stands on a fill of about 0.056.
    g.setColour (colour.withMultipliedAlpha (0.28f));
    g.fillPath (areaBetween (trace, plot.getCentreY()));
    strokeTrace (g, trace, colour, thickness);
}

void drawLegendEntry (juce::Graphics& g, juce::Point<int> origin, const char* text, juce::Colour colour)
{
    g.setColour (colour);
    // A line sample 14 pixels long at half the height of the row, with the text 4 pixels after it.
    g.fillRect (origin.x, origin.y + 7, 14, 1);
    drawText (g, text, juce::Rectangle (origin.x + 18, origin.y, 52, 14), ThemeColours::textDim, plainFont (9.5f),
              left);
}
} // namespace

// Relies on the kind that open() has just set. Kinds without a live signal ask for a rate of 0,
// since nothing in their picture moves by itself.
void CurveDrawOverlay::takeLookOfKind()
{
    const auto look = lookOf (kind);

    setAccent (look.accent);
    setRefreshRate (look.showsLiveSignal ? liveSignalHz : 0);
}

juce::String CurveDrawOverlay::getCurveTitle() const
{
    // An LFO's index counts from 0 and its title from 1, so index 0 reads "LFO1". For the other
    // kinds the index is a slot, whose module gives the name.
    const auto owner = kind == CurveKind::lfoCurve ? "LFO" + juce::String (index + 1) : layout.getModuleTitle (index);
    return owner + lookOf (kind).titleSuffix;
}

void CurveDrawOverlay::paintContent (juce::Graphics& g)
{
    drawText (g, getCurveTitle(), getTitleBandBounds(), ThemeColours::textPrimary, boldFont (13.0f), left);
    drawButtons (g);
    drawGrid (g);

    // The signal lies behind the curve and the nodes lie over it, so what can be grabbed is not
    // covered.
    if (lookOf (kind).showsLiveSignal)
        drawLiveSignal (g);

    drawCurve (g);

    if (mode == Mode::points)
        drawNodes (g);

    const auto help = mode == Mode::points
                          ? juce::String (pointsHelp)
                          : "Drag to freehand-draw " + juce::String (lookOf (kind).subject) + ".  Esc = close.";
    drawFooterLine (g, help);
}

void CurveDrawOverlay::drawButtons (juce::Graphics& g) const
{
    const auto drawToggle = [&] (Button button, const juce::String& text, bool active)
    {
        const auto area = getButtonBounds (button);
        fillRounded (g, area.toFloat(), buttonCorner, active ? getAccent().withAlpha (0.28f) : white (0.06f));
        drawText (g, text, area, active ? white() : ThemeColours::textDim,
                  active ? boldFont (buttonFontHeight) : plainFont (buttonFontHeight));
    };

    // Zero divisions means that the axis has no grid, so the chip reads "X off" rather than "X 0".
    const auto divisionText = [] (int division)
    { return division > 0 ? juce::String (division) : juce::String ("off"); };

    fillRounded (g, getButtonBounds (Button::reset).toFloat(), buttonCorner, white (0.08f));
    drawText (g, "Reset", getButtonBounds (Button::reset), ThemeColours::textPrimary, plainFont (buttonFontHeight));

    drawToggle (Button::draw, "Draw", mode == Mode::draw);
    drawToggle (Button::points, "Points", mode == Mode::points);
    drawToggle (Button::gridX, "X " + divisionText (grid.x), grid.x > 0);
    drawToggle (Button::gridY, "Y " + divisionText (grid.y), grid.y > 0);
    drawToggle (Button::snap, "Snap", grid.snap);
}

void CurveDrawOverlay::drawGrid (juce::Graphics& g) const
{
    const auto plot = getPlot().bounds;
    const auto column = plot.withWidth (1), line = plot.withHeight (1);

    g.setColour (black (0.35f));
    g.fillRect (plot);
    g.setColour (white (0.06f));

    // The plot's edges get no line: 4 divisions of a plot 664 pixels wide give lines at 166, 332
    // and 498. With 0 divisions the loop does not run, so nothing is divided by zero.
    for (int i = 1; i < grid.x; ++i)
        g.fillRect (column.translated (juce::roundToInt ((double) plot.getWidth() * i / grid.x), 0));

    for (int i = 1; i < grid.y; ++i)
        g.fillRect (line.translated (0, juce::roundToInt ((double) plot.getHeight() * i / grid.y)));

    // The centre lines come after the divisions and brighter, and they stay when the grid is off.
    g.setColour (white (0.12f));
    g.fillRect (line.withY (plot.getCentreY()));
    g.fillRect (column.withX (plot.getCentreX()));
}

void CurveDrawOverlay::drawLiveSignal (juce::Graphics& g) const
{
    // The index can be taken as a slot here, because the LFO kind, whose index is not one, shows
    // no live signal.
    const auto& display = analysis.getSlotDisplay (index);
    const auto plot = getPlot().bounds;

    drawSignalTrace (g, display.curveInputRings, plot.toFloat(), white (0.2f), 1.2f);

    // Only a volume shape goes on to show its output and the legend; the waveshape shows its input
    // alone.
    if (kind != CurveKind::volShaperCurve)
        return;

    drawSignalTrace (g, display.curveOutputRings, plot.toFloat(), ThemeColours::modPink.withAlpha (0.5f), 1.4f);
    const auto legend = getLegendBounds().getPosition();
    drawLegendEntry (g, legend, "Input", white (0.7f));
    // An entry is 70 pixels wide, 18 to its text and 52 for it, so the two entries fill the 140
    // pixels of the legend.
    drawLegendEntry (g, legend.translated (70, 0), "Output", ThemeColours::modPink.withAlpha (0.9f));
}

void CurveDrawOverlay::drawCurve (juce::Graphics& g) const
{
    const auto plot = getPlot();
    const auto table = getCurrentCurve();

    juce::Path curve;
    curve.startNewSubPath (plot.curveToScreen ({ 0.0f, table.front() }));

    // Dividing by the table size less one puts the last value at x = 1, so the curve reaches both
    // edges of the plot.
    for (size_t i = 1; i < table.size(); ++i)
        curve.lineTo (plot.curveToScreen ({ (float) i / (curveTableSize - 1), table[i] }));

    if (kind == CurveKind::volShaperCurve)
    {
        const auto area = plot.bounds.toFloat();
        g.setGradientFill (
            juce::ColourGradient::vertical (getAccent().withAlpha (0.24f), getAccent().withAlpha (0.03f), area));
        // The fill goes down to the bottom edge, which stands for a gain of 0%, and not to the
        // centre line as for a signal.
        g.fillPath (areaBetween (curve, area.getBottom()));
    }

    g.setColour (getAccent());
    g.strokePath (curve, juce::PathStrokeType (2.0f));
}

void CurveDrawOverlay::drawNodes (juce::Graphics& g) const
{
    // Rounds to a whole pixel as CurvePlot::isHit() does, so a mark and the area that takes its
    // press have the same centre.
    const auto markAt = [plot = getPlot()] (juce::Point<float> point, float size)
    { return juce::Rectangle (size, size).withCentre (plot.curveToScreen (point).roundToInt().toFloat()); };

    // Handles come before the nodes, so a node covers a handle where they overlap, just as a press
    // prefers the node.
    for (size_t i = 0; i < shape.bends.size(); ++i)
    {
        // A tolerance, since a handle dragged back to the middle seldom gives a bend of exactly
        // zero.
        const bool straight = std::abs (shape.bends[i]) < 0.001f;
        // An empty optional equals no index, so without a drag none of the handles turns white.
        g.setColour (drag.segment == i ? white() : getAccent().withAlpha (straight ? 0.35f : 0.85f));
        g.fillRect (markAt (shape.handleOf (i), 7.0f));
    }

    for (size_t i = 0; i < shape.nodes.size(); ++i)
    {
        const auto dot = markAt (shape.nodes[i], 10.0f);
        g.setColour (drag.node == i ? white() : getAccent());
        g.fillEllipse (dot);
        g.setColour (black (0.6f));
        g.drawEllipse (dot, 1.0f);
    }
}

} // namespace Thudmesh
