#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/ModEnvelope.h"
#include "engine/dsp/SineTable.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

/** Adds a sine at the latest note. Movement lets its pitch and shape wander a little. */
class SubGeneratorModule final : public Module
{
public:
    /** Every module is constructed once during a prepare, so the table is never built on the audio thread. */
    explicit SubGeneratorModule (const ModuleSetup& setup) : Module (setup) { getSineTable(); }

    void update() noexcept override
    {
        tuneCents = slot.modulated (Param::utilSubGenTune);
        movement = fromPercent (slot.modulated (Param::utilSubGenMovement));
        level.get (slot.modulated (Param::utilSubGenLevel));
        envelopeDesign.get (slot.modulated (Param::utilSubGenAttack), 0.0f, slot.modulated (Param::utilSubGenDecay),
                            slot.modulated (Param::utilSubGenSustain), slot.modulated (Param::utilSubGenRelease),
                            sampleRate);
    }

    Stereo process (Stereo x) noexcept override
    {
        const auto isHeld = slot.engine.heldNotes > 0;
        const auto gain = envelope.process (isHeld, *envelopeDesign);
        const auto drift = nextDrift();
        slot.display.shapeAmount = drift.shapeAmount;

        if (gain <= 0.0f && ! isHeld)
        {
            phase.reset(); // the next note starts at a zero crossing
            return x;
        }

        const auto wave = subGeneratorWave (phase.value, drift.shapeAmount);
        const auto hz = limit (slot.engine.noteFrequency, lowestHz, highestHz)
                        * semitonesToRatio ((tuneCents + drift.cents) / 100.0f);
        phase.advance (hz / sampleRate);

        return x + Stereo::both (*level * gain * wave);
    }

    void reset() noexcept override
    {
        phase.reset();
        driftPhase.reset();
        envelope.reset();
    }

private:
    static constexpr float lowestHz = 10.0f, highestHz = 500.0f;

    struct Drift
    {
        float cents, shapeAmount;
    };

    /** Two slow sines, at 0.13 Hz and 2.7 times that. The phase spans whole cycles of both, or its wrap would click. */
    Drift nextDrift() noexcept
    {
        constexpr double slowHz = 0.13;
        constexpr float slowCycles = 10.0f, fastCycles = 27.0f, fastLead = 1.1f;
        constexpr float widestCents = 8.0f, deepestBend = 0.045f;

        const auto angle = twoPi * driftPhase.at();
        const auto slow = movement * std::sin (slowCycles * angle);
        const auto fast = movement * std::sin (fastCycles * angle + fastLead);
        driftPhase.advance (slowHz / slowCycles / sampleRate);

        return { (0.38f * fast + 0.62f * slow) * widestCents, (0.55f * fast - 0.45f * slow) * deepestBend };
    }

    float tuneCents = 0.0f, movement = 0.0f;
    Memo<&dbToGain> level;
    Memo<&ModEnvelope::Coefficients::make> envelopeDesign;

    LfoPhase phase, driftPhase;
    ModEnvelope envelope;
};

/** A bell on one note of the lowest three octaves. */
class FundamentalBoosterModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        bell.get (slot.index (Param::utilFundNote), slot.modulated (Param::utilFundBoost),
                  slot.modulated (Param::utilFundWidth), sampleRate);
        fundamentalBoost.setPasses (slot.passes());
    }

    Stereo process (Stereo x) noexcept override
    {
        for (auto& pass : fundamentalBoost)
            x = processBiquadDf1 (pass, x, *bell);

        return x;
    }

    void reset() noexcept override { fundamentalBoost.reset(); }

private:
    static BiquadCoefficients designBell (int note, float boostDb, float widthOctaves, double rate) noexcept
    {
        constexpr int a4 = 57; // counted from C0, the first item
        const auto hz = 440.0f * semitonesToRatio ((float) (note - a4));
        return computePeakingCoefficients (hz, boostDb, bandwidthOctavesToQ (widthOctaves), rate);
    }

    Memo<&designBell> bell;
    PassStack<StereoBiquadState> fundamentalBoost;
};

} // namespace Thudmesh
