/*
 * Turns the output ring into a smoothed curve, and tells the owner whether and where the picture
 * has changed. Each update() copies the ring, analyses it, feeds a running peak measurement and
 * then works out the area to repaint. Freeze and peak hold share one state and one array, so
 * starting either replaces the other. Listening works through the display state of the Analysis,
 * so a band begun in another view appears here too.
 */
#include "ui/shell/panels/analysers/SpectrumView.h"

#include "plugin/Analysis.h"
#include "ui/common/MouseGestures.h"

namespace Thudmesh
{

namespace
{
constexpr int dbPerStep = 12;
constexpr int maxDbSteps = 4;
constexpr auto shapePerWheelTurn = 0.12f;
} // namespace

float SpectrumAxes::xOf (float hz) const noexcept
{
    // The scale is logarithmic: from 20 Hz to 20 kHz, 200 Hz lies a third of the way across.
    return plot.getX() + plot.getWidth() * juce::mapFromLog10 (hz, lowestHz(), highestHz);
}

float SpectrumAxes::yOf (float db) const noexcept
{
    // With the top at 0 dB, -20 dB lies three quarters of the way up; levels off the scale stay at
    // its edge.
    return plot.getBottom() - plot.getHeight() * std::clamp ((db - floorDb) / (topDb - floorDb), 0.0f, 1.0f);
}

float SpectrumAxes::frequencyAt (float x) const noexcept
{
    // A plot without width counts as one pixel wide, which avoids a division by zero.
    const auto along = std::clamp ((x - plot.getX()) / std::max (plot.getWidth(), 1.0f), 0.0f, 1.0f);
    return std::clamp (juce::mapToLog10 (along, lowestHz(), highestHz), lowestHz(), highestHz);
}

SpectrumView::SpectrumView (Analysis& source) : analysis (source) {}

SpectrumView::~SpectrumView()
{
    endListen();
}

SpectrumAxes SpectrumView::getAxes() const noexcept
{
    return { plot.toFloat(), SpectrumAnalyser::binWidthHz (analysis.getSampleRateOrDefault()),
             (float) (dbSteps * dbPerStep) };
}

bool SpectrumView::update (double nowMs)
{
    // Kept from before measurePeak(), so that the tick that ends a measurement still repaints
    // everything.
    const auto wasMeasuring = hold == Hold::measuring;
    // The previous value is needed too: the first tick after listening ends has to wipe the band.
    const auto hadBand = std::exchange (hasBand, analysis.getDisplay().listenEnabled.load());
    const auto rate = analysis.getSampleRateOrDefault();
    const auto axisMoved = ! juce::exactlyEqual (std::exchange (shownSampleRate, rate), rate);
    // The ring is copied first in any case; with the operands swapped, an unsettled curve would be
    // analysed from old samples. Until the curve settles, analysis goes on even if the ring stands
    // still.
    const auto analyses = output.update (analysis.getDisplay().outputRing[0]) || ! settled;

    if (analyses)
        settled = ! analyser.analyse (output.values());

    if (wasMeasuring)
        measurePeak (nowMs);

    const auto moreThanTheCurveMoved = axisMoved || wasMeasuring || hadBand || hasBand;
    const auto moved = analyses || moreThanTheCurveMoved;

    if (moved)
        findMovingArea (! moreThanTheCurveMoved);

    return moved;
}

void SpectrumView::findMovingArea (bool onlyTheCurveMoved) noexcept
{
    // The fill runs from the curve to the bottom, so the rows above both tops keep their pixels. A row and a half of
    // margin takes in the stroke's half width and its smoothed edge.
    const auto& levels = analyser.getSmoothedDb();
    const auto loudest = *std::max_element (levels.begin() + 1, levels.end());
    const auto top = (int) std::floor (getAxes().yOf (loudest) - 1.5f);
    const auto previous = std::exchange (curveTop, top);
    const auto whole = plot.expanded (2);

    movingArea =
        onlyTheCurveMoved && previous ? whole.withTop (std::max (std::min (*previous, top), whole.getY())) : whole;
}

void SpectrumView::measurePeak (double nowMs) noexcept
{
    // Each bin keeps its highest level so far. This precedes the check of the time, so the last
    // levels count as well.
    std::ranges::transform (frozenDb, analyser.getLatestDb(), frozenDb.begin(), std::ranges::max);
    measureProgress = (float) std::clamp ((nowMs - measureStartMs) / peakMeasureMs, 0.0, 1.0);

    if (nowMs - measureStartMs >= peakMeasureMs)
        hold = Hold::peak;
}

void SpectrumView::stepDbOffset (int direction) noexcept
{
    // The top of the scale runs from 0 to 48 dB.
    dbSteps = std::clamp (dbSteps + direction, 0, maxDbSteps);
    curveTop = {}; // the owner repaints all of it
}

juce::String SpectrumView::getDbOffsetText() const
{
    return (dbSteps > 0 ? "+" : "") + juce::String (dbSteps * dbPerStep) + "dB";
}

void SpectrumView::toggleFreeze() noexcept
{
    hold = hold == Hold::snapshot ? Hold::none : Hold::snapshot;
    frozenDb = analyser.getSmoothedDb();
}

void SpectrumView::togglePeakHold (double nowMs) noexcept
{
    hold = hold == Hold::measuring || hold == Hold::peak ? Hold::none : Hold::measuring;
    // measurePeak() only ever raises levels, so a new measurement has to start from rest.
    frozenDb.fill (SpectrumAnalyser::restDb);
    measureStartMs = nowMs;
    measureProgress = 0.0f;
}

bool SpectrumView::asksToListen (const juce::MouseEvent& e) const noexcept
{
    return e.mods.isCtrlDown() && plot.contains (e.getPosition());
}

bool SpectrumView::beginListen (const juce::MouseEvent& e)
{
    if (! asksToListen (e))
        return false;

    // Has to be set first, as dragListen() does nothing without it. From here on, the drag needs
    // neither Ctrl nor the plot under the mouse.
    listening = true;
    return dragListen (e);
}

bool SpectrumView::dragListen (const juce::MouseEvent& e)
{
    if (listening)
    {
        // The frequency is set before the switch, so the band does not start at its last place.
        analysis.getDisplay().listenFreqHz = getAxes().frequencyAt ((float) e.x);
        analysis.getDisplay().listenEnabled = true;
    }

    return listening;
}

bool SpectrumView::endListen() noexcept
{
    // Only the view that began listening switches it off, so another view's band is left alone.
    if (listening)
        analysis.getDisplay().listenEnabled = false;

    return std::exchange (listening, false);
}

bool SpectrumView::wheelListenQ (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! listening && ! asksToListen (e))
        return false;

    auto& shape = analysis.getDisplay().listenShape;
    // One event moves the shape by 0.06 at most, however fast the wheel turns.
    shape = std::clamp (shape + shapePerWheelTurn * std::clamp (wheelDeltaOf (wheel), -0.5f, 0.5f), -1.0f, 1.0f);
    return true;
}

} // namespace Thudmesh
