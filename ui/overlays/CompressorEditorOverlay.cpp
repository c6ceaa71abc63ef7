/*
 * Shows one of two knob sets, for normal or OTT compression, below three graphs: the input's
 * history, the transfer curve and the output's history. The mode parameter drives the layout:
 * refresh compares it with laidOutForOtt, the mode last laid out, and lays the content out anew
 * when they differ. The graphs follow the audio separately, as repaintMoved asks for a repaint
 * only when the slot's meters have changed. Painting relies on the boxes that placeKnobs has
 * stored.
 */
#include "ui/overlays/CompressorEditorOverlay.h"

#include "engine/dsp/CompressorCurve.h"
#include "model/LiveParameters.h"
#include "plugin/Analysis.h"
#include "ui/common/SignalTrace.h"
#include "ui/overlays/OverlaySection.h"

namespace Thudmesh
{

namespace
{
using enum Param;

// Holds the knobs of both modes; placeKnobs picks those that the current mode shows. Mode and
// Attack appear in both.
constexpr KnobSpec compressorKnobSpecs[] {
    KnobSpec::pill (dynAdvMode, "Mode", "Normal", "OTT"),
    { dynAttack, "Attack", " ms" },
    { dynThreshold, "Thresh", " dB" },
    { dynRatio, "Ratio", ":1" },
    { dynRelease, "Release", " ms" },
    { dynMakeup, "Makeup", " dB" },
    { dynAdvKnee, "Knee", " dB" },
    KnobSpec::pill (dynAdvDetect, "Detect", "Peak", "RMS"),
    { dynOttDepth, "Depth", "%" },
    { dynOttLowGain, "Low", " dB" },
    { dynOttMidGain, "Mid", " dB" },
    { dynOttHighGain, "High", " dB" },
    { dynOttLowMidFreq, "Low X", " Hz" },
    { dynOttMidHighFreq, "High X", " Hz" },
};

constexpr KnobTable compressorTable {
    .rows = compressorKnobSpecs,
    .titleSuffix = ": Advanced Compressor",
    .helpText = "Mode picks Normal or OTT -- everything below follows  |  Esc = close",
};

constexpr int graphHeight = 110;
constexpr auto curveLabel = "IN dB / OUT dB";
constexpr float curveLabelFontHeight = 8.0f;
constexpr float floorDb = -60.0f; // both axes of the curve run from here to 0

// Shared by drawing, by getHistoryLabelBounds and by the trace's clearance, so the three cannot
// drift apart.
juce::Rectangle<int> historyLabelArea (juce::Rectangle<int> box)
{
    return box.reduced (6, 4).withHeight (14);
}

void drawHistoryBox (juce::Graphics& g, juce::Rectangle<int> box, const StereoRing& history, const char* label)
{
    // A full-scale trace stays below the label, and as far from the bottom.
    const float clearance = std::max (0.06f * (float) box.getHeight(),
                                      (float) historyLabelArea (box).getBottom() + 1.0f - (float) box.getY());
    // The clearance is taken off at the top and the bottom, which keeps the zero line in the
    // middle. In a box 110 high the label ends at 18, so the clearance is 19 and the trace has 72
    // pixels.
    const auto area = box.toFloat().reduced (0.0f, clearance);

    drawGraphBoxWithZeroLine (g, box);
    strokeTrace (g, makeTracePath (readTrace (history[0]), area), ThemeColours::accentCyan);
    // The second channel is drawn over the first at half opacity, so both can be told apart.
    strokeTrace (g, makeTracePath (readTrace (history[1]), area), ThemeColours::accentCyan.withAlpha (0.5f));
    drawText (g, label, historyLabelArea (box), ThemeColours::textDim, boldFont (9.5f), juce::Justification::topLeft);
}
} // namespace

CompressorEditorOverlay::CompressorEditorOverlay (ModuleEditorSources plugin)
    : KnobTableOverlay (plugin, { .maxWidth = 640, .maxHeight = 480, .accent = ThemeColours::accentCyan },
                        compressorTable)
{
    // The label is asked for through a function rather than stored, as this knob is called "Time"
    // in OTT mode and by its usual caption otherwise.
    findKnob (dynAttack)->getEntryLabel = [this] { return getCaption (dynAttack); };
}

bool CompressorEditorOverlay::isOttMode() const
{
    // While the overlay is closed this is false, and the parameter is not read.
    return isOpen() && params.getChoice<AdvCompressorMode> (ref (dynAdvMode)) == AdvCompressorMode::ott;
}

juce::String CompressorEditorOverlay::getCaption (Param param) const
{
    return param == dynAttack && isOttMode() ? "Time" : KnobTableOverlay::getCaption (param);
}

void CompressorEditorOverlay::refresh()
{
    // A change of mode swaps knobs, so new values alone would not do. The layout comes first, and
    // the base class then refreshes the knobs that are in place.
    if (isOttMode() != laidOutForOtt)
        layOutContent();

    KnobTableOverlay::refresh();
}

void CompressorEditorOverlay::repaintMoved()
{
    KnobTableOverlay::repaintMoved();

    const auto& display = analysis.getSlotDisplay (currentSlot);
    // The write position and the input level together serve as a cheap sign that something has
    // moved; the traces themselves are not compared.
    const std::pair<int, float> meters { display.compressorInHistory[0].writeIndex, display.compressorInputLevel };

    // They move with the audio, and stand still while the slot plays nothing.
    if (std::exchange (paintedMeters, meters) != meters)
        for (const auto& box : { inputBox, curveBox, outputBox })
            repaint (box);
}

void CompressorEditorOverlay::placeKnobs()
{
    auto area = getKnobAreaBounds();
    auto graphs = takeSectionFromTop (area, graphHeight);
    const int third = graphs.getWidth() / 3;

    // In a very narrow window the gap can exceed the third, so the widths are kept from going
    // negative. The output box takes whatever is left.
    inputBox = takeSectionFromLeft (graphs, std::max (third - sectionGap / 2, 0));
    curveBox = takeSectionFromLeft (graphs, std::max (third - sectionGap, 0));
    outputBox = graphs;
    // Remembered for refresh and paintExtras, so that the painted curve or text matches the knobs
    // on screen even if the parameter has changed since.
    laidOutForOtt = isOttMode();

    const int labelWidth = juce::GlyphArrangement::getStringWidthInt (plainFont (curveLabelFontHeight), curveLabel) + 1;
    // The label gets its text's width, but no more than the box offers inside its margin of 4
    // pixels on each side.
    curveLabelBounds = curveBox.reduced (4).withSize (std::min (labelWidth, std::max (curveBox.getWidth() - 8, 0)), 12);

    if (laidOutForOtt)
        placeInSection ("OTT", getAccent(), area,
                        { dynAdvMode, dynAttack, dynOttDepth, dynOttLowGain, dynOttMidGain, dynOttHighGain,
                          dynOttLowMidFreq, dynOttMidHighFreq },
                        2);
    else
        placeInSection (
            "NORMAL", getAccent(), area,
            { dynAdvMode, dynAttack, dynThreshold, dynRatio, dynRelease, dynMakeup, dynAdvKnee, dynAdvDetect }, 2);
}

void CompressorEditorOverlay::paintExtras (juce::Graphics& g)
{
    const auto& display = analysis.getSlotDisplay (currentSlot);

    drawHistoryBox (g, inputBox, display.compressorInHistory, "IN");
    drawHistoryBox (g, outputBox, display.compressorOutHistory, "OUT");
    drawGraphBox (g, curveBox);

    // A single transfer curve cannot stand for the bands of OTT mode, so a note takes its place.
    if (laidOutForOtt)
        drawFittedText (g, "OTT mode has\nits own curve\nper band", curveBox.reduced (8), ThemeColours::textDim,
                        plainFont (9.5f), juce::Justification::centred, 3);
    else
        drawTransferCurve (g, display.compressorInputLevel);
}

juce::Rectangle<int> CompressorEditorOverlay::getHistoryLabelBounds (bool output) const
{
    return historyLabelArea (output ? outputBox : inputBox);
}

juce::Point<float> CompressorEditorOverlay::getTransferPoint (float inputDb) const
{
    // Follows threshold, ratio and knee; the makeup gain is not part of the curve.
    const float outputDb =
        inputDb + compressorGainReductionDb (inputDb, valueOf (dynThreshold), valueOf (dynRatio), valueOf (dynAdvKnee));
    const auto depthOf = [] (float db) { return std::clamp (db / floorDb, 0.0f, 1.0f); };

    // Depth is 0 at 0 dB and 1 at -60 dB. An input of -30 dB that comes out at -45 dB lies halfway
    // across and three quarters of the way down. Levels outside the range stick to the edge.
    return curveBox.toFloat().getRelativePoint (1.0f - depthOf (inputDb), depthOf (outputDb));
}

void CompressorEditorOverlay::drawTransferCurve (juce::Graphics& g, float inputLevel) const
{
    // 48 steps over 60 dB make one point every 1.25 dB.
    constexpr int steps = 48;
    constexpr std::array dashes { 3.0f, 3.0f };

    // The dashed diagonal marks output equal to input, so the curve's distance below it is the
    // gain reduction.
    g.setColour (white (0.15f));
    g.drawDashedLine ({ curveBox.getBottomLeft().toFloat(), curveBox.getTopRight().toFloat() }, dashes.data(),
                      (int) dashes.size());

    juce::Path curve;
    curve.startNewSubPath (getTransferPoint (floorDb));

    for (int i = 1; i <= steps; ++i)
        curve.lineTo (getTransferPoint (juce::jmap ((float) i / steps, floorDb, 0.0f)));

    g.setColour (ThemeColours::accentCyan);
    g.strokePath (curve, juce::PathStrokeType (1.8f));

    // A level that is not finite counts as silence. Silence becomes -100 dB, which
    // getTransferPoint holds at the left edge, while a level of 0.5 is about -6 dB and puts the
    // dot 90% of the way across.
    const float level = std::isfinite (inputLevel) ? std::abs (inputLevel) : 0.0f;
    fillDisc (g, getTransferPoint (juce::Decibels::gainToDecibels (level)), 6.0f, white());

    drawText (g, curveLabel, curveLabelBounds, ThemeColours::textDim, plainFont (curveLabelFontHeight),
              juce::Justification::centredLeft);
}

} // namespace Thudmesh
