/*
 * Tests the modulation matrix and its sources: macros, pad, LFOs and envelopes. Most tests let a
 * source move the output gain while a steady 1 is playing, so that the rendered audio is the
 * source's own curve and can be checked at chosen frames. Others read the engine's offsets and
 * histories directly, or compare a modulated render with one whose setting is fixed. Low sample
 * rates turn times into small frame numbers, and setting the rate again restarts the sources from
 * a known state.
 */
#include "engine/Run.h"
#include "engine/modules/RangeConversion.h"
#include "model/ModDestinations.h"
#include "tests/support/Patch.h"

#include <random>

namespace Thudmesh
{
namespace
{
using testing::Each;

/** Plays a steady 1 at a gain of 1 + the source's value, so the output traces the source frame by frame. */
Patch tracing (ModSource source)
{
    // Half of the gain's range is worth 1, so a source between -1 and 1 moves the gain between 0
    // and 2 and is not cut off at either end.
    return Patch::transparent()
        .cable (inputNode, outputNode)
        .modulate (source, Global::outputGain, 50)
        .set (Global::lfo1Amount, 100);
}

std::vector<float> trace (Patch& patch, int numFrames)
{
    // Only the left channel is read, and taking away the resting gain of 1 leaves the source's
    // value.
    auto values = patch.render (steady (1.0f, numFrames)).left();

    for (auto& value : values)
        value -= 1.0f;

    return values;
}

void expectTrace (const std::vector<float>& values, std::initializer_list<std::pair<size_t, double>> points)
{
    for (const auto& [frame, value] : points)
        EXPECT_NEAR (values[frame], value, 1e-3) << "frame " << frame;
}

TEST (Modulation, MovesAValueByAShareOfItsWayToTheEnd)
{
    const auto input = noise (0.1f, 64);
    const auto fixedAt = [&] (float hz)
    { return Patch::single (FilterType::lowpass).set (Param::filterCutoff, hz).render (input).left(); };

    // The amounts of rows on one destination add up before they are applied: two rows of 25 land
    // where one of 50 does, while one after the other they would cover only 43.75 percent of the
    // way. Two rows of 60 make 120 percent and stop at the end of the range.
    for (const auto& [amount, rows, hz] : { std::tuple { 50.0f, 1, 6174.0f },
                                            { -50.0f, 1, 117.0f },
                                            { -100.0f, 1, 20.0f },
                                            { 25.0f, 2, 6174.0f },
                                            { 60.0f, 2, 20000.0f } })
    {
        const auto expected = fixedAt (hz);
        Patch patch = Patch::single (FilterType::lowpass).set (Param::filterCutoff, 1000).set (Global::macro1, 100);

        for (int row = 0; row < rows; ++row)
            patch.modulate (ModSource::macro1, { 0, Param::filterCutoff }, amount);

        // Equality is exact, so the moved cutoff has to turn into the very same value as the fixed
        // one.
        EXPECT_EQ (patch.render (input).left(), expected) << hz;
    }
}

TEST (Modulation, ConvertsARunAsItsParameterConvertsEachPosition)
{
    // Runs that creep over the middle between two steps, sweep, turn, jump and reach the ends: stretches that keep one
    // step and stretches that cross many.
    std::mt19937 random (7);
    std::uniform_real_distribution<double> unit (0.0, 1.0);
    // The generator has a fixed seed and is shared by the runs, so a failure comes back the same
    // way on the next start.
    const auto makeRun = [&] (int kind)
    {
        std::vector<float> run (maxRunLength);
        auto position = unit (random);
        // Between 1e-7 and 1e-1 per frame: at the slow end a whole run may stay within one step of
        // the parameter, at the fast end it crosses the range in about ten frames.
        const auto speed = std::pow (10.0, -7.0 + 6.0 * unit (random));

        for (std::size_t i = 0; i < run.size(); ++i)
        {
            switch (kind)
            {
                case 0: position += speed; break;
                case 1: position = 0.5 + 0.5 * std::sin (1000.0 * speed * (double) i + position); break;
                case 2: position = unit (random); break;
                // Alternates between both ends and positions as small as 1e-30, where the power
                // function of a skewed range is under the most strain.
                default: position = i % 3 == 0 ? 0.0 : (i % 3 == 1 ? 1.0 : std::pow (10.0, -30.0 * unit (random)));
            }

            // Kind 0 climbs past 1 in a fast run and then stays at the end.
            run[i] = (float) std::clamp (position, 0.0, 1.0);
        }

        return run;
    };

    Patch patch = Patch::transparent();
    std::vector<std::pair<ParamRange, const juce::RangedAudioParameter*>> numbers;

    // Goes through the real destinations, so a new one with a numeric range is tested without a
    // change here. JUCE's own parameter serves as the reference for each range.
    for (const auto& destination : modDestinations)
        if (const auto& spec = specOf (destination.param); spec.type == ParamSpec::Type::number)
            numbers.emplace_back (spec.range, &patch.processor.params.object ({ 0, destination.param }));

    // Ranges of no destination yet: a step other than 1, a skew above 1, a start below 0.
    std::vector<std::unique_ptr<juce::AudioParameterFloat>> others;

    for (const auto range : { ParamRange { 1, 200, 0.1f, 0.4f }, { 0, 100, 1, 2.5f }, { -30, 30, 0.5f, 0.7f } })
    {
        // The vector owns these parameters and the list of pairs only points to them. Growth of
        // the vector moves the pointers, not the parameters, so the addresses stay valid.
        others.push_back (std::make_unique<juce::AudioParameterFloat> (
            "other", "other", juce::NormalisableRange (range.start, range.end, range.step, range.skew), range.start));
        numbers.emplace_back (range, others.back().get());
    }

    for (const auto& [range, parameter] : numbers)
    {
        int numDiffering = 0;
        std::string first;

        // Makes 100 runs of each kind for every range.
        for (int run = 0; run < 400; ++run)
        {
            const auto positions = makeRun (run % 4);
            PerFrame<float> values;
            fromNormalised (range, positions, values);

            // Written as "not equal" through a negation, so a NaN counts as a difference too. The
            // counter goes up only on a mismatch, and only the first one is put into words, which
            // keeps a broken conversion from flooding the log.
            for (std::size_t i = 0; i < positions.size(); ++i)
                if (const auto expected = parameter->convertFrom0to1 (positions[i]);
                    ! (values[i] == expected) && numDiffering++ == 0)
                    first = std::to_string (positions[i]) + " gives " + std::to_string (values[i]) + ", not "
                            + std::to_string (expected);
        }

        EXPECT_EQ (numDiffering, 0) << parameter->getName (100) << ": first " << first;
    }
}

TEST (Modulation, MasterOffsetIsAdded)
{
    Patch patch = tracing (ModSource::macro1).set (Global::outputGain, 0.8).set (Global::macro1, 100);
    // Unlike a module's parameter, the gain moves by a share of its whole range: 0.8 + 1 = 1.8. A
    // share of the remaining way would give 1.4. The negative amount below leads to -0.2, which is
    // held at 0.
    EXPECT_FLOAT_EQ (patch.settle (1.0f, 1), 1.8f);
    EXPECT_FLOAT_EQ (patch.set (Global::mod0Amount, -50).settle (1.0f, 1), 0.0f);
}

TEST (Modulation, EachSteadySourceReachesItsRow)
{
    // The last number is the value that the source has at 40 percent when the row is not bipolar.
    // A macro runs from 0 to 1 and stays at 0.4; the pad runs from -1 to 1, so its 0.4 becomes
    // (0.4 + 1) / 2 = 0.7.
    const std::tuple<ModSource, Global, float> cases[] {
        { ModSource::macro1, macroParam (0), 0.4f }, { ModSource::macro2, macroParam (1), 0.4f },
        { ModSource::macro3, macroParam (2), 0.4f }, { ModSource::macro4, macroParam (3), 0.4f },
        { ModSource::macro5, macroParam (4), 0.4f }, { ModSource::macro6, macroParam (5), 0.4f },
        { ModSource::padX, Global::padX, 0.7f },     { ModSource::padY, Global::padY, 0.7f },
    };

    Patch patch = Patch::transparent().modulate (ModSource::none, { 63, Param::wet }, -50).set (Global::mod0Mix, 50);
    // A reference into the engine, so the checks below see the value left by the latest render.
    // The last module and a negative amount show that neither the index nor the sign gets lost.
    const auto& offset = patch.processor.engine.modOffsets[63][(size_t) modRowOf (Param::wet)];

    for (const auto& [source, parameter, unipolar] : cases)
    {
        patch.set (Global::mod0Src, source).set (parameter, 40).set (Global::mod0Bipolar, true).settle (0, 1);
        // Amount -50 percent and mix 50 percent make a factor of -0.25, and -0.25 * 0.4 = -0.1.
        EXPECT_NEAR (offset, -0.1f, 1e-6f) << nameOf (source);

        patch.set (Global::mod0Bipolar, false).settle (0, 1);
        EXPECT_NEAR (offset, -0.25f * unipolar, 1e-6f) << nameOf (source);
        // Back to 0, so that this source cannot stand in for the next one if the row reads the
        // wrong parameter.
        patch.set (parameter, 0);
    }

    // Once the row points to another module, nothing writes to the old destination any more, so
    // its offset has to be cleared and not left at its last value.
    patch.set (Global::mod0DestModule, destModuleOfSlot (5)).settle (0, 1);
    EXPECT_EQ (offset, 0.0f);
}

TEST (Modulation, ModuleFollowsItsSourceWithinABlock)
{
    // The wet mix of a clipper that turns 0.5 into 1.
    Patch patch =
        Patch::single (DistCurveType::hardClip).set (Param::distBias, 0).set (Param::distMix, 100).set (Param::wet, 50);
    patch.modulate (ModSource::lfo2, { 0, Param::wet }, 100).set (lfoParam (Global::lfo1Shape, 1), LfoShape::square);
    const auto output = patch.rate (800).render (steady (0.5f, 400)).left();

    // Wet and dry are 1 and 0.5, so 0.875 means a wet mix of 75 percent and 0.625 one of 25
    // percent. The square wave flips around frame 200, in the middle of a single render; a value
    // read once per render could not give both.
    EXPECT_FLOAT_EQ (output[198], 0.875f);
    EXPECT_FLOAT_EQ (output[202], 0.625f);
}

TEST (Lfo, HasItsShapes)
{
    Patch patch = tracing (ModSource::lfo1).set (Global::lfo1Rate, 10);
    // Each call starts afresh, and at 8000 Hz a cycle of 10 Hz takes 800 frames, so frame 100 is
    // an eighth of a cycle.
    const auto cycleOf = [&] (LfoShape shape) { return trace (patch.set (Global::lfo1Shape, shape).rate (8000), 800); };

    expectTrace (cycleOf (LfoShape::sine), { { 0, 0 }, { 100, std::sqrt (0.5) }, { 600, -1 } });
    // Until a curve is set, the drawn shape is a sine.
    expectTrace (cycleOf (LfoShape::draw), { { 0, 0 }, { 100, std::sqrt (0.5) }, { 600, -1 } });
    expectTrace (cycleOf (LfoShape::triangle), { { 0, -1 }, { 100, -0.5 }, { 400, 1 }, { 700, -0.5 } });
    // Frames 398 and 402 leave some room around the flip at 400, where rounding of the phase may
    // decide.
    expectTrace (cycleOf (LfoShape::square), { { 0, 1 }, { 398, 1 }, { 402, -1 } });

    CurveTable ramp {};
    // An eighth of a cycle reads entry 16 of 128, and 16 / 128 = 0.125.
    std::ranges::generate (ramp, [i = 0.0f]() mutable { return i++ / 128; });
    patch.processor.setLfoCurve (0, ramp);
    expectTrace (cycleOf (LfoShape::draw), { { 100, 0.125 }, { 700, 0.875 } });

    // The cycle now starts at the top of the sine. Without bipolar, -1 to 1 becomes 0 to 1, and
    // the amount of 50 halves that: 0.5 at the start, 0.25 at the middle and 0 at the bottom.
    patch.set (Global::lfo1Phase, 90).set (Global::lfo1Amount, 50).set (Global::mod0Bipolar, false);
    expectTrace (cycleOf (LfoShape::sine), { { 0, 0.5 }, { 200, 0.25 }, { 400, 0 } });
}

TEST (Lfo, RandomHoldsOneValueForEachCycleAndRepeatsAfterAPrepare)
{
    Patch patch = tracing (ModSource::lfo1).set (Global::lfo1Rate, 20).set (Global::lfo1Shape, LfoShape::random);
    auto values = trace (patch.rate (2000), 5050);
    EXPECT_EQ (trace (patch.rate (2000), 5050), values);

    // Collapses each run of equal neighbours into one value. A cycle takes 100 frames, so 5050
    // frames touch 51 cycles, and a value that changed within a cycle would make the count larger.
    values.erase (std::unique (values.begin(), values.end()), values.end());
    EXPECT_EQ (values.size(), 51u);
    EXPECT_LT (std::ranges::min (values), -0.7f);
    EXPECT_GT (std::ranges::max (values), 0.7f);
}

TEST (Lfo, SyncFollowsTheHostTempo)
{
    Patch patch =
        tracing (ModSource::lfo1).set (Global::lfo1Sync, true).set (Global::lfo1Division, TempoDivision::dottedEighth);
    // A dotted eighth is three quarters of a beat: at 90 beats per minute 0.5 s or 4000 frames,
    // with the top of the sine at frame 1000.
    expectTrace (trace (patch.transport (90).rate (8000), 4000), { { 1000, 1 }, { 2000, 0 }, { 3000, -1 } });
    // A tempo of 0 is no use as a tempo, so 120 takes its place and the cycle shrinks to 3000
    // frames.
    expectTrace (trace (patch.transport (0).rate (8000), 4000), { { 750, 1 }, { 1500, 0 } });
    EXPECT_EQ (patch.processor.engine.bpm, 120.0);

    // A quarter note at 120, then at 60 from the next block on, with nothing else changed.
    patch.set (Global::lfo1Division, TempoDivision::quarter);
    expectTrace (trace (patch.transport (120).rate (8000), 4000), { { 1000, 1 }, { 3000, -1 } });
    // The rate is not set again, so the LFO goes on from the end of a full cycle. At half the
    // tempo a cycle takes 8000 frames, and frame 1000 is an eighth of it.
    expectTrace (trace (patch.transport (60), 4000), { { 1000, std::sqrt (0.5) }, { 2000, 1 } });
}

TEST (Lfo, NoteOnRestartsItUnlessItIsFree)
{
    Patch patch = tracing (ModSource::lfo1).set (Global::lfo1Rate, 10).set (Global::lfo1Shape, LfoShape::triangle);
    const auto withNote = [&] (LfoTrigger trigger)
    { return trace (patch.set (Global::lfo1Trigger, trigger).rate (8000).noteOn (1000), 2000); };

    // The triangle starts at -1 and takes 800 frames. Left free, it is 200 frames into its second
    // cycle when the note comes and takes no notice of it.
    expectTrace (withNote (LfoTrigger::free), { { 1000, 0 }, { 1200, 1 } });
    expectTrace (withNote (LfoTrigger::retrig), { { 900, -0.5 }, { 1000, -1 }, { 1900, -0.5 } });
    // A one-shot also runs once without a note, rests at 0 after frame 800 and starts again with
    // the note at 1000.
    expectTrace (withNote (LfoTrigger::oneShot), { { 400, 1 }, { 900, 0 }, { 1000, -1 }, { 1400, 1 }, { 1900, 0 } });
}

TEST (Lfo, IsWhereItWouldHaveBeenWhenARowStartsToReadIt)
{
    for (const auto shape : { LfoShape::sine, LfoShape::square, LfoShape::random })
        for (const auto trigger : { LfoTrigger::free, LfoTrigger::oneShot })
        {
            // The two patches differ only in when the row is added. The LFO has to keep its phase,
            // its random value and the end of a one-shot up to date while nobody reads it.
            const auto read = [&] (bool fromTheStart)
            {
                Patch patch = Patch::transparent().cable (inputNode, outputNode).rate (8000);
                patch.set (Global::lfo1Amount, 100).set (Global::lfo1Rate, 3).set (Global::lfo1Phase, 40);
                patch.set (Global::lfo1Shape, shape).set (Global::lfo1Trigger, trigger);

                if (fromTheStart)
                    patch.modulate (ModSource::lfo1, Global::outputGain, 50);

                // A cycle of 3 Hz takes about 2667 frames, so at 4100 the one-shot has finished
                // and the random shape is on its second value.
                patch.render (steady (1.0f, 4100)); // past the end of the first cycle

                if (! fromTheStart)
                    patch.modulate (ModSource::lfo1, Global::outputGain, 50);

                return trace (patch, 6000);
            };

            EXPECT_EQ (read (false), read (true)) << (int) shape << ", " << (int) trigger;
        }
}

TEST (Lfo, TwinsMoveAsOne)
{
    // Rows in opposite directions cancel while the two stay alike, through a one-shot's end and a note too.
    for (const auto trigger : { LfoTrigger::free, LfoTrigger::oneShot })
    {
        Patch patch = Patch::transparent().cable (inputNode, outputNode).rate (8000);

        for (int lfo = 0; lfo < numLfos; ++lfo)
            patch.set (lfoParam (Global::lfo1Trigger, lfo), trigger).set (lfoParam (Global::lfo1Rate, lfo), 5);

        patch.modulate (ModSource::lfo1, Global::outputGain, 40).modulate (ModSource::lfo2, Global::outputGain, -40);
        // A cycle takes 1600 frames, so the one-shot ends, rests, is started again by the note at
        // 5000 and ends once more. The smallest difference between the two LFOs would keep the sum
        // from being exactly 1.
        EXPECT_THAT (patch.noteOn (5000).render (steady (1.0f, 8000)).left(), Each (1.0f)) << (int) trigger;

        std::array<float, 120> first {}, second {};
        patch.processor.engine.modHistory[0].copyLatest (first);
        patch.processor.engine.modHistory[1].copyLatest (second);
        EXPECT_EQ (first, second) << (int) trigger;
    }
}

TEST (Lfo, HistoryIsKeptEvenWhileNoRowUsesIt)
{
    Patch patch = Patch::transparent().set (lfoParam (Global::lfo1Rate, 1), 10).rate (6400);
    patch.render (silence (640));
    std::array<float, 10> cycle {};
    patch.processor.engine.modHistory[1].copyLatest (cycle);

    // 640 frames leave 10 entries, one for every 64 frames. Together they cover a single cycle of
    // the sine, whose RMS is the root of a half.
    EXPECT_EQ (patch.processor.engine.modHistory[1].writeIndex, 10);
    EXPECT_NEAR (rmsOf (cycle), std::sqrt (0.5f), 1e-3f);
}

TEST (Envelope, RunsThroughItsStagesOnNotes)
{
    // One frame is a millisecond. The attack arrives after ln (1000) time constants: 70 frames.
    Patch patch = tracing (ModSource::env2).rate (1000);
    const auto set = [&] (Global field, auto value) { patch.set (envParam (field, 1), value); };
    set (Global::env1TriggerMode, EnvTriggerMode::noteTrigger);
    set (Global::env1Attack, 10);
    set (Global::env1Hold, 49.5);
    set (Global::env1Decay, 20);
    set (Global::env1Sustain, 50);
    set (Global::env1Release, 100);

    const auto e = std::exp (-1.0);
    // The attack starts with the note at 100 and arrives after 70 frames, and the hold of 49.5
    // keeps the level at 1 up to frame 219. Twenty frames later the decay has covered all but 1 /
    // e of its way to 0.5. The note at 600 starts from 0 although the release still stands at
    // 0.18; going on from there would give about 0.70 at frame 609, not 0.63.
    expectTrace (trace (patch.noteOn (100).noteOff (500).noteOn (600), 700), { { 99, 0 },
                                                                               { 109, 1 - e },
                                                                               { 219, 1 },
                                                                               { 239, 0.5 + 0.5 * e },
                                                                               { 499, 0.5 },
                                                                               { 599, 0.5 * e },
                                                                               { 609, 1 - e } });
}

TEST (Envelope, AudioPeakOpensAboveTheThresholdOfTheMonoSum)
{
    Patch patch = tracing (ModSource::env1);
    const auto levelAfter = [&] (float left, float right)
    {
        patch.rate (1000).render ({ steady (left, 2000), steady (right, 2000) });
        // The row's amount of 50 percent halves the source, and the factor of 2 undoes that.
        return 2.0f * patch.processor.engine.masterModOffset;
    };

    // The mono sum is an average: 0.125 on both sides gives 0.125 and does not yet open the
    // envelope, opposite channels cancel to 0, and -0.254 on one side gives a magnitude of 0.127,
    // which does open it.
    EXPECT_EQ (levelAfter (0.125f, 0.125f), 0.0f);
    EXPECT_EQ (levelAfter (1.0f, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ (levelAfter (-0.254f, 0.0f), 0.6f);

    patch.render (silence (2000));
    // Without a new prepare the release has to reach 0 exactly within the 2000 frames, not just
    // come near it.
    EXPECT_EQ (patch.processor.engine.masterModOffset, 0.0f);
}

TEST (Envelope, IsWhereItWouldHaveBeenWhenARowStartsToReadIt)
{
    struct Times
    {
        float attackMs, releaseMs;
    };

    // At its defaults a noise's envelope keeps reaching its peak; slower, it stays between silence and the peak.
    for (const auto [attackMs, releaseMs] : { Times { 5, 150 }, Times { 200, 500 }, Times { 0.1f, 10 } })
    {
        const auto read = [&] (bool fromTheStart)
        {
            // Follows the pattern of the LFO test of the same name. The noises have different
            // seeds for left and right and for before and after, so an envelope that missed the
            // first render would start the second at a different level.
            Patch patch = Patch::transparent().cable (inputNode, outputNode);
            patch.set (Global::env1Attack, attackMs).set (Global::env1Release, releaseMs);

            if (fromTheStart)
                patch.modulate (ModSource::env1, Global::outputGain, 50);

            patch.render ({ noise (0.3f, 5000, 1), noise (0.3f, 5000, 2) });

            if (! fromTheStart)
                patch.modulate (ModSource::env1, Global::outputGain, 50);

            return patch.render ({ noise (0.3f, 3000, 3), noise (0.3f, 3000, 4) }).left();
        };

        const auto later = read (false), fromTheStart = read (true);

        // The two are allowed to differ by rounding, and the assertion stops at the first frame
        // that is off, so a drift does not report thousands of frames.
        for (std::size_t i = 0; i < later.size(); ++i)
            ASSERT_NEAR (later[i], fromTheStart[i], 1e-6f) << attackMs << " ms, frame " << i;
    }
}

TEST (Envelope, LongAttackReachesItsDecay)
{
    Patch patch = tracing (ModSource::env1).set (Global::env1Attack, 800).set (Global::env1Decay, 10);
    // An attack of 800 ms needs ln (1000) times as long to arrive, about 5.5 s. Six seconds leave
    // the decay of 10 ms ample time to settle at 0.6, while an attack that never quite arrived
    // would stay close to 1.
    EXPECT_NEAR (trace (patch, 6 * 48000).back(), 0.6f, 1e-5f);
}
} // namespace
} // namespace Thudmesh
