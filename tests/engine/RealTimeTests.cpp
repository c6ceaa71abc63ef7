/*
 * Checks that the engine sounds the same whatever the block size, instruction set or way of
 * processing, and that audio and message thread share its data without heap calls in a block. The
 * sound tests render one patch in several ways and compare the results, many of them sample for
 * sample. The lifetime and thread tests swap data in through replaceData, which leaves the engine
 * as its owner, and several drive processBlock directly with a HostBlock. Replaced data goes
 * through three steps in order: the setter, a block that takes the new data over, then
 * releaseRetired, which frees the old.
 */
#include "engine/SilenceDetector.h"
#include "tests/engine/EveryTarget.h"
#include "tests/engine/HeapWatch.h"
#include "tests/support/Patch.h"
#include "tests/support/Window.h"

#include <thread>

namespace Thudmesh
{
namespace
{
/** Modulation from every moving source, feedback, and modules that use curves, samples and rings. */
Patch busyPatch()
{
    Patch patch = Patch::standard()
                      .module (0, FilterType::combPlus)
                      .module (1, DistCurveType::waveshape)
                      .module (2, EqMode::full);
    patch.module (3, UtilityType::sample).cable (1, 2).cable (2, 0, 20).cable (2, outputNode).cable (3, outputNode);
    patch.set (Param::filterCutoff, 900).set (Global::lfo1Trigger, LfoTrigger::retrig);
    patch.modulate (ModSource::lfo1, { 0, Param::filterCutoff }, 60)
        .modulate (ModSource::env1, { 1, Param::distDrive }, 80);
    return patch.modulate (ModSource::lfo2, { 2, Param::eqGain1 }, 90)
        .modulate (ModSource::lfo2, Global::outputGain, 20);
}

/** Gives the engine data that it alone keeps alive, and a way to tell when that has been freed. */
std::weak_ptr<const CurveTable> replaceData (AudioEngine& engine, int numCables)
{
    // The shared pointers made here are locals, so once the function returns, the engine holds the
    // last strong reference and the weak pointer expires exactly when the engine lets go.
    SampleSet samples;
    samples[3] = { std::make_shared<juce::AudioBuffer<float>> (monoBuffer (noise (1.0f, 100))), testRate };
    CurveSet curves;
    curves.at (CurveKind::distCurve, 1) = std::make_shared<CurveTable>();

    // The cables are all alike, as their number is what matters: 0 gives an empty list, 300 a list
    // that cannot share storage with a shorter one.
    engine.setCables (std::vector<Connection> ((size_t) numCables, { 3, outputNode, 1.0f }));
    engine.setSamples (samples);
    engine.setCurves (curves);
    return curves.at (CurveKind::distCurve, 1);
}

struct HostBlock
{
    // Reserved up front, so that adding the two events in fill does not have to grow the buffer.
    HostBlock() { midi.ensureSize (256); }

    void fill()
    {
        // With its start and end bytes the message takes 42 bytes, more than a juce::MidiMessage
        // holds inline, so turning it back into a MidiMessage within a block would allocate and be
        // counted.
        const std::array<juce::uint8, 40> systemExclusive {};
        buffer.clear();
        buffer.setSample (0, 0, 0.5f);
        midi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), 3);
        midi.addEvent (juce::MidiMessage::createSysExMessage (systemExclusive.data(), (int) systemExclusive.size()), 5);
    }

    juce::AudioBuffer<float> buffer { 2, 64 };
    juce::MidiBuffer midi;
};

// A block of 3000 holds the whole input and serves as the reference. The other sizes put the notes
// elsewhere: with 37 frames the note at 700 falls at offset 34 of a block, and the last block has
// 3 frames left.
TEST (RealTime, BlockSizeDoesNotChangeTheOutput)
{
    Patch patch = busyPatch();
    const Audio input { noise (0.4f, 3000, 1), noise (0.4f, 3000, 2) };
    const auto renderIn = [&] (int frames)
    { return patch.rate (testRate).blockSize (frames).noteOn (700).noteOff (1500).render (input).right(); };
    const auto expected = renderIn (3000);

    for (const auto frames : { 1, 37, 512 })
        EXPECT_EQ (renderIn (frames), expected) << frames;
}

