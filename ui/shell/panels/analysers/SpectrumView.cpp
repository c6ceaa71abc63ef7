#include "ui/shell/panels/analysers/SpectrumView.h"

#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{

namespace
{
constexpr int dbPerStep = 12;
constexpr int maxTopDb = 4 * dbPerStep;
constexpr auto shapePerWheelTurn = 0.12f;
} // namespace

float SpectrumAxes::xOf (float hz) const noexcept
{
    return plot.getX() + plot.getWidth() * juce::mapFromLog10 (hz, lowestHz(), highestHz);
}

float SpectrumAxes::yOf (float db) const noexcept
{
    return plot.getBottom() - plot.getHeight() * std::clamp ((db - floorDb) / (topDb - floorDb), 0.0f, 1.0f);
}

float SpectrumAxes::frequencyAt (float x) const noexcept
{
    const auto along = std::clamp ((x - plot.getX()) / std::max (plot.getWidth(), 1.0f), 0.0f, 1.0f);
    return std::clamp (juce::mapToLog10 (along, lowestHz(), highestHz), lowestHz(), highestHz);
}

float wheelDeltaOf (const juce::MouseWheelDetails& wheel) noexcept
{
    const auto delta = juce::exactlyEqual (wheel.deltaY, 0.0f) ? wheel.deltaX : wheel.deltaY;
    return wheel.isReversed ? -delta : delta;
}

SpectrumView::SpectrumView (ThudmeshAudioProcessor& source) : processor (source) {}

SpectrumView::~SpectrumView()
{
    endListen();
}

SpectrumAxes SpectrumView::getAxes() const noexcept
{
    return { plot.toFloat(), SpectrumAnalyser::binWidthHz (processor.getSampleRateOrDefault()), (float) topDb };
}

bool SpectrumView::update (double nowMs)
{
    const auto wasMeasuring = hold == Hold::measuring;
    const auto hadBand = std::exchange (hasBand, processor.engine.listenEnabled.load());

    if (output.update (processor.engine.outputRing[0]) || ! settled)
        settled = ! analyser.analyse (output.values());

    if (wasMeasuring)
        measurePeak (nowMs);

    return wasMeasuring || hadBand || hasBand || ! settled;
}

void SpectrumView::measurePeak (double nowMs) noexcept
{
    std::ranges::transform (heldDb, analyser.getLatestDb(), heldDb.begin(), std::ranges::max);
    measureProgress = (float) std::clamp ((nowMs - measureStartMs) / peakMeasureMs, 0.0, 1.0);

    if (nowMs - measureStartMs >= peakMeasureMs)
        hold = Hold::peak;
}

void SpectrumView::stepDbOffset (int direction) noexcept
{
    topDb = std::clamp (topDb + direction * dbPerStep, 0, maxTopDb);
}

juce::String SpectrumView::getDbOffsetText() const
{
    return (topDb > 0 ? "+" : "") + juce::String (topDb) + "dB";
}

void SpectrumView::toggleFreeze() noexcept
{
    hold = hold == Hold::snapshot ? Hold::none : Hold::snapshot;
    heldDb = analyser.getSmoothedDb();
}

void SpectrumView::togglePeakHold (double nowMs) noexcept
{
    hold = hold == Hold::measuring || hold == Hold::peak ? Hold::none : Hold::measuring;
    heldDb.fill (SpectrumAnalyser::restDb);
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

    listening = true;
    return dragListen (e);
}

bool SpectrumView::dragListen (const juce::MouseEvent& e)
{
    if (listening)
    {
        processor.engine.listenFreqHz = getAxes().frequencyAt ((float) e.x);
        processor.engine.listenEnabled = true;
    }

    return listening;
}

bool SpectrumView::endListen() noexcept
{
    if (listening)
        processor.engine.listenEnabled = false;

    return std::exchange (listening, false);
}

bool SpectrumView::wheelListenQ (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (! listening && ! asksToListen (e))
        return false;

    auto& shape = processor.engine.listenShape;
    shape = std::clamp (shape + shapePerWheelTurn * std::clamp (wheelDeltaOf (wheel), -0.5f, 0.5f), -1.0f, 1.0f);
    return true;
}

} // namespace Thudmesh
