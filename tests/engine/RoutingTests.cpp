/*
 * Builds small patches of cabled slots, renders short signals through them and checks the output,
 * often to the exact float. Cables lead from the input node through numbered slots to the output
 * node, with an amount in percent and in some cases a port. Renders and settles advance the same
 * patch, so what one call leaves in a loop or a slot reaches the next, and the order of calls
 * within a test matters. Two tests also act on the engine directly between renders.
 */
#include "tests/support/Patch.h"

namespace Thudmesh
{
namespace
{
using testing::Each;
using testing::ElementsAre;

constexpr auto notANumber = std::numeric_limits<float>::quiet_NaN();
constexpr auto infinite = std::numeric_limits<float>::infinity();

TEST (Routing, DefaultPatchSettlesWhereItsArithmeticSays)
{
    // The gain is about 1.71 at 0.1 and 0.99 at 0.5, so no plain change of level can satisfy both
    // lines.
    EXPECT_NEAR (Patch::standard().settle (0.1f), 0.170701f, 2e-6f);
    EXPECT_NEAR (Patch::standard().settle (0.5f), 0.493243f, 2e-6f);
}

TEST (Routing, FeedbackArrivesOneFrameLate)
{
    Patch patch = Patch::transparent()
                      .bypassed ({ 0, 1 })
                      .cable (inputNode, 0)
                      .cable (0, 1)
                      .cable (1, outputNode)
                      .cable (1, 0, 50);
    // Slot 0 adds half of what slot 1 gave a frame earlier, so the impulse returns as 1, 0.5,
    // 0.25.
    EXPECT_THAT (patch.render (impulse (3)).left(), ElementsAre (1.0f, 0.5f, 0.25f));

    Patch selfFed = Patch::single (ModuleType {}).cable (0, 0, 50);
    EXPECT_THAT (selfFed.render (impulse (3)).left(), ElementsAre (1.0f, 0.5f, 0.25f));

    // Also across runs and blocks, and from the frame in which the cable appears.
    const auto input = noise (1.0f, 150);
    // Slot 9 feeds the earlier slot 3, so its frame waits for the next one. The 0.25 rendered
    // before the cable exists must come out first, and 150 frames in blocks of 45 carry the delay
    // over block edges.
    Patch echo = Patch::transparent().cable (inputNode, 9).cable (3, outputNode).blockSize (45);
    echo.render ({ { 0.0f, 0.25f } });
    auto expected = input;
    std::shift_right (expected.begin(), expected.end(), 1);
    expected.front() = 0.25f;
    EXPECT_EQ (echo.cable (9, 3).render (input).left(), expected);
}

TEST (Routing, CablesAddUpByTheirAmountsAndStrayOnesCarryNothing)
{
    Patch patch = Patch::transparent()
                      .cable (inputNode, 0, 50)
                      .cable (inputNode, 1)
                      .cable (0, 2, 50)
                      .cable (1, 2)
                      .cable (2, outputNode);
    // Sources 99 and -7, targets 65 and -1 and port 1000 do not exist. Had the last cable carried
    // slot 1, the left output would be 2.25.
    patch.cable (99, 2)
        .cable (-7, outputNode)
        .cable (inputNode, 65)
        .cable (inputNode, -1)
        .cable (1, outputNode, 100, 1000);

    // On the left, slot 0 gives 0.5 and slot 1 gives 1, so slot 2 sums 0.5 * 0.5 + 1 = 1.25. The
    // right is -0.5 times that.
    const auto output = patch.render ({ steady (1.0f, 1), steady (-0.5f, 1) });
    EXPECT_THAT (output.left(), ElementsAre (1.25f));
    EXPECT_THAT (output.right(), ElementsAre (-0.625f));
}

TEST (Routing, SlotFallsSilentWhenItsLastCableIsPulled)
{
    Patch patch = Patch::single (ModuleType {});
    EXPECT_EQ (patch.settle (1.0f, 1), 1.0f);

    patch.processor.engine.setCables (std::vector<Connection> { { 0, outputNode } });
    EXPECT_EQ (patch.settle (1.0f, 1), 0.0f);

    // Its last frame still reaches an earlier slot, and after that nothing does.
    Patch late = Patch::transparent().cable (inputNode, 5).cable (5, 0).cable (0, outputNode).blockSize (2);
    late.render (steady (1.0f, 2));
    late.processor.engine.setCables (std::vector<Connection> { { 5, 0 }, { 0, outputNode } });
    // Slot 5 lies after slot 0, so the 1 it gave in the previous render arrives in the first frame
    // here. Three frames in blocks of 2 show that it is not repeated in the second block.
    EXPECT_EQ (late.render (steady (1.0f, 3)).left(), impulse (3));
    EXPECT_EQ (late.blockSize (64).render (steady (1.0f, 64)).left(), silence (64));
}

TEST (Routing, WetBlendsAndOnlyARunningSlotIsClamped)
{
    Patch patch = Patch::single (DistCurveType::hardClip).set (Param::distBias, 0).set (Param::distMix, 100);
    // The curve takes 0.5 to 1, so a quarter wet gives 0.75 * 0.5 + 0.25 * 1 = 0.625.
    EXPECT_FLOAT_EQ (patch.set (Param::wet, 25).settle (0.5f, 1), 0.625f);
    EXPECT_EQ (patch.set (Param::wet, 0).settle (0.3f, 1), 0.3f);
    // The limit of 8 holds even with nothing wet, while a bypassed slot hands on the full -20.
    EXPECT_EQ (patch.settle (-20.0f, 1), -8.0f);
    EXPECT_EQ (patch.bypassed ({ 0 }).settle (-20.0f, 1), -20.0f);
}

TEST (Routing, WhatIsNotFiniteCountsAsZero)
{
    // At half mix the unfiltered input is heard too, so a bad sample has to be replaced on that
    // path as well as before the filter, whose state it would spoil for good.
    Patch patch = Patch::single (FilterType::lowpass).set (Global::mix, 50);
    auto input = noise (0.5f, 200);
    input[10] = input[50] = 0.0f;
    const auto expected = patch.render (input).left();

    input[10] = notANumber;
    input[50] = -infinite;
    EXPECT_EQ (patch.rate (testRate).render (input).left(), expected);
}

TEST (Routing, BypassedLoopThatOverflowsStartsAgainFromZero)
{
    // Slot 0 adds its own last frame and that of slot 1, which copies it, so the value doubles
    // each frame: 1024 at frame 10, past the largest float at frame 128. Bypassed slots do not
    // clamp, and the infinity then counts as zero.
    Patch patch =
        Patch::single (ModuleType {}).bypassed ({ 0 }).cable (0, 1).cable (0, 0).cable (1, 0).bypassed ({ 1 });
    const auto output = patch.render (impulse (300)).left();

    EXPECT_EQ (output[10], 1024.0f);
    EXPECT_EQ (output.back(), 0.0f);
    EXPECT_EQ (patch.settle (0.5f, 1), 0.5f);
}

TEST (Routing, BandPortsAreSilentWhileTheSlotIsNotSplitting)
{
    Patch patch =
        Patch::transparent().module (0, UtilityType::bandSplit).cable (inputNode, 0).cable (0, outputNode, 100, 1);
    EXPECT_NEAR (patch.settle (0.5f), 0.5f, 1e-3f);
    EXPECT_THAT (patch.bypassed ({ 0 }).render (steady (0.5f, 4)).left(), Each (0.0f));

    EXPECT_NEAR (patch.set (Param::bypass, false).settle (0.5f), 0.5f, 1e-3f);
    EXPECT_THAT (patch.module (0, FilterType::lowpass).render (steady (0.5f, 4)).left(), Each (0.0f));
}

TEST (Routing, LastCableIntoARingModIsItsModulator)
{
    Patch patch = Patch::single (UtilityType::ringMod).set (Param::utilRingModMix, 100);
    EXPECT_EQ (patch.settle (4.0f, 1), 0.0f);

    // A carrier of 6 and a modulator of 3. The carrier is the dry part, and nothing clamps the product.
    patch.cable (inputNode, 0, 50).cable (inputNode, 0, 75);
    // The cables bring 4, 2 and 3: the last is the modulator, the others add up to the carrier,
    // and 6 * 3 = 18. At 1e30 the product overflows and becomes 0. Half wet gives (6 + 18) / 2 =
    // 12, and bypass sums all three to 9.
    EXPECT_EQ (patch.settle (4.0f, 1), 18.0f);
    EXPECT_EQ (patch.settle (1e30f, 1), 0.0f);
    EXPECT_EQ (patch.set (Param::wet, 50).settle (4.0f, 1), 12.0f);
    EXPECT_EQ (patch.bypassed ({ 0 }).settle (4.0f, 1), 9.0f);
}

TEST (Routing, ResetRequestStopsSamplesButNotTheNoteThatFollowsIt)
{
    Patch patch = Patch::single (UtilityType::sample).set (Param::utilSampleMode, SampleMode::midiTrigger);
    auto& engine = patch.processor.engine;
    engine.setSamples (
        { { { std::make_shared<juce::AudioBuffer<float>> (monoBuffer (steady (0.5f, 1000))), testRate } } });

    // The request is pending when the note arrives, and the note has to survive it.
    engine.resetRequested = true;
    EXPECT_GT (patch.noteOn (0).settle (0.0f, 100), 0.1f);

    // Only 100 of the 1000 sample frames have played, so the silence comes from the reset and not
    // from the sample's end.
    engine.resetRequested = true;
    EXPECT_EQ (patch.settle (0.0f, 100), 0.0f);
}

TEST (Routing, ThreeSecondsOfSilenceResetEverySlotOnce)
{
    // A loop at 100 % holds its value for ever, and an input below the threshold still charges it.
    constexpr int limit = 3 * 8000;
    constexpr float whisper = 0x1p-21f;

    // Also in the very frame in which the silence elapses, which the reset must not take away.
    for (const auto whisperAt : { limit + 1, limit })
    {
        Patch patch = Patch::single (ModuleType {}).cable (0, 0).rate (8000);

        for (int stretch = 0; stretch < 2; ++stretch)
        {
            auto input = impulse (3 * limit);
            input[(std::size_t) whisperAt] = whisper;
            const auto output = patch.render (input).left();

            // Frame 0 holds the impulse, so frame 24000 is the 24000th silent one and the reset
            // falls there, before that frame's input is added. The whisper then stays to the end
            // although three more seconds pass, which shows that there is no second reset. The
            // next impulse arms it again.
            EXPECT_NEAR (output[limit - 1], 1.0f, 1e-5f) << whisperAt;
            EXPECT_EQ (output[limit], whisperAt == limit ? whisper : 0.0f) << whisperAt;
            EXPECT_EQ (output.back(), whisper) << whisperAt;
        }
    }
}

TEST (Routing, ASlotAtRestFollowsASettingThatGivesItAClock)
{
    constexpr int rate = 16000, pastTheReset = 4 * rate, afterTheSwitch = 333;
    const struct
    {
        ModuleType resting;
        Param setting;
        int clocked;
    } switches[] {
        { { ModuleKind::filter, (int) FilterType::lowpass }, Param::filterType, (int) FilterType::am },
        { { ModuleKind::distortion, (int) DistCurveType::softClip }, Param::distCurve, (int) DistCurveType::decimator },
    };

    // The clock runs from the switch on, in silence too: a slot that went on resting would start it with the sound.
    const auto play = [&] (const auto& change, int switchAt)
    {
        Patch patch = Patch::single (change.resting).rate (rate).set (Param::filterCutoff, 1000);
        patch.render (silence (switchAt));
        // Both plays hear 64333 silent frames before the noise, so only the moment of the switch
        // can make them differ.
        patch.set (change.setting, change.clocked).render (silence (pastTheReset + afterTheSwitch - switchAt));
        return patch.render (noise (0.5f, 256)).left();
    };

    for (const auto& change : switches)
        EXPECT_NE (play (change, pastTheReset), play (change, pastTheReset + afterTheSwitch)) << change.clocked;
}

} // namespace
} // namespace Thudmesh
