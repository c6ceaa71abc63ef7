/*
 * Two effects that reshape level: one multiplies the signal by a gain curve that repeats over a
 * period, the other bends each sample through a distortion curve. In both, update() turns the
 * slot's parameters into the values that process() works from, so it has to come first. The volume
 * shaper carries a position and a smoothed gain from frame to frame, while the waveshaper keeps
 * filter states for each pass of its stack.
 */
#pragma once

#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/DcBlocker.h"
#include "engine/dsp/DistortionCurves.h"
#include "engine/dsp/EnvelopeFollower.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/ToneSmoother.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"
#include "engine/modules/TempoSync.h"

namespace Thudmesh
{

/** Repeats a drawn gain curve, freely or locked to the song position. */
class VolumeShaperModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        constexpr double longestPeriod = 1 << 24; // a float holds every position up to here
        const auto milliseconds =
            readTimeMs (slot, { Param::utilVolShaperSync, Param::utilVolShaperDivision, Param::utilVolShaperRate });

        // 500 ms at 48000 Hz is 24000 frames. The limit comes before the cast, so that a long time
        // can't overflow the int, and the least is 2 because processVolumeShaper() divides by
        // period - 1.
        period = (int) limit (msToFrames (milliseconds, sampleRate), 2.0, longestPeriod);
        isSynced = slot.isOn (Param::utilVolShaperSync);
        division = slot.index (Param::utilVolShaperDivision);
        curve = slot.curve (CurveKind::volShaperCurve);
        mix = fromPercent (slot.modulated (Param::utilVolShaperMix));
        // Called for what the memo keeps: processVolumeShaper() reads the coefficient as *glide.
        glide.get (slot.modulated (Param::utilVolShaperSmooth), sampleRate);
    }

    Stereo process (Stereo x) noexcept override
    {
        // The song position replaces the counter in every synced frame: a phase of 0.25 in 24000
        // frames is 6000. The upper bound keeps the position within the curve if the phase rounds
        // up to 1.
        if (isSynced)
            counter = std::min ((int) (period * tempoDivisionPhase (division, slot.ppq())), period - 1);

        const auto y = processVolumeShaper (x);

        // The markers take the position that shaped this frame, so they come before the counter
        // moves on.
        for (std::size_t channel = 0; channel < numChannels; ++channel)
        {
            writeCurvePositionMarker (slot.display.curveInputRings[channel], x[channel], counter, period);
            writeCurvePositionMarker (slot.display.curveOutputRings[channel], y[channel], counter, period);
        }

        // Comparing with < also restarts a counter that a shortened period has left behind.
        counter = counter + 1 < period ? counter + 1 : 0;
        return y;
    }

    void reset() noexcept override
    {
        counter = 0;
        gain = 1.0f;
    }

private:
    Stereo processVolumeShaper (Stereo x) noexcept
    {
        // The gain covers a share of the distance to the curve in each frame, which softens jumps
        // in the drawing: from 1 towards 0 with a coefficient of 0.25 it goes to 0.75. Dividing by
        // period - 1 puts the last frame at the curve's very end.
        gain += (lookupGainCurve (curve, (float) counter / (float) (period - 1)) - gain) * *glide;
        // Blends dry and shaped sound in one multiplication: a gain of 0.2 at a mix of 0.5 gives
        // 0.6.
        return x * ((gain - 1.0f) * mix + 1.0f);
    }

    const CurveTable* curve = nullptr;
    bool isSynced = false;
    int division = 0, period = 2;
    float mix = 0.0f;
    Memo<&glideCoefficient> glide;

    int counter = 0;
    float gain = 1.0f;
};

/** A static curve with an offset for even harmonics, then tone and a blocker for the DC that the offset makes. */
class WaveshaperModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        const auto character = slot.choice<WaveshaperCharacter> (Param::utilWaveshaperCharacter);
        const auto mode = slot.choice<WaveshaperMode> (Param::utilWaveshaperMode);
        const auto isDrawn = mode == WaveshaperMode::shape && character == WaveshaperCharacter::draw;

        curve = waveshaperCurveOf (mode, character);
        // An empty drawing is nullptr too, and shape() then falls back to `curve`.
        drawnCurve = isDrawn ? slot.curve (CurveKind::waveshaperCurve) : nullptr;
        drive = slot.modulated (Param::utilWaveshaperDrive);
        offset = Stereo::both (slot.modulated (Param::utilWaveshaperSymmetry) / 100.0f);
        // Has to follow the curve, the drawing and the offset, as shape() reads the first two.
        // This is what silence turns into, for processWaveshaper() to take off again.
        shapedOffset = shape (offset);
        tone = fromPercent (slot.modulated (Param::utilWaveshaperTone));
        outputGain.get (slot.modulated (Param::utilWaveshaperOutput));
        passes.setPasses (slot.passes());
    }

    Stereo process (Stereo x) noexcept override
    {
        // Each pass feeds the next through its own filter states, so drive and output gain apply
        // once for each: an output gain of 2 over three passes is 8.
        for (auto& pass : passes)
            x = processWaveshaper (pass, x);

        return x;
    }

    void reset() noexcept override { passes.reset(); }

private:
    static constexpr float blockerHz = 5.0f;

    struct Pass
    {
        void reset() noexcept { *this = {}; }

        StereoOnePoleState toneSmoother;
        DcBlocker blocker;
    };

    Stereo processWaveshaper (Pass& pass, Stereo x) const noexcept
    {
        // Silence comes out as exactly 0 whatever the offset. A signal on a lopsided curve can
        // still have a mean other than 0, which the blocker removes.
        const auto shaped = shape (x * drive + offset) - shapedOffset;
        return processDcFilter (pass.blocker, applyTone (pass.toneSmoother, shaped, tone) * *outputGain, blockerPole);
    }

    Stereo shape (Stereo x) const noexcept
    {
        if (drawnCurve == nullptr)
            return applyDistortionCurve (x, curve);

        // Maps -1..1 onto the table's 0..1, so silence without an offset reads the middle, 0.5.
        return eachSample (x, [this] (float sample) { return lookupCurveTable (*drawnCurve, 0.5f * sample + 0.5f); });
    }

    // Derived from the sample rate so that the corner stays near 5 Hz; at 48000 Hz it is about
    // 0.99935.
    const float blockerPole = 1.0f - twoPi * blockerHz / (float) sampleRate;
    DistCurveType curve {};
    const CurveTable* drawnCurve = nullptr;
    float drive = 1.0f, tone = 1.0f;
    Stereo offset {}, shapedOffset {};
    Memo<&dbToGain> outputGain;
    PassStack<Pass> passes;
};

} // namespace Thudmesh
