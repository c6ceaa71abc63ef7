/*
 * Times four pieces of interface work against a reference way of doing the job or a part of it.
 * Each benchmark prepares its signal, image or patch first and then hands measureRatio two
 * lambdas, so the preparation stays out of the timings. The bars of 0.2 and 0.5 are shares of the
 * reference's best time.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/DirectPitch.h"
#include "tests/support/Patch.h"
#include "ui/common/SignalTrace.h"
#include "ui/shell/panels/analysers/PitchDetector.h"
#include "ui/shell/panels/modulation/ModulationPanel.h"

namespace Thudmesh
{

namespace
{
void pitchDetectionAgainstDirectSums (benchmark::State& state)
{
    // Set by the Arg values at the registration: one row for 44100 and one for 96000.
    const auto rate = (double) state.range (0);
    const auto samples = sine (55, 0.5f, PitchDetector::windowSize, rate);

    PitchDetector detector;
    auto hz = 0.0f;
    auto lag = 0;

    measureRatio (
        state, [&] { hz = detector.detectPitch (std::span (samples).first<PitchDetector::windowSize>(), rate); },
        [&] { lag = directPitchLag (samples, rate); }, 0.2);

    // Both results appear as lags in samples, so that a fast but wrong detection shows: 55 Hz at
    // 44100 is a lag of 802.
    state.SetLabel ("lag " + std::to_string (juce::roundToInt (rate / hz)) + ", direct " + std::to_string (lag));
}

/** The reference is the least that a refresh by name would do: find each slot's kind and build its display name. */
void modulationRefreshAgainstLookUpsByName (benchmark::State& state)
{
    auto patch = Patch::standard();

    for (int row = 0; row < numModRows; ++row)
        patch.module (row, FilterType::notch).modulate (ModSource::lfo1, { row, Param::filterCutoff }, 50);

    // Declared after the patch and so destroyed before it, as the panel works on the patch's
    // processor.
    ModulationPanel panel (patch.processor);

    const auto lookUp = [&]
    {
        for (int slot = 0; slot < numSlots; ++slot)
        {
            // Without DoNotOptimize the compiler could drop look-ups whose results nobody reads.
            benchmark::DoNotOptimize (patch.processor.params.get (*ParamRef::fromId (makeParamId (slot, "kind"))));
            benchmark::DoNotOptimize (patch.processor.getModuleDisplayName (slot));
        }
    };

    // The callback is called directly, so a refresh runs inside the timing without waiting for a
    // message loop.
    measureRatio (
        state, [&] { panel.timerCallback(); }, lookUp, 0.5);
}

void scopeTraceAgainstEveryPoint (benchmark::State& state)
{
    const auto samples = noise (0.8f, AnalysisRing::size);
    const juce::Rectangle area (450.0f, 133.0f);

    juce::Image image (juce::Image::ARGB, (int) area.getWidth(), (int) area.getHeight(), true);
    juce::Graphics g (image);

    const auto strokeEveryPoint = [&]
    {
        juce::Path path;

        // Zero lies at mid-height and +1 at the top: a sample of 0.8 gives 0.5 - 0.4 = 0.1, or
        // 13.3 pixels down from the top.
        for (size_t i = 0; i < samples.size(); ++i)
            path.lineTo (area.getRelativePoint ((float) i / (float) samples.size(), 0.5f - 0.5f * samples[i]));

        strokeTrace (g, path, juce::Colours::white);
    };

    measureRatio (
        state, [&] { strokeTrace (g, makeTracePath (samples, area), juce::Colours::white); }, strokeEveryPoint, 0.5);
}

/** The spectrum's live curve: filled and stroked as columns, against the path that it replaced. */
void spectrumColumnsAgainstStrokedPath (benchmark::State& state)
{
    const auto samples = noise (0.8f, AnalysisRing::size);
    const juce::Rectangle area (450.0f, 133.0f);

    juce::Image image (juce::Image::ARGB, (int) area.getWidth(), (int) area.getHeight(), true);
    juce::Graphics g (image);
    const auto fill = juce::ColourGradient::vertical (juce::Colours::orange, juce::Colours::transparentBlack, area);

    // The columns take their shade from a picture of the gradient made once, as the spectrum does.
    juce::Image shade (juce::Image::ARGB, image.getWidth(), image.getHeight(), true);
    {
        // The inner block ends this drawing context before the picture serves as a fill.
        juce::Graphics shading (shade);
        shading.setGradientFill (fill);
        shading.fillAll();
    }

    const auto columns = [&]
    {
        // Built anew on each run, as the path is below, so that both sides pay for turning samples
        // into a shape.
        const auto trace = makeColumnTrace (samples, area, g);
        g.setFillType (juce::FillType (shade, {}));
        trace.fillBelow (g);
        trace.stroke (g, juce::Colours::orange, 1.5f);
    };

    const auto path = [&]
    {
        const auto curve = makeTracePath (samples, area);
        // A copy takes the bottom corners for the fill; the curve itself stays open, or the stroke
        // would run along the sides and the bottom too.
        auto body = curve;
        body.lineTo (area.getBottomRight());
        body.lineTo (area.getBottomLeft());
        body.closeSubPath();
        g.setGradientFill (fill);
        g.fillPath (body);
        strokeTrace (g, curve, juce::Colours::orange, 1.5f);
    };

    measureRatio (state, columns, path, 0.5);
}

BENCHMARK (scopeTraceAgainstEveryPoint)->Iterations (20);
BENCHMARK (spectrumColumnsAgainstStrokedPath)->Iterations (20);
BENCHMARK (pitchDetectionAgainstDirectSums)->Arg (44100)->Arg (96000)->Iterations (40);
BENCHMARK (modulationRefreshAgainstLookUpsByName)->Iterations (200);
} // namespace

} // namespace Thudmesh