TEST (RealTime, EveryInstructionSetGivesTheSameSamples)
{
    // Sections that keep their coefficients through a run, and, in the busy patch, sections that move.
    const auto eq = []
    {
        // Gains alternate, 6 at 60 Hz, -6 at 960 Hz, 6 at 1860 Hz and so on, so neighbouring bands
        // work against each other.
        Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);

        for (int band = 0; band < numEqBands; ++band)
            patch.set (eqParam (Param::eqGain1, band), band % 2 == 0 ? 6 : -6)
                .set (eqParam (Param::eqFreq1, band), 60 + 900 * band);

        return patch;
    };
    const auto comb = []
    { return Patch::single (FilterType::combPlus).set (Param::filterCutoff, 150).set (Param::filterRange, 7); };
    const Audio input { noise (0.4f, 3000, 1), noise (0.4f, 3000, 2) };

    for (const auto& makePatch :
         { std::function<Patch()> (eq), std::function<Patch()> (comb), std::function (busyPatch) })
    {
        std::vector<Audio> outputs;
        // The patch is made anew inside the callback, so no target starts from filter or delay
        // state that another has left.
        onEveryTarget ([&] { outputs.push_back (makePatch().rate (testRate).blockSize (100).render (input)); });
        // Guards the comparison below, which silence on all targets would pass.
        ASSERT_GT (rmsOf (outputs.back().left()), 0.01f);

        const auto targets = Simd::availableTargets();

        for (std::size_t i = 0; i < outputs.size(); ++i)
        {
            // Outputs were collected in the order of the targets, so index i names the target that
            // rendered outputs[i]. It is selected again before the comparison with the last
            // target's output.
            Simd::useOnly (targets[i]);
            expectSameSound (outputs[i].left(), outputs.back().left());
            expectSameSound (outputs[i].right(), outputs.back().right());
        }

        // The selection lasts beyond the inner loop; without this call the last target would still
        // be selected when the next patch has its turn.
        Simd::useOnly (0);
    }
}

TEST (RealTime, ModulesWithPortsSoundTheSameByRunsAsFrameByFrame)
{
    // A Band Split feeds the modulators of a Ring Mod and an FM, and the matrix moves all three.
    Patch patch = Patch::transparent()
                      .module (0, UtilityType::bandSplit)
                      .module (1, UtilityType::ringMod)
                      .module (2, UtilityType::fm)
                      .cable (inputNode, 0)
                      .cable (inputNode, 1)
                      .cable (0, 1, 100, 1)
                      .cable (inputNode, 2)
                      .cable (0, 2, 100, 3)
                      .cable (0, outputNode, 100, 2)
                      .cable (1, outputNode)
                      .cable (2, outputNode);
    // lfoParam counts from 0, so index 1 sets the rate of the second LFO, which moves the mix in
    // slot 2, while the first LFO moves slots 0 and 1 in opposite directions.
    patch.set ({ 2, Param::utilFmAmount }, 80)
        .modulate (ModSource::lfo1, { 0, Param::utilMbLowMidFreq }, 70)
        .modulate (ModSource::lfo1, { 1, Param::utilRingModMix }, -60)
        .modulate (ModSource::lfo2, { 2, Param::utilFmMix }, 50)
        .set (Global::lfo1Rate, 40)
        .set (lfoParam (Global::lfo1Rate, 1), 25);

    const Audio input { noise (0.4f, 3000, 1), noise (0.4f, 3000, 2) };
    const auto renderIn = [&] (int frames) { return patch.rate (testRate).blockSize (frames).render (input); };
    // A run cannot be longer than its block, so blocks of 1 force the work frame by frame, while
    // one block of 3000 leaves room for long runs.
    const auto expected = renderIn (3000);
    ASSERT_GT (rmsOf (expected.left()), 0.01f);

    for (const auto frames : { 1, 37 })
    {
        const auto output = renderIn (frames);
        EXPECT_EQ (output.left(), expected.left()) << frames;
        EXPECT_EQ (output.right(), expected.right()) << frames;
    }
}

TEST (RealTime, ModuleSoundsTheSameByRunsAsFrameByFrameAlsoThroughAnOverflow)
{
    const auto eq = []
    {
        Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);

        for (int band = 0; band < numEqBands; ++band)
            patch.set (eqParam (Param::eqGain1, band), 30).set (eqParam (Param::eqFreq1, band), 100 + 900 * band);

        return patch;
    };
    const auto filter = [] (FilterType type)
    { return Patch::single (type).set (Param::filterCutoff, 300).set (Param::filterReso, 100); };

    const std::tuple<const char*, std::function<Patch()>, Param> cases[] {
        { "EQ", eq, Param::eqGain1 },
        { "Comb+", [=] { return filter (FilterType::combPlus); }, Param::filterCutoff },
        { "Flanger-", [=] { return filter (FilterType::flangerMinus); }, Param::filterCutoff },
    };

    for (const auto& [name, makePatch, routed] : cases)
    {
        // A route of amount 0 changes nothing but makes the slot go frame by frame.
        const auto render = [&] (bool isRouted)
        {
            // Made anew for both renders, as the spike would otherwise leave its mark on the
            // second one.
            Patch patch = makePatch();

            if (isRouted)
                patch.modulate (ModSource::lfo1, { 0, routed }, 0);

            auto input = noise (0.5f, 4000);
            // The largest float overflows to infinity as soon as a boosted band or a resonance
            // amplifies it. A recursive filter that kept that infinity would give NaN from then
            // on.
            input[1000] = std::numeric_limits<float>::max();
            return patch.render ({ input, input }).left();
        };

        const auto byRuns = render (false);
        // Finite output alone could also come from a module that has fallen silent, so the last
        // 500 frames, 2500 after the spike, must carry sound again. The routed render is covered
        // by the comparison with this one.
        EXPECT_THAT (byRuns, testing::Each (testing::Truly ([] (float y) { return std::isfinite (y); }))) << name;
        EXPECT_GT (rmsOf (std::span (byRuns).last (500)), 0.01f) << name;
        SCOPED_TRACE (name);
        expectSameSound (byRuns, render (true));
    }
}

