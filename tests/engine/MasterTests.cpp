/*
 * Tests what happens to the sound after the modules: limiter, gain, soft clip, mix, mono, meters,
 * scope rings, capture and the listen filter, as well as how whole blocks are handled. Most tests
 * join input to output directly, so that the expected values follow from the master stage alone.
 * State such as limiter gain, fades and rings lives on from one render to the next, and several
 * tests depend on that; setting the rate makes the next render start from a fresh prepare.
 */
#include "tests/support/Patch.h"

namespace Thudmesh
{
namespace
{
using testing::ElementsAre;
using testing::FloatEq;

Patch wire()
{
    return Patch::transparent().cable (inputNode, outputNode);
}

TEST (Master, LimiterHoldsEachChannelUnderTheCeilingAndRecovers)
{
    // -6 dB is a factor of about 0.501. The right channel at 0.25 stays below it and must come out
    // untouched while the left is being reduced, which shows that the gains are not linked.
    const auto ceiling = std::pow (10.0f, -6.0f / 20);
    Patch patch = wire().set (Global::masterMode, MasterMode::limiter).set (Global::masterCeiling, -6);
    const auto loud = patch.render ({ steady (1.0f, 2000), steady (0.25f, 2000) });

    EXPECT_FLOAT_EQ (peakOf (loud.left()), ceiling);
    EXPECT_NEAR (loud.left().back(), ceiling, 1e-5f);
    EXPECT_EQ (loud.right().back(), 0.25f);

    // One release time later.
    EXPECT_NEAR (patch.settle (0.1f, 2400), 0.1f * (1 - (1 - ceiling) * std::exp (-1.0f)), 1e-5f);
}

TEST (Master, GainSoftClipMixAndMonoComeInThatOrder)
{
    Patch patch =
        wire().set (Global::outputGain, 2).set (Global::masterMode, MasterMode::softClip).set (Global::mix, 75);
    // The dry quarter is the input before the gain. The wet part is 0.5 doubled to 1 and then
    // clipped to 0.762, which makes about 0.696 together. Mono comes last and halves that, as the
    // right channel is silent; summing before the clip would give about 0.41 instead of 0.348.
    const auto left = 0.25f * 0.5f + 0.75f * std::tanh (1.0f);
    const Audio input { { 0.5f }, { 0.0f } };

    EXPECT_FLOAT_EQ (patch.render (input).left()[0], left);
    EXPECT_FLOAT_EQ (patch.set (Global::masterMono, true).render (input).right()[0], left / 2);
}

TEST (Master, MetersAndRingsFollowTheOutputUntilTheNextPrepare)
{
    Patch patch = wire().rate (1000);
    auto& engine = patch.processor.engine;
    patch.render ({ impulse (301, -0.5f), silence (301) });

    // At 1000 Hz the 300 frames after the impulse are one time constant of the meter. The impulse
    // is negative, so the meter has to take magnitudes.
    EXPECT_NEAR (engine.outputPeak[0], 0.5f * std::exp (-1.0f), 1e-5f);
    EXPECT_EQ (engine.outputPeak[1], 0.0f);
    EXPECT_EQ (engine.zoomRing[0].writeIndex, 0);

    engine.scopeZoom = 2;
    const auto input = noise (1.0f, 4096);
    patch.render (input);

    std::vector<float> ring (4096), zoomed (2);
    engine.outputRing[1].copyLatest (ring);
    engine.zoomRing[1].copyLatest (zoomed);
    EXPECT_EQ (ring, input);
    // At zoom 2 the ring takes one value for every 16 frames, so its last two entries are 16
    // frames apart.
    EXPECT_THAT (zoomed, ElementsAre (input[4079], input[4095]));

    // A render of no frames is enough to carry out the prepare. It clears rings and meters but
    // leaves the zoom, which is a setting.
    patch.rate (1000).render (silence (0));
    engine.outputRing[1].copyLatest (ring);
    EXPECT_EQ (peakOf (ring), 0.0f);
    EXPECT_EQ (engine.outputPeak[0], 0.0f);
    EXPECT_EQ (engine.scopeZoom, 2);
}

/** Through a silence long enough for the meters to fall to 0, after which the rings are only moved on. */
TEST (Master, RingsMoveOnThroughALongSilenceAsThroughSound)
{
    Patch patch = wire().rate (1000);
    auto& engine = patch.processor.engine;
    const auto sound = noise (1.0f, 500);
    auto input = sound;
    input.resize (40000);
    // The input is now 40100 frames long, so the last 4096 are 3996 zeros and 100 frames of sound,
    // and the write index must be 40100 % 4096 = 3236. An index that stood still during the
    // silence would put the new sound in the wrong place.
    input.insert (input.end(), sound.begin(), sound.begin() + 100);
    patch.render (input);

    std::vector<float> ring (4096);
    engine.outputRing[0].copyLatest (ring);
    EXPECT_TRUE (std::equal (ring.begin(), ring.end(), input.end() - 4096));
    EXPECT_EQ (engine.outputRing[0].writeIndex, (int) (input.size() % 4096));
    EXPECT_EQ (engine.outputRing[1].writeIndex, (int) (input.size() % 4096));
}

TEST (Master, ListenAndCaptureGoOnThroughARestingSilence)
{
    Patch patch = wire().rate (1000);
    auto& engine = patch.processor.engine;
    patch.render (silence (4000)); // past the reset

    patch.noteOn (0).render (silence (3000));
    EXPECT_EQ (engine.capturedFrames(), 3000);

    // Faded in over the silence, so that band and notch, half each, take half of a step at once.
    engine.listenShape = 0.0f;
    engine.listenEnabled = true;
    patch.render (silence (480));
    // On the first frame of a step the band-pass has let hardly anything through, while the notch
    // passes nearly all of it. Had the fade waited for sound, the output would still be close to
    // 1.
    EXPECT_NEAR (patch.render (steady (1.0f, 1)).left().front(), 0.5f, 1e-4f);
}

TEST (Listen, ShapeRunsFromBandToNotch)
{
    // At 1.1 times the centre, a band-pass of this Q lets 1 / sqrt (1 + (Q (1.1 - 1 / 1.1))^2) through.
    const auto q = 0.7 * std::pow (57.142857, 0.45 / 0.85);
    const auto skirt = 1 / std::hypot (1.0, q * (1.1 - 1 / 1.1));

    Patch patch = wire();
    auto& engine = patch.processor.engine;
    engine.listenEnabled = true;
    engine.listenFreqHz = 1000.0f;

    // At shape 0 band and notch add up to a flat half, so 300 Hz and the centre give the same 0.5.
    for (const auto& [shape, hz, gain] : { std::tuple { 0.6f, 1000.0, 1.0 },
                                           { 0.6f, 1100.0, skirt },
                                           { 0.0f, 300.0, 0.5 },
                                           { 0.0f, 1000.0, 0.5 },
                                           { -1.0f, 1000.0, 0.0 },
                                           { -1.0f, 2000.0, 1.0 } })
    {
        engine.listenShape = shape;
        const auto output = patch.rate (testRate).render (sine (hz, 1.0f, 12000)).right();
        // The first 7200 frames are left to the filter to settle. The last 4800 hold whole cycles
        // of each tested frequency.
        EXPECT_NEAR (amplitudeAt (std::span (output).last (4800), hz), gain, 3e-3) << shape << " at " << hz;
    }
}

TEST (Listen, FadesInAndOutAndOnlyTheHostHearsIt)
{
    Patch patch = wire();
    auto& engine = patch.processor.engine;
    engine.listenShape = 0.0f;
    engine.listenEnabled = true;

    // After one time constant the dry signal still weighs 0.368. The listen filter turns a steady
    // 1 into 0.5, so the sum is about 0.684. Ring and capture, read below, must still hold the
    // plain 1.
    EXPECT_NEAR (patch.noteOn (0).settle (1.0f, 480), 0.5f + 0.5f * std::exp (-1.0f), 1e-4f);
    EXPECT_EQ (engine.outputRing[0][479], 1.0f);

    std::vector<float> left (480), right (480);
    engine.copyCapture (left.data(), right.data(), 480);
    EXPECT_EQ (left.back(), 1.0f);

    engine.listenEnabled = false;
    EXPECT_LT (patch.settle (1.0f, 480), 0.9f);
    // The equality is exact on purpose: after ten more time constants a plain exponential would
    // still be about 5e-6 away from 1, so the fade has to come to a real end.
    EXPECT_EQ (patch.settle (1.0f, 4800), 1.0f);
}

TEST (Block, OneChannelReceivesTheRightOutputAndNoMidiGoesOut)
{
    Patch patch = wire().set (Global::outputGain, 0.5);
    patch.render (silence (0));

    auto buffer = monoBuffer ({ 1.0f, 0.5f });
    juce::MidiBuffer midi;
    // Both events lie outside the block of two frames. The early note still counts from the start
    // of the block, as the capture length of 2 shows.
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, 1.0f), -5);
    midi.addEvent (juce::MidiMessage::noteOff (1, 60), 99);
    patch.processor.processBlock (buffer, midi);

