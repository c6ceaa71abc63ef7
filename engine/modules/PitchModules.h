/*
 * Shifts pitch in two ways with the same kind of shifter: by a set interval, or by one that moves
 * along a curve. `update` reads the parameters that `process` then uses for its frames. With a
 * curve, each frame goes from phase to curve value to smoothed semitones to ratio, and then
 * through the shifter. `reset` clears the phase, the smoothed semitones and the shifter, while a
 * note rewinds the phase at most.
 */
#pragma once

#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/EnvelopeFollower.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/PitchShifter.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

class PitchShiftModule final : public Module
{
public:
    explicit PitchShiftModule (const ModuleSetup& setup) : Module (setup), shifter (setup.arena, sampleRate) {}

    void update() noexcept override
    {
        ratio.get (slot.modulated (Param::utilPitchShiftSemis));
        window.get (slot.plain (Param::utilPitchShiftWindow), sampleRate);
    }

    Stereo process (Stereo x) noexcept override
    {
        // The shifter itself smooths a change of ratio here. `PitchEnvelopeModule` passes 1
        // instead, because its semitones are already smoothed.
        constexpr float glide = 0.002f;
        return shifter.processPitchShifter (x, *ratio, glide, *window);
    }

    void reset() noexcept override { shifter.resetPitchShifter(); }

private:
    Memo<&semitonesToRatio> ratio;
    Memo<&PitchShifter::Window::make> window;
    PitchShifter shifter;
};

/** Bends the pitch along a drawn curve, which loops or plays once for each note. */
class PitchEnvelopeModule final : public Module
{
public:
    explicit PitchEnvelopeModule (const ModuleSetup& setup) : Module (setup), shifter (setup.arena, sampleRate) {}

    void update() noexcept override
    {
        // The curve may be null, in which case `process` aims for 0 semitones.
        curve = slot.curve (CurveKind::pitchEnvCurve);
        isTriggered = slot.isOn (Param::utilPitchEnvTrigger);
        range = slot.modulated (Param::utilPitchEnvRange);
        mix = fromPercent (slot.modulated (Param::utilPitchEnvMix));
        // The length counts as at least one frame, which avoids a division by zero and keeps the
        // advance at one cycle per frame or less. 1000 ms at 48000 Hz gives 1 / 48000.
        cyclesPerFrame = 1.0 / std::max (msToFrames (slot.modulated (Param::utilPitchEnvLength), sampleRate), 1.0);
        glide.get (slot.modulated (Param::utilPitchEnvSmooth), sampleRate);
    }

    Stereo process (Stereo x) noexcept override
    {
        const auto position = advance();
        const auto target = curve != nullptr ? range * lookupCurveTable (*curve, position) : 0.0f;

        // Covers a fixed share of the remaining distance per frame: with a glide of 0.25 and a
        // target of 12, 0 goes to 3 and then to 5.25. Without the finite check, one bad curve
        // value would stay in the sum for good.
        envSemitones = finiteOrZero (envSemitones + (target - envSemitones) * *glide);
        slot.display.envPhase = position;

        // A stored curve may hold any number, and an infinite ratio would leave the shifter's own at NaN.
        ratio.get (limit (envSemitones, -widestSemitones, widestSemitones));
        return crossfade (x, shifter.processPitchShifter (x, *ratio, 1.0f, window), mix);
    }

    void reset() noexcept override
    {
        rewind();
        envSemitones = 0.0f;
        shifter.resetPitchShifter();
    }

    void noteOn() noexcept override
    {
        // The smoothed semitones are kept, so the pitch slides from where it was to the start of
        // the curve instead of jumping.
        if (slot.isOn (Param::utilPitchEnvTrigger))
            rewind();
    }

private:
    // Four octaves either way, which keeps the ratio between 1/16 and 16.
    static constexpr float windowMs = 45.0f, widestSemitones = 48.0f;

    void rewind() noexcept
    {
        envPhase.reset();
        envDone = false;
    }

    // Moves the phase first and returns the new position. Untriggered, it loops; triggered, it
    // stops after one cycle until `rewind`.
    float advance() noexcept
    {
        if (! isTriggered)
        {
            envPhase.advance (cyclesPerFrame);
        }
        else if (! envDone && envPhase.advance (cyclesPerFrame))
        {
            // Pins the position to the end of the curve, so its last value is held for the rest of
            // the note.
            envPhase.value = 1.0;
            envDone = true;
        }

        return (float) envPhase.value;
    }

    // Made once, as the window length is fixed; `sampleRate` is ready because the base class is
    // constructed before this member.
    const PitchShifter::Window window = PitchShifter::Window::make (windowMs, sampleRate);
    const CurveTable* curve = nullptr;
    bool isTriggered = false;
    float range = 0.0f, mix = 0.0f;
    double cyclesPerFrame = 0.0;
    Memo<&glideCoefficient> glide;
    Memo<&semitonesToRatio> ratio;

    LfoPhase envPhase;
    bool envDone = false;
    float envSemitones = 0.0f;
    PitchShifter shifter;
};

} // namespace Thudmesh
