/*
 * Works out the settings of a band-pass, a distortion and a filter stage and runs audio through
 * them. In each stage `update` reads the slot's parameters and the process method applies the
 * result to one frame, with state that lasts from frame to frame. A band-pass or distortion that
 * is off returns its input as it is, and the filter is blended in by its mix. Shared distortion
 * curves and filter types are left to a design and a voice, while peak, combs and ring modulation
 * are put together here.
 */
#include "engine/modules/PhatStages.h"

#include "engine/dsp/PhatFilterTypes.h"
#include "model/FilterTypes.h"

namespace Thudmesh
{

namespace
{
/** In the order of PhatBandpassType. */
constexpr std::array bandpassQFactors { 1.0f, 0.55f, 1.0f, 1.9f };

// The tone given to curves other than the three resonators, for which the range knob has no
// effect.
constexpr float fixedTonePercent = 50.0f;
// Ends of the comb's damping lowpass: drive 0 puts it at 19200 Hz, full drive at 200 Hz.
constexpr float brightestCombHz = 19200.0f, dullestCombHz = 200.0f;

using enum DistCurveType;

/** In the order of PhatDistortionType. */
constexpr std::array<DistCurveType, numChoices<PhatDistortionType>> distortionCurves {
    softClip,  hardClip,       foldback,  wavewrap, square,    cubic,         bitcrush,
    tubeAmp,   presence,       rectify,   diode,    fuzz,      waveshape,     zeroSquare,
    saturator, clipDistortion, decimator, warble,   resonator, resonatorEven, resonatorOdd
};
} // namespace

void PhatBandpass::update (const SlotContext& slot, double sampleRate) noexcept
{
    isOn = slot.isOn (Param::utilDonkeyBpOn);

    // The settings below go stale while the stage is off, which does no harm because
    // `processPhatBandpass` returns before it reads them.
    if (! isOn)
        return;

    const auto type = slot.choice<PhatBandpassType> (Param::utilDonkeyBpType);
    // Crossed knobs still give a band: low at 2000 Hz and high at 500 Hz put the highpass at 500
    // and the lowpass at 2000. The list form of `std::minmax` returns copies, so nothing refers to
    // the temporaries afterwards.
    const auto [lowHz, highHz] =
        std::minmax ({ slot.modulated (Param::utilDonkeyBpLow), slot.modulated (Param::utilDonkeyBpHigh) });
    // The resonances do not swap with the frequencies: the low knob's resonance stays with the
    // highpass whichever knob gave its frequency. The type's factor scales both.
    const auto resonanceOf = [&] (Param param)
    { return scaleResonanceQ (fromPercent (slot.plain (param)), bandpassQFactors[(std::size_t) type]); };

    isFat = type == PhatBandpassType::fat;
    mix = fromPercent (slot.modulated (Param::utilDonkeyBpMix));
    highpass.get (lowHz, resonanceOf (Param::utilDonkeyBpLowRes), sampleRate);
    lowpass.get (highHz, resonanceOf (Param::utilDonkeyBpHighRes), sampleRate);
    // Tuned to the highpass frequency, so the fat type gives back bass from the region that the
    // highpass cuts.
    bass.get (lowHz, sampleRate);
}

Stereo PhatBandpass::processPhatBandpass (Stereo x) noexcept
{
    constexpr float fatBassLevel = 0.18f;

    if (! isOn)
        return x;

    // The two filters run in series, so what is left lies between their frequencies.
    auto band = processSvf (highpassState, x, *highpass, SvfMode::highpass);
    band = processSvf (lowpassState, band, *lowpass, SvfMode::lowpass);

    // This takes the unfiltered input, as the band has already lost its bass by now.
    if (isFat)
        band += fatBassLevel * processOnePoleLowpass (bassState, x, *bass);

    return finiteOrZero (crossfade (x, band, mix));
}

void PhatBandpass::reset() noexcept
{
    highpassState.reset();
    lowpassState.reset();
    bassState.reset();
}

void PhatDistortion::update (const SlotContext& slot, int stage) noexcept
{
    // The distance from one stage's parameters to the next. This relies on `Param` listing the
    // stages as blocks of equal size and order; stage 2 then reads two blocks after the first.
    constexpr int paramsPerStage = (int) Param::utilDonkeyDist2Type - (int) Param::utilDonkeyDist1Type;
    const auto own = [stage] (Param ofFirst) { return Param ((int) ofFirst + stage * paramsPerStage); };

    const auto amount = slot.modulated (own (Param::utilDonkeyDist1Amount));
    const auto curve = distortionCurves[(std::size_t) slot.index (own (Param::utilDonkeyDist1Type))];
    // For the resonators the amount is also the mix: 40 percent drives them and blends in 40
    // percent. Other curves stay at a mix of 100 and change by their drive alone.
    const auto resonates = curve == resonator || curve == resonatorEven || curve == resonatorOdd;

    // An amount of 0 bypasses the stage, since most curves would otherwise still be fully mixed in
    // at their lowest drive.
    isOn = amount > 0.0f;
    // The saturator gets the knob's percentage itself as its drive; the other curves get a gain
    // made from the fraction.
    settings = { .curve = curve,
                 .drive = curve == saturator ? amount : driveGain (fromPercent (amount)),
                 .mixPercent = resonates ? amount : 100.0f,
                 .tonePercent = resonates ? slot.modulated (own (Param::utilDonkeyDist1Range)) : fixedTonePercent,
                 .resonatorHz = slot.modulated (own (Param::utilDonkeyDist1Freq)) };

    // The voice reads the design rather than `settings`, so the design has to follow each change.
    // The waveshape branch reads `settings` directly.
    design.update (settings);
}

Stereo PhatDistortion::processPhatDistortion (Stereo x) noexcept
{
    if (! isOn)
        return x;

    // The voice's Waveshape stands in for a drawn curve and stops at sin (1); this one reaches full scale.
    return settings.curve == waveshape ? applyDistortionCurve (x * settings.drive, waveshape)
                                       : voice.process (x, design);
}

void PhatFilterStage::update (const SlotContext& slot, double sampleRate) noexcept
{
    const auto hz = slot.modulated (Param::utilDonkeyCutoff);
    const auto drivePercent = slot.modulated (Param::utilDonkeyFilterDrive);
    const auto drive = fromPercent (drivePercent);

    type = slot.choice<PhatFilterType> (Param::utilDonkeyFilterType);
    resonance = fromPercent (slot.modulated (Param::utilDonkeyReso));
    mix = fromPercent (slot.modulated (Param::utilDonkeyFilterMix));

    // Just the chosen type's coefficients are brought up to date. `processType` switches on the
    // same `type`, so the two switches must agree about which types have a case of their own.
    switch (type)
    {
        // Resonance sets the height of the peak, and the drive knob sets its Q.
        case PhatFilterType::peak: peak.get (hz, peakGainDb (resonance), phatPeakQ (drive), sampleRate); break;

        case PhatFilterType::combPlus:
        case PhatFilterType::combMinus:
            comb = ResonatorCombCoefficients::make (hz, phatCombFeedback (type, resonance), sampleRate);
            damping.get (crossfade (brightestCombHz, dullestCombHz, drive), sampleRate);
            break;

        // A cutoff of 480 Hz at a sample rate of 48000 gives 0.01 cycles per frame, one carrier
        // cycle in 100 frames.
        case PhatFilterType::ringMod: ringCyclesPerFrame = hz / sampleRate; break;

        // Every type without a case above comes here, so `filterTypeOf` has to have an answer for
        // it.
        default:
            design.update (
                borrowFilter ({ .type = filterTypeOf (type),
                                .cutoffHz = hz,
                                .resonance = resonance,
                                .drivePercent = drivePercent,
                                .numStages = filterRangeToSlope (slot.index (Param::utilDonkeyFilterRange)) }));
            break;
    }
}

// The finite check covers the blended output; it does not repair the state inside the stage.
Stereo PhatFilterStage::processPhatFilterStage (Stereo x) noexcept
{
    return finiteOrZero (crossfade (x, processType (x), mix));
}

Stereo PhatFilterStage::processType (Stereo x) noexcept
{
    switch (type)
    {
        case PhatFilterType::peak: return processBiquadDf1 (peakState, x, *peak);

        case PhatFilterType::combPlus:
        case PhatFilterType::combMinus:
            // The combs borrow the delay lines of the voice's resonators, which is why
            // `clearRinging` resets those lines. The damping follows the comb and is not part of
            // its feedback.
            return processOnePoleLowpass (dampingState, processResonatorComb (voice.resonators.lines, x, comb),
                                          *damping);

        case PhatFilterType::ringMod:
        {
            // Resonance turns the ring modulation into amplitude modulation.
            const auto carrier = ringPhase.sine();
            // The phase moves on after the carrier is read, so the first frame after a reset uses
            // the starting phase. At resonance 0 the gain is the carrier, from -1 to 1; at 1 it
            // runs from 0 to 1 and no longer flips the signal.
            ringPhase.advance (ringCyclesPerFrame);
            return x * crossfade (carrier, 0.5f + 0.5f * carrier, resonance);
        }

        default: return voice.process (x, design);
    }
}

void PhatFilterStage::reset() noexcept
{
    peakState.reset();
    dampingState.reset();
    ringPhase.reset();
    voice.reset();
}

// The peak filter, the damping and the carrier phase carry on, so a new note does not restart the
// ring modulation.
void PhatFilterStage::clearRinging() noexcept
{
    voice.clearCascades();
    resetEach (voice.resonators.lines);
}

} // namespace Thudmesh
