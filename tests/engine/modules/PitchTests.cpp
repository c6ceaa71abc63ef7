/*
 * Checks the pitch shifter and the utilities that bend, detune or add pitch, mostly by measuring
 * the pitch, peak and largest step of rendered tones. Where timing matters the input is a ramp
 * instead, whose value tells which frame was read. Measurements often take just the last part of a
 * render, so that the start-up is left out. Several tests render one patch repeatedly, and its
 * state carries over unless rate() prepares it again.
 */
#include "engine/dsp/PitchShifter.h"
#include "tests/engine/modules/ModuleTesting.h"

namespace Thudmesh
{
namespace
{
using enum Param;

TEST (PitchShift, AtZeroOnlyDelays)
{
    const auto in = noise (1.0f, 9600);
    const auto out = Patch::single (UtilityType::pitchShift).render (in).right();

    // The delay is 64 frames, which leaves 9536 of the 9600 to compare bit for bit.
    EXPECT_EQ (firstSound (out), 64);
    EXPECT_EQ (largestDifference (lastOf (out, 9536), stretch (in, 0, 9536)), 0.0f);
}

TEST (PitchShift, TransposesAndSplicesWhereTheWaveformMatches)
{
    const std::tuple<int, int, double> cases[] {
        { 12, 60, 440 }, { -12, 60, 110 }, { 7, 25, 329.63 }, { 24, 120, 880 }
    };

    for (const auto& [semitones, windowMs, hz] : cases)
    {
        Patch patch = Patch::single (UtilityType::pitchShift)
                          .set (utilPitchShiftSemis, semitones)
                          .set (utilPitchShiftWindow, windowMs);
        const auto out = patch.render (sine (220, 0.5f, oneSecond)).left();
        const auto settled = lastOf (out, oneSecond / 2);

        // A bad match would dip the level during the crossfade, and a missing crossfade would step.
        EXPECT_NEAR (pitchOf (settled), hz, hz * 0.003) << semitones;
        EXPECT_NEAR (rmsOf (settled), 0.5 / std::numbers::sqrt2, 0.002) << semitones;
        // A sine of amplitude 0.5 moves by at most pi * hz / testRate in a frame. The limit allows
        // 5 % more, so a jump at a splice would exceed it.
        EXPECT_LT (largestStep (settled), 1.05 * std::numbers::pi * hz / testRate) << semitones;
    }
}

TEST (PitchShift, ASpliceWaitsForADrumHitThatItWouldSkip)
{
    // An octave down, the first splice would leave out frames 4800 to 7700 of the input.
    Patch patch = Patch::single (UtilityType::pitchShift).set (utilPitchShiftSemis, -12);

    for (const auto start : { 5000, 6000, 7500 })
    {
        auto in = silence (oneSecond / 2);
        std::fill_n (in.begin() + start, 48, 1.0f);

        const auto out = patch.rate (testRate).render (in).left();
        // At half speed each input frame sounds for two, so the 48 ones add up to 96. A splice
        // that skipped the hit would lose that sum.
        EXPECT_NEAR (std::reduce (out.begin(), out.end()), 96.0f, 1.0f) << start;
    }
}

TEST (PitchShift, StaysInsideItsBufferWhileTransientsHoldEverySpliceBack)
{
    // The left channel has the hits. The right is a ramp, and so tells how far back the shifter reads.
    constexpr float step = 1.0f / (1 << 20);
    const auto window = PitchShifter::Window::make (60, testRate);

    for (const auto ratio : { 16.0f, 1.0f / 16.0f })
    {
        Arena arena;
        PitchShifter shifter (arena, testRate);
        float shortest = oneSecond, longest = 0;

        for (int frame = 0; frame < 2 * oneSecond; ++frame)
        {
            const Stereo in { frame % 1500 < 40 ? 8.0f : 0.0f, step * (float) frame };
            // The right input rises by `step` a frame, so the gap between input and output,
            // divided by `step`, is the delay in frames. The power of two keeps the ramp exact in
            // a float.
            const auto delay = (in.right - shifter.processPitchShifter (in, ratio, 1.0f, window).right) / step;
            shortest = std::min (shortest, delay);
            longest = std::max (longest, delay);
        }

        EXPECT_GE (shortest, -0.1f) << ratio;
        EXPECT_LE (longest, 16806.1f) << ratio;
        // Reading 16 times too fast uses the delay up, and reading 16 times too slowly stretches
        // it. Without this check the two bounds above could hold merely because the shifter never
        // came near them.
        EXPECT_TRUE (ratio > 1 ? shortest < 100 : longest > 16700) << "never came to the buffer's end at " << ratio;
    }
}

TEST (PitchEnvelope, ShiftsByItsCurveTimesItsRange)
{
    Patch patch = Patch::single (UtilityType::pitchEnvelope).set (utilPitchEnvRange, 24);
    const auto pitch = [&]
    { return pitchOf (lastOf (patch.render (sine (220, 0.5f, oneSecond)).left(), oneSecond / 2)); };

    EXPECT_NEAR (pitch(), 220, 0.01);

    drawLine (patch, CurveKind::pitchEnvCurve, 0.5f, 0.5f);
    // Half of a range of 24 is 12 semitones, one octave above 220 Hz.
    EXPECT_NEAR (pitch(), 440, 1.5);

    patch.set (utilPitchEnvMix, 0);
    EXPECT_NEAR (pitch(), 220, 0.01);
}

TEST (PitchEnvelope, StopsAtFourOctavesAndRecoversFromADamagedCurve)
{
    Patch patch = Patch::single (UtilityType::pitchEnvelope).set (utilPitchEnvRange, 12).set (utilPitchEnvSmooth, 0);
    const auto pitchAt = [&] (float curveValue)
    {
        drawLine (patch, CurveKind::pitchEnvCurve, curveValue, curveValue);
        return pitchOf (lastOf (patch.render (sine (1600, 0.5f, oneSecond)).left(), oneSecond / 2));
    };

    // The curve asks for -12000 semitones. Four octaves down is a factor of 16, and 1600 / 16 is
    // 100 Hz.
    EXPECT_NEAR (pitchAt (-1000), 100, 1);
    // Four octaves up would be 25600 Hz, beyond half the sample rate, so the pitch is not checked.
    // This render is here for the state that it leaves to the next one.
    pitchAt (1000);
    EXPECT_NEAR (pitchAt (1), 3200, 30);
}

TEST (PitchEnvelope, GlidesToItsCurveBySmooth)
{
    // The slope of a ramp that is read at another speed is the pitch ratio. No splice is due this early.
    constexpr float step = 1.0f / 4096;
    Patch patch = Patch::single (UtilityType::pitchEnvelope).set (utilPitchEnvRange, 12).set (utilPitchEnvSmooth, 50);
    drawLine (patch, CurveKind::pitchEnvCurve, -1, -1);

    const auto out = patch.render (ramp (step, 961)).left();
    // Frame 960 is 20 ms in, the time constant that a smoothing of 50 gives. The glide has then
    // covered 63 % of an octave down, a ratio of about 0.645.
    EXPECT_NEAR ((out[960] - out[958]) / (2 * step), std::exp2 (-oneTimeConstant), 1e-3);
}

TEST (PitchEnvelope, LoopsOrPlaysOnceForEachNote)
{
    Patch patch = Patch::single (UtilityType::pitchEnvelope).set (utilPitchEnvLength, 400);
    const auto phaseAfter = [&] (int milliseconds)
    {
        patch.render (silence (48 * milliseconds));
        return displayOf (patch).envPhase.load();
    };

    patch.noteOn (100);
    // 500 ms are one and a quarter lengths of 400 ms. The note at frame 100 must not restart the
    // loop: counted from there, the phase would be about 0.245, outside the tolerance.
    EXPECT_NEAR (phaseAfter (500), 0.25f, 1e-4f);

    patch.set (utilPitchEnvTrigger, true);
    // In trigger mode the phase stops at 1 instead of wrapping, until the next note starts it from
    // 0.
    EXPECT_EQ (phaseAfter (500), 1.0f);

    patch.noteOn (0);
    EXPECT_NEAR (phaseAfter (200), 0.5f, 1e-4f);
}

TEST (Detuner, FansItsVoicesOutInPitchAndPlace)
{
    // Twelve cycles fit between a voice's two taps, so that they are in phase.
    constexpr double hz = 12 * testRate / 2401;
    const auto in = sine (hz, 0.5f, 2 * oneSecond);

    for (const auto spread : { 5, 50 })
    {
        Patch patch = Patch::single (UtilityType::detuner).set (utilDetunerVoices, 2).set (utilDetunerSpread, spread);
        const auto out = patch.set (utilDetunerWidth, 100).render (in);
        const auto cents = [&] (const std::vector<float>& channel)
        { return 1200 * std::log2 (pitchOf (lastOf (channel, oneSecond)) / hz); };

        // Two voices share the spread evenly around the input's pitch, so 50 cents become -25 on
        // the left and +25 on the right at full width. Each has a gain of 1 / sqrt (2).
        EXPECT_NEAR (cents (out.left()), -spread / 2.0, 0.02);
        EXPECT_NEAR (cents (out.right()), spread / 2.0, 0.02);
        EXPECT_NEAR (peakOf (out.left()), 0.5 / std::numbers::sqrt2, 1e-3);
    }
}

TEST (Detuner, PassesOneVoiceThroughAndDoesNotDelayAMiddleVoice)
{
    const Audio in { impulse (10), silence (10) };
    Patch patch = Patch::single (UtilityType::detuner);

    EXPECT_EQ (patch.set (utilDetunerVoices, 1).render (in).left(), in.left());
    // Only the left input has the impulse, yet the right output has it in frame 0: the middle
    // voice reaches both sides at once, with the gain of 1 / sqrt (3) that three voices get.
    EXPECT_FLOAT_EQ (patch.set (utilDetunerVoices, 3).render (in).right()[0], 0.5f / std::sqrt (3.0f));
}

TEST (SubGenerator, AddsASineAtTheNoteWhileItIsHeld)
{
    Patch patch = Patch::single (UtilityType::subGenerator).set (utilSubGenMovement, 0).set (utilSubGenRelease, 10);
    EXPECT_EQ (peakOf (patch.render (silence (4800)).left()), 0.0f);

    const auto first = patch.noteOn (0, 33).render (silence (oneSecond / 2)).right();
    EXPECT_NEAR (pitchOf (lastOf (first, 12000)), 55, 1e-3);
    EXPECT_NEAR (peakOf (first), fromDb (-6), 1e-4);

    // Once the release is over, the input passes through exactly, with nothing of the sub left in
    // it.
    EXPECT_EQ (patch.noteOff (0, 33).settle (0.25f), 0.25f);
    // An identical second render means that a new note restarts both the wave and its envelope.
    EXPECT_EQ (patch.noteOn (0, 33).render (silence (oneSecond / 2)).right(), first);

    patch.set (utilSubGenTune, 100).set (utilSubGenSustain, 50).noteOn (0, 127);
    const auto high = patch.render (silence (4800)).left();
    // Note 127 would be about 12.5 kHz, but the pitch is held to 500 Hz. The 100 cents of tune
    // come on top of that bound, which gives about 529.7 Hz.
    EXPECT_NEAR (pitchOf (high), 500 * std::exp2 (1.0 / 12), 0.01);
    EXPECT_NEAR (peakOf (lastOf (high, 480)), 0.5 * fromDb (-6), 1e-3);
}

TEST (SubGenerator, MovementBendsTheWaveAndNeverClicks)
{
    constexpr int rate = 8000;
    Patch patch =
        Patch::single (UtilityType::subGenerator).set (utilSubGenMovement, 100).set (utilSubGenLevel, 0).rate (rate);

    patch.noteOn (0, 21).render (steady (0.01f, 1));
    EXPECT_NEAR (displayOf (patch).shapeAmount, 0.55 * std::sin (1.1) * 0.045, 1e-6);

    // Long enough for the slow drift to come round. The bend makes the wave up to 28 % steeper than a sine.
    EXPECT_LT (largestStep (patch.render (steady (0.01f, 16 * rate)).left()), 1.3 * 2 * std::numbers::pi * 27.5 / rate);
}

TEST (FundamentalBooster, BoostsItsNoteInEveryPass)
{
    // The booster's note 33 is 110 Hz, an octave above what the same number means to the sub
    // generator.
    constexpr int a2 = 33;
    Patch patch = Patch::single (UtilityType::fundamentalBooster).set (utilFundNote, a2).set (utilFundWidth, 1);

    EXPECT_NEAR (responseDb (patch, 110), 6, 0.05);
    // With a width of one octave the edge lies half an octave away, where the boost in decibels is
    // halved.
    EXPECT_NEAR (responseDb (patch, 110 * std::numbers::sqrt2), 3, 0.05);
    EXPECT_NEAR (responseDb (patch.set (stack, 3), 110), 18, 0.15);
}
} // namespace
} // namespace Thudmesh
