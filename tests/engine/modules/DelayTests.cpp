/*
 * Renders one delay-type module at a time and compares the sound with figures worked out by hand:
 * where an impulse returns, how noise is reversed, how far a ramp lags and which frequencies
 * cancel. At the test rate one millisecond is 48 frames, which turns settings into the frame
 * numbers below. A patch keeps its delay lines and sweep phase between renders, so where a test
 * renders twice the order of the calls matters. In the sweeps the left channel follows a sine and
 * the right runs a quarter cycle ahead.
 */
#include "engine/dsp/TempoDivisions.h"
#include "tests/engine/modules/ModuleTesting.h"

namespace Thudmesh
{
namespace
{
using enum Param;

TEST (TempoDivisions, AreMultiplesOfAQuarterNote)
{
    const float at120[] { 2000, 1000, 500, 250, 125, 62.5f, 333.333f, 166.667f, 83.333f, 750, 375, 187.5f, 500 };

    for (int division = 0; const auto expected : at120)
        EXPECT_NEAR (tempoDivisionMs (division++, 120), expected, 1e-3);

    // At a tempo of zero a quarter note lasts 60000 ms, as it would at 1 BPM.
    EXPECT_EQ (tempoDivisionMs (2, 0), 60000.0f);
    // A position before the start of the song wraps upwards, so the phase stays between 0 and 1.
    EXPECT_EQ (tempoDivisionPhase (2, -0.25), 0.75);
}

TEST (Delay, RepeatsWithItsFeedback)
{
    Patch patch =
        Patch::single (UtilityType::delay).set (utilDelayTime, 1).set (utilDelayFeedback, 50).set (utilDelayMix, 25);

    // A mix of 25 keeps 0.75 of the dry impulse; the echo starts at 0.25 and the feedback halves
    // it at each further 48 frames.
    auto expected = impulse (150, 0.75f);
    expected[48] = 0.25f;
    expected[96] = 0.125f;
    expected[144] = 0.0625f;
    EXPECT_EQ (patch.render (impulse (150)).left(), expected);
}

TEST (Delay, FollowsTheTempoAsFarAsItsLineReaches)
{
    // At 60 BPM a dotted sixteenth is 0.375 s, or 18000 frames. A whole note would take 192000, so
    // there the length of the line decides instead.
    for (const auto& [division, frame] :
         { std::pair (TempoDivision::dottedSixteenth, 18000), std::pair (TempoDivision::whole, 120002) })
    {
        Patch patch = Patch::single (UtilityType::delay).set (utilDelaySync, true).set (utilDelayDivision, division);
        EXPECT_EQ (firstSound (patch.set (utilDelayMix, 100).transport (60).render (impulse (frame + 10)).left()),
                   frame);
    }
}

TEST (SampleDelay, ShiftsEachChannelUnlessLinked)
{
    // 500 ms is 24000 frames. The right time stays at its default, so the right impulse moves from
    // frame 0 only when the link makes it follow the left.
    for (const auto link : { false, true })
    {
        Patch patch =
            Patch::single (UtilityType::sampleDelay).set (utilSampleDelayL, 500).set (utilSampleDelayLink, link);
        const auto out = patch.render (impulse (25000));

        EXPECT_EQ (out.left()[24000], 1.0f);
        EXPECT_EQ (firstSound (out.right()), link ? 24000 : 0);
    }
}

TEST (Reverser, PlaysEachWindowBackwardsDuringTheNext)
{
    // 1/32 at 120 BPM; the shortest free window; and 1/1 at 60 BPM, which takes the whole buffer.
    const std::tuple<bool, TempoDivision, double, int> cases[] { { true, TempoDivision::thirtySecond, 120, 3000 },
                                                                 { false, TempoDivision::whole, 120, 960 },
                                                                 { true, TempoDivision::whole, 60, 98408 } };

    for (const auto& [sync, division, bpm, window] : cases)
    {
        const auto in = noise (1.0f, 3 * window);
        // The first window is silent because nothing has been recorded yet, and the third window
        // of the input is not heard within this render.
        auto expected = silence (window);

        for (const auto start : { 0, window })
            std::ranges::reverse_copy (stretch (in, start, window), std::back_inserter (expected));

        Patch patch =
            Patch::single (UtilityType::reverser).set (utilReverserSync, sync).set (utilReverserDivision, division);
        EXPECT_EQ (largestDifference (patch.set (utilReverserWindow, 20).transport (bpm).render (in).right(), expected),
                   0.0f)
            << window;
    }
}

TEST (Reverser, EndsAWindowAtOnceThatHasShrunkBehindIt)
{
    const auto in = noise (1.0f, 5000);
    Patch patch = Patch::single (UtilityType::reverser).set (utilReverserWindow, 20);
    patch.render (in);

    // Free running cuts the window to 960 frames while 5000 have already gone in. The first frame
    // is still silent, then playback runs backwards from the 0.5 just recorded, which stands in
    // the place of in[959].
    const auto out = patch.set (utilReverserSync, false).render (steady (0.5f, 3)).left();
    EXPECT_THAT (out, testing::ElementsAre (0.0f, 0.5f, in[958]));
}

/** How many milliseconds each channel lags at the last of `numFrames`. */
std::pair<double, double> lagMs (Patch& patch, int numFrames)
{
    // On a ramp the difference between input and output, divided by the step, is the delay in
    // frames. This holds only for a fully wet patch without feedback.
    constexpr float step = 1.0f / 65536;
    const auto in = ramp (step, numFrames);
    const auto out = patch.render (in);
    const auto lag = [&] (const std::vector<float>& channel)
    { return (in.back() - channel.back()) / step / testRate * 1000.0; };

    return { lag (out.left()), lag (out.right()) };
}

auto lags (double leftMs, double rightMs)
{
    return testing::Pair (testing::DoubleNear (leftMs, 0.005), testing::DoubleNear (rightMs, 0.005));
}

TEST (Chorus, SweepsAroundTwelveMillisecondsWithTheRightAhead)
{
    Patch patch =
        Patch::single (UtilityType::chorus).set (utilChorusRate, 1).set (utilChorusDepth, 50).set (utilChorusMix, 100);
    // The last frame is a quarter of a 1 Hz cycle in: the left is at its peak, 12 + 4 ms, and the
    // right at the centre. The next call adds another quarter.
    EXPECT_THAT (lagMs (patch, 12001), lags (16, 12));
    EXPECT_THAT (lagMs (patch, 12000), lags (12, 8));
}

TEST (Flanger, SweepsFreelyOrWithTheSongPosition)
{
    Patch patch = Patch::single (UtilityType::flanger)
                      .set (utilFlangerDepth, 100)
                      .set (utilFlangerFeedback, 0)
                      .set (utilFlangerMix, 100);

    // The transport stands still at 2.5 quarter notes, which is half a cycle: the left is at the
    // centre of 1 to 10 ms and the right at the bottom.
    EXPECT_THAT (lagMs (patch.transport (120, 2.5), 1000), lags (5.5, 1));
    // With the transport running, 6000 frames at 120 BPM are a quarter of a beat, so the left
    // reaches the top.
    EXPECT_THAT (lagMs (patch.transport (120, 0, true), 6000), lags (10, 5.5));
    // After rate() the free sweep counts from zero, and 36000 frames at 1 Hz make three quarters
    // of a cycle.
    EXPECT_THAT (lagMs (patch.set (utilFlangerSync, false).set (utilFlangerRate, 1).rate (testRate), 36001),
                 lags (1, 5.5));
}

TEST (Flanger, WithoutDepthIsACombOfOneMillisecond)
{
    const auto out = Patch::single (UtilityType::flanger).set (utilFlangerDepth, 0).render (impulse (100)).left();
    EXPECT_THAT ((std::array { out[0], out[48], out[96] }), testing::ElementsAre (0.5f, 0.5f, 0.25f));
}

TEST (Phaser, NotchesLieAroundTheSweptFrequency)
{
    // Four allpasses with a Q of 0.7 cancel the dry signal where each turns the phase by 135 degrees.
    const auto bandwidth = 1.0 / (0.7 * std::tan (3.0 * std::numbers::pi / 8.0));
    // The positive root of x * x + bandwidth * x = 1, about 0.747: a centre of 500 Hz has its
    // lower notch near 373 Hz.
    const auto notchRatio = (std::sqrt (bandwidth * bandwidth + 4.0) - bandwidth) / 2.0;

    const auto expectCentres = [&] (Patch& patch, double leftHz, double rightHz)
    {
        const auto out = patch.set (utilPhaserDepth, 50).set (utilPhaserFeedback, 0).render (impulse (9600));

        for (const auto& [channel, hz] : { std::pair (out.left(), leftHz), std::pair (out.right(), rightHz) })
        {
            // At the centre each allpass turns by 180 degrees, 720 in all, so wet and dry add up
            // to the full level.
            EXPECT_NEAR (std::abs (spectrumAt (channel, hz)), 1.0, 1e-3) << hz;
            EXPECT_LT (std::abs (spectrumAt (channel, hz * notchRatio)), 0.01) << hz;
        }
    };

    // Phase 0.75 puts the left an octave below 500 Hz. Freezing ignores the song position and
    // holds phase 0, where the right is an octave above.
    expectCentres (Patch::single (UtilityType::phaser).transport (120, 0.75), 250, 500);
    expectCentres (Patch::single (UtilityType::phaser).transport (120, 0.75).set (utilPhaserFreeze, true), 500, 1000);

    Patch stopped = Patch::single (UtilityType::phaser).set (utilPhaserSync, false);
    stopped.render (silence (10000));
    // A rate of zero returns the sweep to phase 0 instead of holding it where the 10000 frames had
    // taken it.
    expectCentres (stopped.set (utilPhaserRate, 0), 500, 1000);
}

TEST (Phaser, FeedbackRaisesThePeaks)
{
    Patch patch = Patch::single (UtilityType::phaser).set (utilPhaserFeedback, 50).set (utilPhaserMix, 100);
    // Allpasses pass 0 Hz unchanged, so the loop settles at 1 / (1 - 0.5) = 2.
    EXPECT_NEAR (responseDb (patch, 0), toDb (2), 0.01);
}
} // namespace
} // namespace Thudmesh
