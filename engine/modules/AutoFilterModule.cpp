/*
 * Filters a stereo signal while an envelope and an LFO move cutoff and resonance, with a drive
 * stage before and after the filter. `update` reads the slot's parameters into members, and
 * `process` uses them for each frame as the last `update` left them. Each channel has its own
 * filter, envelope and LFO state, but both draw from one random generator. `noteOn` reads its
 * parameters from the slot directly and restarts the envelopes and LFO phases when notes are the
 * trigger.
 */
#include "engine/modules/AutoFilterModule.h"

#include "engine/dsp/AutoFilterSweep.h"
#include "engine/dsp/DistortionCurves.h"
#include "engine/dsp/EnvelopeFollower.h"
#include "model/FilterTypes.h"

namespace Thudmesh
{

namespace
{
constexpr SyncParams envelopeDelay { Param::utilAutoFilterEnvDelaySync, Param::utilAutoFilterEnvDelayDivision,
                                     Param::utilAutoFilterEnvDelay };

constexpr SyncParams lfoRate { Param::utilAutoFilterLfoSync, Param::utilAutoFilterLfoDivision,
                               Param::utilAutoFilterLfoRate };
} // namespace

void AutoFilterModule::update() noexcept
{
    const auto readDrive = [this] (Param mode, Param amount) {
        return Drive { slot.choice<AutoFilterDriveMode> (mode), fromPercent (slot.modulated (amount)) };
    };

    type = filterTypeOf (slot.choice<AutoFilterType> (Param::utilAutoFilterType));
    slope = slot.choice<FilterSlope> (Param::utilAutoFilterSlope);
    baseCutoffHz = slot.modulated (Param::utilAutoFilterCutoff);
    baseResonance = fromPercent (slot.modulated (Param::utilAutoFilterReso));
    fatness = fromPercent (slot.modulated (Param::utilAutoFilterFatness));
    spread = slot.modulated (Param::utilAutoFilterSpread);
    toCutoff = { slot.modulated (Param::utilAutoFilterEnvAmount), slot.modulated (Param::utilAutoFilterLfoAmount) };
    toResonance = { slot.modulated (Param::utilAutoFilterEnvAmountReso),
                    slot.modulated (Param::utilAutoFilterLfoAmountReso) };

    preDrive = readDrive (Param::utilAutoFilterPreMode, Param::utilAutoFilterPreAmount);
    postDrive = readDrive (Param::utilAutoFilterPostMode, Param::utilAutoFilterPostAmount);
    // The results of these two calls are dropped: they bring the held gains up to date, and
    // `process` reads those with `*` in every frame. `envelopeDesign` is used in the same way.
    dryGain.get (slot.modulated (Param::utilAutoFilterDry));
    effectGain.get (slot.modulated (Param::utilAutoFilterEffect));

    updateEnvelope();
    updateLfo();
}

void AutoFilterModule::updateEnvelope() noexcept
{
    followsNotes = slot.isOn (Param::utilAutoFilterTrigger);
    retriggers = slot.isOn (Param::utilAutoFilterRetrigger);
    thresholdDb = slot.modulated (Param::utilAutoFilterThreshold);
    dynamic = fromPercent (slot.modulated (Param::utilAutoFilterDynamic));
    delayFrames = (int) msToFrames (readTimeMs (slot, envelopeDelay), sampleRate);

    envelopeDesign.get (slot.modulated (Param::utilAutoFilterAttack), slot.modulated (Param::utilAutoFilterDecay),
                        slot.modulated (Param::utilAutoFilterSustain), slot.modulated (Param::utilAutoFilterRelease),
                        sampleRate);
}

void AutoFilterModule::updateLfo() noexcept
{
    constexpr float degreesPerCycle = 360.0f;
    const auto degrees = slot.modulated (Param::utilAutoFilterSyncPhase);

    wave = slot.choice<AutoFilterLfoWave> (Param::utilAutoFilterLfoWave);
    timing = readLfoTiming (slot, lfoRate, sampleRate);
    // Offsets are in cycles, and the right channel adds the stereo phase to the common one: 90
    // degrees of sync phase and 180 of stereo phase give 0.25 and 0.75.
    phaseOffsets = { degrees / degreesPerCycle,
                     (degrees + slot.modulated (Param::utilAutoFilterStereoPhase)) / degreesPerCycle };
    pulseWidth = fromPercent (slot.modulated (Param::utilAutoFilterPulseWidth));
}

Stereo AutoFilterModule::process (Stereo x) noexcept
{
    // Both channels follow one song position, worked out once a frame and only where the LFO follows it.
    const auto songPosition = timing.isSynced ? slot.ppq() : 0.0;
    // The braces guarantee that left is worked out before right. The order matters because both
    // channels may take the next value from the shared `random`.
    const Stereo filtered { processChannel (0, x.left, songPosition), processChannel (1, x.right, songPosition) };
    // The dry part is the input as it came, before the first drive stage.
    return *dryGain * x + *effectGain * filtered;
}

void AutoFilterModule::reset() noexcept
{
    // Clears filter memories, envelopes and LFO phases together, and restarts the random sequence.
    // What `update` has read stays in place.
    channels = {};
    random = {};
}

void AutoFilterModule::noteOn() noexcept
{
    if (! slot.isOn (Param::utilAutoFilterTrigger))
        return;

    const auto delayMs =
        slot.isOn (envelopeDelay.sync) ? readTimeMs (slot, envelopeDelay) : slot.plain (envelopeDelay.freeValue);

    for (auto& state : channels)
    {
        // The phase restarts on every triggering note, whatever the retrigger setting, which goes
        // only to the envelope here.
        state.lfoPhase.reset();
        state.envelope.start ((int) msToFrames (delayMs, sampleRate), slot.isOn (Param::utilAutoFilterRetrigger));
    }
}

float AutoFilterModule::processChannel (std::size_t channel, float x, double songPosition) noexcept
{
    auto& state = channels[channel];
    const auto isRight = channel == 1;

    // The envelope listens to the driven signal, so the first drive also affects when the
    // threshold is passed. The envelope must come before the LFO, since it can reset the phase
    // that `nextLfo` reads in the same frame.
    const auto driven = applyAutoFilterDrive (preDrive, x);
    const auto envelope = processAutoFilterEnvelope (state, driven);
    const auto lfo = nextLfo (state, phaseOffsets[channel], songPosition);

    const auto hz =
        autoFilterModulatedCutoff (baseCutoffHz, toCutoff.envelope, envelope, toCutoff.lfo, lfo, spread, isRight);
    const auto resonance =
        autoFilterModulatedResonance (baseResonance, toResonance.envelope, envelope, toResonance.lfo, lfo);

    // The display has one cutoff, so it shows the left channel's; the right one can differ through
    // spread and phase offset.
    if (! isRight)
        slot.display.autoFilterCutoff = hz;

    return applyAutoFilterDrive (postDrive, processAutoFilterFilter (state, driven, hz, resonance));
}

float AutoFilterModule::applyAutoFilterDrive (Drive drive, float x) noexcept
{
    // Indexed by the drive mode's number, so the order must match the values of
    // `AutoFilterDriveMode`.
    constexpr std::array curves { DistCurveType::hardClip, DistCurveType::tubeAmp, DistCurveType::presence };

    // An amount of 0 bypasses the curve altogether, so the sample passes unchanged.
    if (drive.amount == 0.0f)
        return x;

    return finiteOrZero (applyDistortionCurve (driveGain (drive.amount) * x, curves[(std::size_t) drive.mode]));
}

float AutoFilterModule::processAutoFilterEnvelope (AutoFilterChannelState& state, float x) const noexcept
{
    constexpr float fullHeightDb = 24.0f; // above the threshold

    // In dB above the threshold: a level of -18 dB over a threshold of -30 gives 12, half the full
    // height. Following notes, it is the full 24, so both ends of the crossfade below are 1 and
    // the input level has no influence.
    const auto overshootDb = followsNotes ? fullHeightDb : levelToDb (std::abs (x)) - thresholdDb;
    const auto gate = followsNotes ? slot.engine.heldNotes > 0 : overshootDb > 0.0f;

    // `followGate` stands first so that it runs in every frame; behind `retriggers`, it would be
    // skipped whenever that is off.
    if (state.envelope.followGate (gate, retriggers, delayFrames) && retriggers)
        state.lfoPhase.reset();

    return state.envelope.advance (crossfade (1.0f, limit (overshootDb / fullHeightDb, 0.0f, 1.0f), dynamic),
                                   *envelopeDesign);
}

float AutoFilterModule::nextLfo (AutoFilterChannelState& state, float phaseOffset, double songPosition) noexcept
{
    // Synced, a cycle ends where the song position enters the next; else where the phase passes 1.
    if (timing.follow (state.lfoPhase, songPosition, state.syncedCycles))
        endLfoCycle (state);

    // The value is read before the phase advances, so the first frame after a reset sounds at
    // exactly the phase offset.
    const auto value = autoFilterLfoValue (wave, state.lfoPhase.at (phaseOffset), pulseWidth, state.randomLfo);

    // The phase advances when synced too, but its wrap is then ignored: `follow` has reported the
    // cycle's end already, and counting both would draw two random values for one cycle.
    if (state.lfoPhase.advance (timing.cyclesPerFrame) && ! timing.isSynced)
        endLfoCycle (state);

    return value;
}

void AutoFilterModule::endLfoCycle (AutoFilterChannelState& state) noexcept
{
    // Draws only for the random wave, whose value then holds until the channel's next cycle ends.
    // The channels take successive values from one sequence.
    if (wave == AutoFilterLfoWave::random)
        state.randomLfo = random.nextBipolar();
}

float AutoFilterModule::processAutoFilterFilter (AutoFilterChannelState& state, float x, float hz,
                                                 float resonance) const noexcept
{
    constexpr float highestFatnessHz = 300.0f, fatnessLevel = 0.5f;

    // Cutoff and resonance can change with each frame and differ between channels, so each channel
    // keeps its own design and asks for it every frame.
    auto y = processClassicFilter (state.filter, x, state.filterDesign.get (type, hz, resonance, slope, sampleRate));

    // Fatness gives back some of the bass that the filter takes.
    if (fatness > 0.0f)
    {
        // The lowpass follows the cutoff up to 300 Hz: a cutoff of 2000 Hz gives 300, one of 120
        // gives 120. It is fed the filter's input, not its output, and at full fatness is added at
        // half level.
        const auto lowpass = state.fatnessDesign.get (std::min (hz, highestFatnessHz), sampleRate);
        y += fatness * fatnessLevel * processOnePoleLowpass (state.fatness, x, lowpass);
    }

    return finiteOrZero (y);
}

} // namespace Thudmesh
