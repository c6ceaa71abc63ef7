/*
 * Declares a stereo filter module whose settings are members common to both channels, while all
 * that changes with the sound of one side sits in its own AutoFilterChannelState. The envelope and
 * filter methods are const and take that state by reference, so they leave the module's own
 * members alone. The LFO methods are not const, and a draw from the one random generator moves its
 * sequence on for both channels.
 */
#pragma once

#include "engine/dsp/AutoFilterEnvelope.h"
#include "engine/dsp/ClassicFilter.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/Random.h"
#include "engine/modules/Module.h"
#include "engine/modules/TempoSync.h"

namespace Thudmesh
{

/** A filter between two drives, swept by an envelope and an LFO. Each channel runs its own of all three. */
class AutoFilterModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void reset() noexcept override;
    void noteOn() noexcept override;

private:
    struct AutoFilterChannelState
    {
        AutoFilterEnvelope envelope;
        LfoPhase lfoPhase;
        // Empty in a fresh state, which tells "no position yet" from a position of 0 cycles.
        std::optional<double> syncedCycles; // that the song position has come through, while synced
        float randomLfo = 0.0f;

        ClassicFilterState<float> filter;
        OnePoleState fatness;
        // Each channel is filtered at its own cutoff and resonance, so one design could not stand
        // for both.
        Memo<&ClassicFilterCoefficients::make> filterDesign;
        Memo<&OnePoleCoefficients::make> fatnessDesign;
    };

    struct Drive
    {
        AutoFilterDriveMode mode;
        float amount; // 0..1
    };

    /** How far, in percent, each source moves a setting. */
    struct SweepAmounts
    {
        float envelope, lfo;
    };

    // Depends on its arguments alone, so the drives before and after the filter can share it.
    static float applyAutoFilterDrive (Drive, float x) noexcept;

    void updateEnvelope() noexcept;
    void updateLfo() noexcept;
    float processChannel (std::size_t channel, float x, double songPosition) noexcept;
    float processAutoFilterEnvelope (AutoFilterChannelState&, float x) const noexcept;
    float nextLfo (AutoFilterChannelState&, float phaseOffset, double songPosition) noexcept;
    void endLfoCycle (AutoFilterChannelState&) noexcept;
    float processAutoFilterFilter (AutoFilterChannelState&, float x, float hz, float resonance) const noexcept;

    FilterType type {};
    FilterSlope slope {};
    float baseCutoffHz = 0.0f, baseResonance = 0.0f, fatness = 0.0f, spread = 0.0f;
    SweepAmounts toCutoff {}, toResonance {};
    Drive preDrive {}, postDrive {};
    Memo<&dbToGain> dryGain, effectGain;

    bool followsNotes = false, retriggers = false;
    float thresholdDb = 0.0f, dynamic = 0.0f;
    int delayFrames = 0;
    Memo<&AutoFilterEnvelope::Coefficients::make> envelopeDesign;

    AutoFilterLfoWave wave {};
    LfoTiming timing;
    Stereo phaseOffsets {}; // cycles
    float pulseWidth = 0.0f;

    PerChannel<AutoFilterChannelState> channels;
    RandomGenerator random;
};

} // namespace Thudmesh
