/*
 * Runs audio through one stereo filter, using the coefficients of a `FilterDesign` and state of
 * its own. `processRun` hands combs, flangers, lowpass and highpass a whole run and takes the
 * other types frame by frame; `processType` is the single-frame path for any type. Both use the
 * same state members, and the drive comes after the filter on either path. The design has to be
 * updated for its current type beforehand.
 */
#include "engine/dsp/FilterVoice.h"

#include "engine/dsp/DistortionCurves.h"

namespace Thudmesh
{

FilterVoice::FilterVoice (Arena& arena, double sampleRate)
    : resonators (arena, sampleRate), comb (arena, maxFilterStages), flanger (arena, maxFilterStages),
      phaser (arena, maxFilterStages), chorusLine (arena, sampleRate)
{}

void FilterVoice::reset() noexcept
{
    clearCascades();
    resonators.reset();
    classic.reset();
    allpass.reset();
    formants = {};
    amPhase.reset();
    sampleAndHold = {};
    chorusLine.reset();
}

void FilterVoice::clearCascades() noexcept
{
    comb.reset();
    flanger.reset();
    phaser.reset();
    // Cleared along with the cascade, or the last output would re-enter the emptied stages on the
    // next frame.
    phaserFeedback = {};
}

void FilterVoice::processRun (std::span<Stereo> frames, const FilterDesign& design) noexcept
{
    switch (design.settings.type)
    {
        case FilterType::combPlus:
        case FilterType::combMinus: comb.processRun (frames, design.peaks); break;
        case FilterType::flangerPlus:
        case FilterType::flangerMinus: flanger.processRun (frames, design.peaks); break;
        case FilterType::lowpass: processSlopeRun<SvfMode::lowpass> (classic, frames, design.classic); break;
        case FilterType::highpass: processSlopeRun<SvfMode::highpass> (classic, frames, design.classic); break;
        case FilterType::bandpass:
        case FilterType::notch:
        case FilterType::peak:
            for (auto& frame : frames)
                frame = processClassicFilter (classic, frame, design.classic);
            break;
        // Types without a run version of their own, among them those that feed back or step a
        // phase or countdown on each frame.
        default:
            for (auto& frame : frames)
                frame = processType (frame, design);
            break;
    }

    // The drive keeps no state, so applying it after the whole run gives the same order of filter
    // and drive as `process` has.
    applyFilterDrive (frames, design.drive);
}

Stereo FilterVoice::processType (Stereo x, const FilterDesign& design) noexcept
{
    switch (design.settings.type)
    {
        case FilterType::allpass: return processBiquadDf1 (allpass, x, design.allpass);
        case FilterType::combPlus:
        case FilterType::combMinus: return comb.process (x, design.peaks);
        case FilterType::flangerPlus:
        case FilterType::flangerMinus: return flanger.process (x, design.peaks);
        case FilterType::phaserPlus: return processPhaserCascade (x, design, 1.0f);
        case FilterType::phaserMinus: return processPhaserCascade (x, design, -1.0f);
        case FilterType::resonator: return processResonatorComb (resonators.lines, x, design.resonator);
        case FilterType::resonatorEven:
        case FilterType::resonatorOdd: return resonators.harmonics.process (x, design.peaks);
        case FilterType::formant: return processFormantFilter (x, design);
        case FilterType::am: return processAmplitudeModulator (x, design);
        case FilterType::diodeLp: return processDiodeLowpass (x, design);
        case FilterType::chorus: return processChorusLine (chorusLine, x, design.chorus, design.settings.chorusOffset);
        case FilterType::sampleHold: return processSampleAndHoldFilter (x, design);
        default: return processClassicFilter (classic, x, design.classic);
    }
}

Stereo FilterVoice::processFormantFilter (Stereo x, const FilterDesign& design) noexcept
{
    // The sections run side by side, and each passes sound far from its peak at about unity, so
    // three of them add up to about 3, which this brings to 1.2.
    constexpr float outputGain = 0.4f;
    Stereo sum {};

    for (std::size_t i = 0; i < formants.size(); ++i)
        sum += processBiquadDf1 (formants[i], x, design.peaks.sections[i]);

    return finiteOrZero (sum * outputGain);
}

Stereo FilterVoice::processAmplitudeModulator (Stereo x, const FilterDesign& design) noexcept
{
    // A resonance of 1 swings the gain over 0..1, and 0.5 swings it over 0.5..1; at 0 the input
    // passes unchanged. The phase moves on after the read, so a reset voice starts from sine 0.
    const auto gain = crossfade (1.0f, 0.5f + 0.5f * amPhase.sine(), design.settings.resonance);
    amPhase.advance (design.amCyclesPerFrame);
    return finiteOrZero (x * gain);
}

Stereo FilterVoice::processDiodeLowpass (Stereo x, const FilterDesign& design) noexcept
{
    constexpr float diodeShare = 0.7f;
    const auto gain = 3.0f * design.settings.resonance + 1.0f;
    // Uses the main state of the classic filter, so this type shares its memory with the types
    // that go through `processClassicFilter`.
    const auto low = processSvf (classic.main, x, design.classic.svf, SvfMode::lowpass);

    // Resonance drives the curve by a gain of 1 to 4, and the division takes that gain back out,
    // so it adds more distortion than level. The remaining 30 percent is the plain lowpass.
    return crossfade (low, applyDistortionCurve (gain * low, DistCurveType::diode) * (1.0f / gain), diodeShare);
}

Stereo FilterVoice::processPhaserCascade (Stereo x, const FilterDesign& design, float sign) noexcept
{
    const auto numStages = (std::size_t) limit (design.settings.numStages, 1, maxFilterStages);
    // Feeds back the cascade's output from the frame before. The allpass stages keep the level, so
    // the loop dies away because its gain is at most 0.9 for a resonance up to 1.
    const auto input = x + phaserFeedbackGain (design.settings.resonance) * phaserFeedback;

    phaserFeedback = phaser.process (input, design.allpass, numStages);
    // The sign turns only the mixed-in half, not the stored feedback. An equal mix is what lets
    // the phase shift cancel fully and cut notches.
    return finiteOrZero (crossfade (x, sign * phaserFeedback, 0.5f));
}

Stereo FilterVoice::processSampleAndHoldFilter (Stereo x, const FilterDesign& design) noexcept
{
    constexpr float lowestFactor = 0.25f, highestFactor = 4.0f;
    auto& state = sampleAndHold;

    // The countdown starts at 0, so the first frame after a reset draws a factor at once. A
    // changed hold time takes effect at the next draw, when the current hold has run out.
    if (state.countdown <= 0)
    {
        state.countdown = design.holdFrames;
        state.cutoffFactor = crossfade (lowestFactor, highestFactor, state.random.nextUniform());
    }

    --state.countdown;

    // The factor moves a cutoff of 1000 Hz within 250..4000 Hz. The clamp is needed for high
    // settings: 10 kHz times 4 would be 40 kHz. The knob still acts during a hold, as only the
    // factor is held.
    const auto cutoffHz = clampAudible (design.settings.cutoffHz * state.cutoffFactor);
    const auto& lowpass = state.design.get (cutoffHz, design.settings.resonance, design.sampleRate);
    return processSvf (state.svf, x, lowpass, SvfMode::lowpass);
}

} // namespace Thudmesh
