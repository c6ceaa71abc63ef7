/*
 * Plays short WAV files through the sample utility and compares its output frame by frame with the
 * values that the file, trim, pitch and envelopes should give. `playing` writes and loads the
 * file, and `expectPlays` renders as many frames as it is given values. Playback carries on from
 * one call to the next, so the order of the checks within a test matters.
 */
#include "tests/engine/modules/ModuleTesting.h"
#include "tests/support/TemporaryUser.h"

namespace Thudmesh
{
namespace
{
using enum Param;
using testing::FloatNear;
using testing::Pointwise;

const std::vector<float> steps { 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f };

Patch playing (const juce::AudioBuffer<float>& buffer, double fileRate = testRate)
{
    Patch patch = Patch::single (UtilityType::sample);
    EXPECT_TRUE (patch.processor.loadSample (0, writeWav (scratchFile ("sample.wav"), buffer, fileRate)));
    return patch;
}

Patch playing (const std::vector<float>& mono, double fileRate = testRate)
{
    return playing (monoBuffer (mono), fileRate);
}

void expectPlays (auto&& patch, const std::vector<float>& expected)
{
    // The input is a steady 1, so an expected 0 also shows that the sample takes the place of the
    // input.
    EXPECT_THAT (patch.render (steady (1.0f, (int) expected.size())).right(), Pointwise (FloatNear (1e-5f), expected));
}

TEST (Sample, LoopsItsTrimmedRegionInEitherDirection)
{
    // Of eight frames, 0.25 to 0.75 keeps frames 2 to 5; the end is exclusive. Eight rendered
    // frames are two full loops, so the reversed check starts at a loop boundary.
    Patch patch = playing (steps).set (utilSampleStart, 0.25).set (utilSampleEnd, 0.75);
    expectPlays (patch, { 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0.4f, 0.5f, 0.6f });
    expectPlays (patch.set (utilSampleReverse, true), { 0.6f, 0.5f, 0.4f, 0.3f, 0.6f, 0.5f });

    // A region is never empty, and a position beyond it wraps.
    expectPlays (patch.set (utilSampleStart, 0.75), { 0.7f, 0.7f });
    expectPlays (patch.set (utilSampleStart, 1), { 0.8f, 0.8f });

    patch.processor.clearSample (0);
    expectPlays (patch, { 0, 0 });
}

TEST (Sample, KeepsTheChannelsOfAStereoFileApart)
{
    juce::AudioBuffer<float> buffer (2, 1);
    buffer.setSample (0, 0, 0.25f);
    buffer.setSample (1, 0, -0.5f);

    const auto out = playing (buffer).render (silence (1));
    EXPECT_EQ (std::pair (out.left()[0], out.right()[0]), std::pair (0.25f, -0.5f));
}

TEST (Sample, PlaysOnceForEachNoteInTriggerMode)
{
    Patch patch = playing ({ 0.1f, 0.2f, 0.3f }).set (utilSampleMode, SampleMode::midiTrigger);
    // The notes fall on frames 2 and 4, and the second restarts the sample before its third frame.
    expectPlays (patch.noteOn (2).noteOn (4), { 0, 0, 0.1f, 0.2f, 0.1f, 0.2f, 0.3f, 0, 0 });
    EXPECT_FALSE (displayOf (patch).samplePlaying);

    expectPlays (patch.noteOn (0), { 0.1f });
    EXPECT_TRUE (displayOf (patch).samplePlaying);

    // Swapping two other slots also stops the sample in slot 0.
    patch.processor.swapModules (5, 6);
    expectPlays (patch, { 0, 0 });

    expectPlays (patch.set (Global::midiMode, MidiMode::bypass).noteOn (0), { 0, 0 });
}

TEST (Sample, AdvancesByItsRateItsPitchAndItsPitchCurve)
{
    Patch patch = playing (noise (0.5f, 1000), 44100);
    const auto advance = [&]
    {
        patch.rate (testRate).render (silence (100));
        return displayOf (patch).samplePos / 100;
    };

    // 44100 / 48000 file frames pass in each output frame. The two octaves set below multiply that
    // by 4.
    EXPECT_NEAR (advance(), 0.91875, 1e-6);

    patch.set (utilSamplePitch, 12).set (utilSamplePitchEnvAmount, 12);
    drawLine (patch, CurveKind::samplePitchEnvCurve, 1, 1);
    EXPECT_NEAR (advance(), 4 * 0.91875, 1e-5);
}

TEST (Sample, ReadsBetweenFramesOnACubicThatCrossesTheLoopPoint)
{
    // Halfway between two frames the four weights are -1/16, 9/16, 9/16 and -1/16.
    const std::vector<float> frames { 0, 0, 0.8f, 0, 0, 0.16f };
    // At half the rate every second output frame falls halfway between two file frames. The first
    // of them reads the last frame as the one before the start: -(0.16 + 0.8) / 16 = -0.06. Played
    // once, nothing precedes the start, which leaves -0.05.
    expectPlays (playing (frames, testRate / 2), { 0, -0.06f, 0, 0.45f, 0.8f, 0.45f, 0, -0.06f });
    expectPlays (playing (frames, testRate / 2).set (utilSampleMode, SampleMode::midiTrigger).noteOn (0),
                 { 0, -0.05f });
}

TEST (Sample, AppliesOffsetGainsFadesAndAmplitudeCurve)
{
    Patch patch = playing (steady (0.75f, 8))
                      .set (utilSampleDcOffset, 0.25)
                      .set (utilSampleLevel, 20)
                      .set (utilSampleEditGain, 20);
    // 0.75 plus the offset is 1, and the fades scale down from there. Over eight frames the
    // fade-in takes two and the fade-out four.
    expectPlays (patch.set (utilSampleFadeIn, 0.25).set (utilSampleFadeOut, 0.5),
                 { 0, 0.5f, 1, 1, 1, 0.75f, 0.5f, 0.25f });

    drawLine (patch, CurveKind::sampleAmpEnvCurve, 1, -1);
    // A curve value of 1 is full level and -1 is silence, so a fall from 1 to -1 takes off 1/8 a
    // frame.
    expectPlays (patch.set (utilSampleFadeIn, 0).set (utilSampleFadeOut, 0), { 1, 0.875f, 0.75f, 0.625f, 0.5f });
}

TEST (Sample, PlaysOnThroughTheSilenceReset)
{
    constexpr int rate = 8000;
    const auto out =
        playing ({ 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f }, rate).rate (rate).render (silence (4 * rate)).left();
    // The output must repeat every 7 frames for four seconds. As 8000 is no multiple of 7, a
    // restart after a whole second would break the pattern.
    EXPECT_EQ (largestDifference (stretch (out, 0, 4 * rate - 7), lastOf (out, 4 * rate - 7)), 0.0f);
}

TEST (Sample, APrepareStopsATriggeredSample)
{
    Patch patch = playing (steps).set (utilSampleMode, SampleMode::midiTrigger);
    expectPlays (patch.noteOn (0), { 0.1f, 0.2f });

    patch.processor.prepareToPlay (testRate, 512);
    EXPECT_FALSE (displayOf (patch).samplePlaying);
    EXPECT_EQ (displayOf (patch).samplePos, 0.0);
    expectPlays (patch, { 0, 0 });
}

TEST (Sample, APositionThatIsNotFiniteGoesBackToTheStart)
{
    Patch patch = playing (steps);
    SampleSet samples;
    // After one frame at an infinite rate the position is infinite too, so the first file frame is
    // heard twice.
    samples[0] = { patch.processor.getSample (0).buffer, std::numeric_limits<double>::infinity() };
    patch.processor.engine.setSamples (samples);
    expectPlays (patch, { 0.1f, 0.1f });

    samples[0].rate = 0; // plays at the host's rate
    patch.processor.engine.setSamples (samples);
    expectPlays (patch, { 0.1f, 0.2f, 0.3f });
}
} // namespace
} // namespace Thudmesh