    EXPECT_THAT (std::vector (buffer.getReadPointer (0), buffer.getReadPointer (0) + 2),
                 ElementsAre (FloatEq (0.5f), FloatEq (0.25f)));
    EXPECT_EQ (patch.processor.engine.captureLength, 2);
    EXPECT_TRUE (midi.isEmpty());
}

TEST (Block, ASettingChangedBetweenBlocksByAnyRoadReachesTheNext)
{
    // A row with amount 0 adds nothing, yet the gain is then a modulated value with its base read
    // through the matrix.
    Patch patch = wire().modulate (ModSource::macro1, Global::outputGain, 0);
    const auto& params = patch.processor.params;
    EXPECT_FLOAT_EQ (patch.settle (1.0f, 8), 1.0f);

    const std::tuple<const char*, std::function<void()>, float> roads[] {
        { "edit", [&] { params.set (Global::outputGain, 0.5f); }, 0.5f },
        { "stored", [&] { params.storeRaw (Global::outputGain, 0.25f); }, 0.25f },
        { "exchanged",
          [&]
          {
              // The exchange succeeds only if the value is still the 0.25 that the road before
              // stored, so the order of the roads matters.
              auto expected = 0.25f;
              params.exchangeRaw (Global::outputGain, expected, 0.75f);
          },
          0.75f },
        { "host",
          [&]
          {
              auto& gain = params.object (Global::outputGain);
              gain.setValueNotifyingHost (gain.convertTo0to1 (0.4f));
          },
          0.4f },
    };

    for (const auto& [road, change, expected] : roads)
    {
        change();
        EXPECT_NEAR (patch.settle (1.0f, 8), expected, 1e-6f) << road;
    }

    // Read by the matrix and the sources: the macro at full adds a tenth to the gain's normalised value.
    const auto& gain = params.object (Global::outputGain);
    params.set (Global::macro1, 100);
    params.storeRaw (modRowParam (Global::mod0Amount, 0), 10);
    EXPECT_NEAR (patch.settle (1.0f, 8), gain.convertFrom0to1 (gain.convertTo0to1 (0.4f) + 0.1f), 1e-6f);
}

TEST (Block, RunsBeforeTheFirstPrepareWithoutCapturing)
{
    // An engine that was never prepared has to sound like one prepared at the default rate, so
    // that is where the reference comes from. A note arrives as well, but must not start a
    // capture.
    const auto expected = Patch::standard().rate (defaultSampleRate).render (steady (0.5f, 3)).left();
    const auto engine = std::make_unique<AudioEngine>();
    auto& processor = freshProcessor();
    engine->bindParameters (processor.params);
    engine->setCables (processor.getConnections());

    auto buffer = monoBuffer (steady (0.5f, 3));
    engine->process (buffer, juce::MidiBuffer (juce::MidiMessage::noteOn (1, 60, 1.0f)), nullptr);

    EXPECT_EQ (buffer.getSample (0, 2), expected[2]);
    EXPECT_EQ (engine->capturedFrames(), 0);
}
} // namespace
} // namespace Thudmesh
