/*
 * Tests the two reverb utilities and RoomReverbs, which holds the framework's reverb objects for
 * the slots that need them. Hall and Plate are compared with a juce::Reverb run alongside. Spring
 * and the advanced reverb have no such reference, so their gain, echo times and decay are checked
 * against figures worked out from their loops. Many checks render one patch several times in a
 * row, so a tail or fade left by one call is the starting point of the next.
 */
#include "engine/RoomReverbs.h"
#include "tests/engine/modules/ModuleTesting.h"

namespace Thudmesh
{
namespace
{
using enum Param;

TEST (Reverb, HallAndPlateAreTheFrameworksReverbAtTheirSettings)
{
    const std::pair<ReverbMode, juce::Reverb::Parameters> cases[] {
        { ReverbMode::hall, { .roomSize = 0.8f, .damping = 0.1f, .wetLevel = 0.6f, .dryLevel = 0.4f } },
        { ReverbMode::plate, { .roomSize = 0.61f, .damping = 0.4f, .wetLevel = 0.6f, .dryLevel = 0.4f } },
    };

    for (const auto& [mode, parameters] : cases)
    {
        Audio expected { noise (0.3f, 9600, 1), noise (0.3f, 9600, 2) };
        Patch patch = Patch::single (UtilityType::reverb).set (utilReverbMode, mode);
        // Must run before the reference reverb, which processes `expected` in place and so
        // overwrites the input. Both modes get the same three settings; Plate turns them into a
        // smaller room with more damping.
        const auto out =
            patch.set (utilReverbSize, 80).set (utilReverbDamp, 10).set (utilReverbMix, 60).render (expected);

        juce::Reverb reverb;
        reverb.setSampleRate (testRate);
        reverb.setParameters (parameters);
        reverb.processStereo (expected.channels[0].data(), expected.channels[1].data(), expected.size());

        EXPECT_LT (largestDifference (out.right(), expected.right()), 1e-5f) << nameOf (mode);
    }
}

TEST (Reverb, KeepsItsRateWhenPreparedWithoutOne)
{
    Patch patch = Patch::single (UtilityType::reverb);
    const auto expected = patch.render (impulse (4800)).left();

    for (const auto rate : { 0.0, -1.0 })
        EXPECT_EQ (patch.rate (rate).render (impulse (4800)).left(), expected);
}

TEST (Reverb, OnlyASlotThatHoldsOneKeepsTheFrameworksReverb)
{
    auto& processor = freshProcessor();
    RoomReverbs reverbs;
    setModule (processor, 5, { ModuleKind::utility, (int) UtilityType::reverb });
    reverbs.prepare (&processor.params, testRate);
    EXPECT_NE (reverbs.of (5), nullptr);

    setModule (processor, 7, { ModuleKind::utility, (int) UtilityType::reverb });
    setModule (processor, 8, { ModuleKind::utility, (int) UtilityType::advancedReverb });

    for (const auto slot : { 6, 7, 8 })
        reverbs.provide (processor.params, slot);

    EXPECT_EQ (reverbs.of (6), nullptr);
    EXPECT_NE (reverbs.of (7), nullptr);
    EXPECT_EQ (reverbs.of (8), nullptr);

    // Until the next prepare a slot keeps what it has held.
    setModule (processor, 5, { ModuleKind::utility, (int) UtilityType::gain });
    EXPECT_NE (reverbs.of (5), nullptr);
    // This prepare drops the reverb of slot 5, which now holds a gain, and keeps that of slot 7.
    reverbs.prepare (&processor.params, testRate);
    EXPECT_EQ (reverbs.of (5), nullptr);
    EXPECT_NE (reverbs.of (7), nullptr);
}

TEST (Reverb, SpringDecaysAtEverySizeAndDamping)
{
    Patch patch = Patch::single (UtilityType::reverb).set (utilReverbMode, ReverbMode::spring).set (utilReverbMix, 100);

    for (const auto size : { 0, 25, 50, 75, 100 })
    {
        for (const auto damping : { 0, 50, 100 })
        {
            // Calling rate() prepares the patch again, so that the tail of the previous size and
            // damping does not leak into this one.
            const auto out = patch.set (utilReverbSize, size)
                                 .set (utilReverbDamp, damping)
                                 .rate (testRate)
                                 .render (impulse (oneSecond));
            const auto early = rmsOf (stretch (out.right(), 480, 4800));

            EXPECT_GT (early, 1e-5f) << size << " " << damping;
            // The last 100 ms must be at least 12 dB below the 100 ms that start 10 ms after the
            // impulse. A loop gain of 1 or more would fail here.
            EXPECT_LT (rmsOf (lastOf (out.right(), 4800)), early / 4) << size << " " << damping;
        }
    }
}

TEST (Reverb, SpringHasTheGainOfItsCombInsideItsLoop)
{
    // Size 0 and damping 100: the comb feeds back 0.35, and so does the loop around it.
    Patch patch = Patch::single (UtilityType::reverb).set (utilReverbMode, ReverbMode::spring);
    patch.set (utilReverbSize, 0).set (utilReverbDamp, 100).set (utilReverbMix, 50);
    // For a steady input the wet signal y obeys y = (x + 0.35 y) / (1 - 0.35), which gives x /
    // 0.3. Half of 0.1 dry and half of 0.333 wet make about 0.217. A comb in series with the loop
    // would give less.
    EXPECT_NEAR (patch.settle (0.1f), 0.05 + 0.05 / (1 - 0.35 - 0.35), 1e-4);
}

TEST (Reverb, AModeChangeFadesInFromTheDrySignal)
{
    // Hall and Plate pass twice the input at mix 0, which makes the fade plain to see.
    Patch patch = Patch::single (UtilityType::reverb).set (utilReverbMix, 0);
    EXPECT_FLOAT_EQ (patch.settle (0.25f), 0.5f);
    // 240 frames bring the output halfway from the dry 0.25 to 0.5, so the fade lasts 480 frames.
    EXPECT_FLOAT_EQ (patch.set (utilReverbMode, ReverbMode::plate).settle (0.25f, 240), 0.375f);
    // The second change interrupts that fade and starts again from the dry signal: 120 of 480
    // frames is a quarter of the way. The 360 frames of the next call complete it.
    EXPECT_FLOAT_EQ (patch.set (utilReverbMode, ReverbMode::hall).settle (0.25f, 120), 0.3125f);
    EXPECT_FLOAT_EQ (patch.settle (0.25f, 360), 0.5f);
}

TEST (Reverbs, LoseTheirTailToAModeChangeOrATriggeredNote)
{
    struct Case
    {
        UtilityType type;
        Param modeParam, trigger;
        // Mode 1 serves as the other mode below, so no row may use 1 here, or the change would be
        // none.
        int mode;
    };

    const Case cases[] { { UtilityType::reverb, utilReverbMode, utilReverbTrigger, (int) ReverbMode::hall },
                         { UtilityType::reverb, utilReverbMode, utilReverbTrigger, (int) ReverbMode::spring },
                         { UtilityType::advancedReverb, utilAdvReverbMode, utilAdvReverbTrigger,
                           (int) AdvReverbMode::hall } };

    for (const auto& [type, modeParam, trigger, mode] : cases)
    {
        SCOPED_TRACE (testing::Message() << nameOf (type) << " " << mode);
        Patch patch = Patch::single (type).set (modeParam, mode);
        const auto excite = [&] (int numFrames) { patch.render (noise (0.5f, numFrames)); };
        const auto tail = [&] { return peakOf (patch.render (silence (4800)).left()); };

        excite (9600);
        patch.noteOn (0);
        // While the trigger is off, a note leaves the tail alone.
        EXPECT_GT (tail(), 0.01f);

        patch.set (trigger, true).noteOn (0);
        EXPECT_LT (tail(), 1e-6f);

        excite (9600);
        patch.set (modeParam, 1);
        EXPECT_LT (tail(), 1e-6f);

        // A change during the fade leaves what has come in since the one before.
        patch.set (modeParam, mode);
        // Kept shorter than the fade, so that the next change falls inside it. With a longer
        // excitation that change would clear the tail and the last check would fail.
        excite (400);
        patch.set (modeParam, 1).render (silence (1));
        patch.set (modeParam, mode);
        EXPECT_GT (tail(), 0.001f);
    }
}

// Gives the wet signal alone, from lines that do not drift, so that echo times are exact to the
// frame.
Patch advancedTail()
{
    return Patch::single (UtilityType::advancedReverb).set (utilAdvReverbMix, 100).set (utilAdvReverbDepth, 0);
}

TEST (AdvancedReverb, FirstEchoesComeAfterThePreDelayAndTheLines)
{
    const std::tuple<AdvReverbMode, int, int, double, double> cases[] { { AdvReverbMode::chamber, 0, 0, 14.5, 15.5 },
                                                                        { AdvReverbMode::room, 100, 0, 86, 94 },
                                                                        { AdvReverbMode::hall, 0, 250, 285.5, 289.5 },
                                                                        { AdvReverbMode::space, 100, 0, 226, 254 } };

    for (const auto& [mode, size, preDelayMs, leftMs, rightMs] : cases)
    {
        Patch patch = advancedTail()
                          .set (utilAdvReverbMode, mode)
                          .set (utilAdvReverbSize, size)
                          .set (utilAdvReverbPreDelay, preDelayMs);
        const auto out = patch.render (impulse (15000));
        // A pre-delay of 0 still costs one frame. Chamber at size 0 thus first sounds on the left
        // at 14.5 * 48 + 1 = 697, while Hall with 250 ms comes at exactly 285.5 * 48 = 13704.
        const auto leastDelay = preDelayMs == 0 ? 1 : 0;

        EXPECT_EQ (firstSound (out.left()), leftMs * 48 + leastDelay) << nameOf (mode);
        EXPECT_EQ (firstSound (out.right()), rightMs * 48 + leastDelay) << nameOf (mode);
    }

    // The right line's drift starts at its lowest, 6 ms short.
    Patch drifting = advancedTail().set (utilAdvReverbMode, AdvReverbMode::chamber).set (utilAdvReverbSize, 0);
    EXPECT_NEAR (firstSound (drifting.set (utilAdvReverbDepth, 100).render (impulse (1000)).right()), 9.5 * 48, 1.0);
}

TEST (AdvancedReverb, DecaysByItsFeedbackInEachTurnOfTheLines)
{
    for (const auto& [decay, feedback] : { std::pair (50, 0.58), std::pair (100, 0.96) })
    {
        Patch patch = advancedTail()
                          .set (utilAdvReverbDecay, decay)
                          .set (utilAdvReverbLowPass, 300)
                          .set (utilAdvReverbHighPass, 20);
        const auto out = patch.render (impulse (oneSecond)).left();

        const auto turns = 500.0 / (1.25 * 39.5); // half a second, over the mean length of Room's lines
        const auto expectedDb = turns * toDb (feedback);
        // Compares two windows of 250 ms that begin half a second apart. That is about 10.1 turns,
        // so a feedback of 0.58, or -4.7 dB a turn, should lose about 48 dB, and 0.96 about 3.6
        // dB.
        EXPECT_NEAR (toDb (rmsOf (stretch (out, 36000, 12000)) / rmsOf (stretch (out, 12000, 12000))), expectedDb, 2.5)
            << decay;
    }
}

TEST (AdvancedReverb, WidthAndToneShapeOnlyTheTail)
{
    const auto wide = advancedTail().render (impulse (9600));
    EXPECT_NE (wide.left(), wide.right());

    const auto narrow = advancedTail().set (utilAdvReverbWidth, 0).render (impulse (9600));
    EXPECT_EQ (narrow.left(), narrow.right());

    const auto open =
        responseDb (advancedTail().set (utilAdvReverbHighPass, 20).set (utilAdvReverbLowPass, 20000), 500);
    // Both cutoffs now lie on the measured frequency, and each takes about 3 dB.
    EXPECT_NEAR (responseDb (advancedTail().set (utilAdvReverbHighPass, 500).set (utilAdvReverbLowPass, 500), 500),
                 open - 6.3, 0.1);
    // In the first frame no echo has come back yet, so 0.75 is the dry share alone. A lowpass at
    // 20 Hz on the dry path would have cut it.
    EXPECT_EQ (advancedTail().set (utilAdvReverbMix, 25).set (utilAdvReverbLowPass, 20).settle (1.0f, 1), 0.75f);
}
} // namespace
} // namespace Thudmesh