TEST (RealTime, SweepSyncedToAStoppedSongSoundsTheSameByRunsAsFrameByFrame)
{
    // A stopped song holds the sweep, which a run then works out once, while the route moves the depth.
    const std::pair<UtilityType, Param> cases[] {
        { UtilityType::phaser, Param::utilPhaserDepth },
        { UtilityType::flanger, Param::utilFlangerDepth },
    };

    for (const auto& [type, depth] : cases)
    {
        Patch patch = Patch::single (type).modulate (ModSource::lfo1, { 0, depth }, 60).set (Global::lfo1Rate, 40);
        const auto renderIn = [&] (int frames)
        { return patch.rate (testRate).transport (120, 2.3).blockSize (frames).render (noise (0.4f, 3000)).left(); };
        // Blocks of 1 are the frame-by-frame reference here; blocks of 512 give five long
        // stretches and one of 440 frames.
        const auto expected = renderIn (1);

        EXPECT_GT (rmsOf (expected), 0.01f);
        EXPECT_EQ (renderIn (512), expected) << (int) type;
    }
}

TEST (RealTime, SilentFeedbackCableDoesNotChangeTheOutput)
{
    // With feedback the slots go frame by frame, without it run by run.
    Patch patch = Patch::standard().module (2, UtilityType::flanger).set ({ 2, Param::utilFlangerSync }, true);
    patch.cable (1, 2)
        .cable (2, outputNode)
        .modulate (ModSource::lfo1, { 0, Param::filterCutoff }, -90)
        .blockSize (100);
    // Both plays use the same patch, so they can only match if the second hears nothing that the
    // first left in delay lines or LFOs.
    const auto play = [&]
    { return patch.rate (testRate).transport (140, 1.3, true).render (noise (0.4f, 3000)).left(); };
    const auto expected = play();

    // Closes a loop from slot 2 back to slot 0 at amount 0: it adds no signal, but the engine can
    // no longer finish one slot's run before it starts the next.
    patch.cable (2, 0, 0);
    EXPECT_EQ (play(), expected);
}

TEST (RealTime, CountersStopOrWrapInsteadOfOverflowing)
{
    // A detector that is left unchanged by one more silent frame can stay silent for ever.
    SilenceDetector detector (100);
    const Stereo silent[1] {};

    // Built with 100, the detector reports at the 300th silent frame, index 299, and not before.
    for (int frame = 0; frame < 300; ++frame)
        EXPECT_EQ (detector.elapsesWithin (silent), frame == 299);

    const auto elapsed = detector;
    // The report comes once. As the state also equals the copy taken before this call, one more
    // silent frame leads back to the same state, so no length of silence can overflow the count.
    EXPECT_FALSE (detector.elapsesWithin (silent));
    EXPECT_EQ (detector, elapsed);

    // The history's counter wraps a hundred times, at every place in a block, and the zoom's starts beyond its period.
    Patch patch = Patch::transparent().blockSize (37);
    auto& engine = patch.processor.engine;
    engine.scopeZoom = 4;
    // These 128 frames run at zoom 4 and leave the zoom's counter at a value that zoom 1 would not
    // reach by itself.
    patch.render (silence (128));
    engine.scopeZoom = 1;
    // One more note on has to wrap to the minimum. A plain signed increment at this value would be
    // undefined behaviour.
    engine.noteOnCount = std::numeric_limits<int>::max();
    patch.noteOn (0).render (silence (6400));

    // An entry for 64 frames gives (128 + 6400) / 64 = 102. The zoom ring gets an entry for 4
    // frames at zoom 1, so 6400 / 4 = 1600, and none from the frames at zoom 4.
    EXPECT_EQ (engine.modHistory[0].writeIndex, 102);
    EXPECT_EQ (engine.zoomRing[0].writeIndex, 1600);
    EXPECT_EQ (engine.noteOnCount, std::numeric_limits<int>::min());
}

TEST (RealTime, BlockNeitherAllocatesNorFrees)
{
    // One allocation and one free make 2. Without this probe, a count of 0 further down could just
    // mean that nothing is being watched.
    const auto probe = countHeapCalls ([] { juce::MemoryBlock (100).reset(); });

    if (! probe)
        GTEST_SKIP() << "The heap cannot be watched on this system.";

    ASSERT_EQ (probe, 2);

    Patch patch = busyPatch();
    auto& processor = patch.processor;
    // Rendering no frames gets the set-up done before anything is counted.
    patch.render (silence (0));
    HostBlock block;

    for (int round = 0; round < numChoices<FilterType>; ++round)
    {
        // Replaced right before the block, so that taking over the new data and parting with the
        // old both fall within the counted call. Round 3, for example, brings 300 cables, a new
        // sample and a new curve.
        replaceData (processor.engine, 100 * round);
        patch.module (0, FilterType (round)).module (10 + round, DistCurveType (round)).set (Param::stack, round);
        block.fill();
        EXPECT_EQ (countHeapCalls ([&] { processor.processBlock (block.buffer, block.midi); }), 0) << round;
    }
}

TEST (RealTime, AReverbThatTheAudioThreadSetsSoundsOnceTheMessageThreadHasBuiltIt)
{
    const auto probe = countHeapCalls ([] { juce::MemoryBlock (100).reset(); });
    Patch patch = Patch::single (UtilityType::gain);
    patch.render (silence (0));

    // As a host's automation would, while audio runs.
    std::jthread ([&] { patch.module (0, UtilityType::reverb); }).join();
    HostBlock block;
    block.fill();

    if (probe)
        EXPECT_EQ (countHeapCalls ([&] { patch.processor.processBlock (block.buffer, block.midi); }), 0);

    const auto tailOf = [&]
    {
        // The first 100 frames are left out because the impulse itself passes there; what remains
        // is the reverb's tail.
        const auto out = patch.render (impulse (4800)).left();
        return rmsOf (std::span (out).subspan (100));
    };
    // The message loop has not run since the change, so no reverb can have been built yet and the
    // tail is exactly zero.
    EXPECT_EQ (tailOf(), 0.0f);

    EXPECT_TRUE (pumpUntil ([&] { return tailOf() > 1e-4f; }, 5000));
}

TEST (RealTime, ReplacedDataIsFreedByTheMessageThreadOnceItIsOutOfUse)
{
    Patch patch = busyPatch();
    auto& engine = patch.processor.engine;
    const auto first = replaceData (engine, 1);
    // One frame is enough for the audio side to take over the first set.
    patch.render (silence (1));

    const auto second = replaceData (engine, 1);
    // The second set is waiting, but no block has run since, so the first is still in use and must
    // survive this call.
    engine.releaseRetired();
    EXPECT_FALSE (first.expired());

    // This block switches to the second set. The first is now out of use, yet still alive, because
    // the block itself must not free it.
    patch.render (silence (1));
    EXPECT_FALSE (first.expired());

    engine.releaseRetired();
    EXPECT_TRUE (first.expired());
    EXPECT_FALSE (second.expired());
}

// Most telling under the thread and address sanitizers.
TEST (RealTime, EditorReadsAndEditsWhileAudioRuns)
{
    Patch patch = busyPatch();
    auto& engine = patch.processor.engine;
    patch.render (silence (0));

    std::atomic<int> numBlocks { 0 };
    // Declared after the patch and the counter, so it is destroyed before them: its destructor
    // requests a stop and joins, also when a failed ASSERT leaves the test early.
    std::jthread audio (
        [&] (std::stop_token stop)
        {
            for (HostBlock block; ! stop.stop_requested(); ++numBlocks)
            {
                block.fill();
                patch.processor.processBlock (block.buffer, block.midi);
            }
        });

    std::vector<float> left (AnalysisRing::size), right (AnalysisRing::size);

    // Goes on until both sides have done 200 rounds, so a slow start of the audio thread cannot
    // let the edits finish without any overlap.
    for (int round = 0; round < 200 || numBlocks < 200; ++round)
    {
        replaceData (engine, round % 50);
        engine.releaseRetired();
        engine.resetRequested = true;
        engine.listenEnabled = round % 2 == 0;
        engine.scopeZoom = round % 5;

        engine.outputRing[0].copyLatest (left);
        engine.slotDisplay (2).eqAnalysisRings.output[1].copyLatest (right);
        // Writes into the same vectors as the ring copies above, so the peak check below covers
        // what both have left in them.
        ASSERT_LE (engine.copyCapture (left.data(), right.data(), AnalysisRing::size), 64);
        ASSERT_LE (peakOf (left), 1.0f);
        ASSERT_LE (std::abs (engine.masterModOffset), 0.11f);
    }
}
} // namespace
} // namespace Thudmesh
