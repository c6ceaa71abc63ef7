/*
 * Plays notes and audio through a Patch, counts the frames the engine captures, then exports them
 * as WAV files. The engine keeps its notes and capture from one render to the next, so the order
 * of renders within a test matters. The clip tests check the file's name, format and last frame,
 * and on Linux make the export fail partway.
 */
#include "tests/support/Patch.h"
#include "tests/support/TemporaryUser.h"

#if JUCE_LINUX
#include <csignal>
#include <sys/resource.h>
#endif

namespace Thudmesh
{
namespace
{
using juce::MidiMessage;

Patch wire()
{
    return Patch::transparent().cable (inputNode, outputNode);
}

// The note-on at 100 restarts the capture, which leaves 900 of 1000 frames. Note 64 is still held
// after the note-off at 300, and the controller ends nothing. The next block adds 50 frames before
// the last note ends: 950.
TEST (Capture, RunsFromTheLatestNoteOnUntilTheLastNoteEnds)
{
    Patch patch = wire();
    const auto& engine = patch.processor.engine;
    const int notesBefore = engine.noteOnCount;
    const Audio input { noise (1.0f, 1000, 1), noise (1.0f, 1000, 2) };

    patch.noteOn (10).noteOn (100, 64).noteOff (300).midi (400, MidiMessage::controllerEvent (1, 64, 0)).render (input);
    EXPECT_TRUE (engine.capturing);
    EXPECT_EQ (engine.capturedFrames(), 900);
    EXPECT_EQ (engine.noteOnCount - notesBefore, 2);

    std::vector<float> left (2000), right (2000);
    EXPECT_EQ (engine.copyCapture (left.data(), right.data(), 2000), 900);
    EXPECT_EQ (left[0], input.left()[100]);
    EXPECT_EQ (right[899], input.right()[999]);
    EXPECT_EQ (engine.copyCapture (left.data(), right.data(), 7), 7);

    patch.noteOff (50, 64).render (input);
    EXPECT_FALSE (engine.capturing);
    EXPECT_EQ (engine.capturedFrames(), 950);
}

TEST (Capture, EveryWayToEndNotesEndsIt)
{
    Patch patch = wire();
    const auto& engine = patch.processor.engine;
    const auto input = silence (100);

    for (const auto& message :
         { MidiMessage::noteOn (9, 1, juce::uint8 { 0 }), MidiMessage::allNotesOff (2), MidiMessage::allSoundOff (16) })
    {
        // The note-off at 0 comes while no note is held and must not keep the next note-on from
        // starting a capture.
        patch.noteOff (0).noteOn (0).midi (40, message).render (input);
        EXPECT_EQ (engine.capturedFrames(), 40) << message.getDescription();

        // While the host bypasses the plug-in notes end, but none starts.
        patch.noteOn (0).render (input);
        juce::AudioBuffer<float> buffer (2, 16);
        juce::MidiBuffer midi (MidiMessage::noteOn (1, 60, 1.0f));
        midi.addEvent (message, 1);
        patch.processor.processBlockBypassed (buffer, midi);
        patch.render (input);
        // The bypassed frames add nothing, and the render after them would change the count if a
        // note were still held or note 60 had begun.
        EXPECT_EQ (engine.capturedFrames(), 100) << message.getDescription();
    }

    // The second note-on restarts the capture at 20, which leaves 80 frames; the stopped block
    // adds none.
    patch.transport (120, 0, true).noteOn (0).noteOn (20).render (input);
    patch.transport (120, 1, false).render (input);
    EXPECT_EQ (engine.capturedFrames(), 80);

    // The stop let both notes go: one new note-off is enough.
    patch.noteOn (0).noteOff (5).render (input);
    EXPECT_EQ (engine.capturedFrames(), 5);
}

TEST (Capture, NoteTriggerBypassIgnoresOnlyNoteOns)
{
    Patch patch = wire();
    patch.noteOn (0).render (silence (100));
    // The capture runs on through the ignored note-on: 100 frames of the first block and 20 of
    // this one.
    patch.set (Global::midiMode, MidiMode::bypass).noteOn (10).noteOff (20).render (silence (100));

    EXPECT_EQ (patch.processor.engine.capturedFrames(), 120);
}

TEST (Capture, StopsAfterTwelveSecondsAndAPrepareForgetsIt)
{
    Patch patch = wire().rate (1000);
    const auto& engine = patch.processor.engine;

    // At this rate twelve seconds are 12000 frames, so the last 3000 are dropped though the note
    // is still held.
    patch.noteOn (0).render (silence (15000));
    EXPECT_FALSE (engine.capturing);
    EXPECT_EQ (engine.capturedFrames(), 12000);

    patch.rate (1000).render (silence (1));
    EXPECT_EQ (patch.processor.exportCaptureToTempWav(), "");
}

TEST (Clip, IsA24BitFileWithANewNameForEachDrag)
{
    Patch patch = wire();
    const Audio input { noise (0.5f, 240001, 1), noise (0.5f, 240001, 2) };
    patch.noteOn (0).noteOff (240000).render (input);

    EXPECT_EQ (patch.processor.exportCaptureToTempWav(), scratchFile ("Thudmesh_drag.wav").getFullPathName());
    const juce::File file (patch.processor.exportCaptureToTempWav());
    EXPECT_EQ (file, scratchFile ("Thudmesh_drag2.wav"));

    // The reader takes over the released stream, and the flag has the stream deleted if no reader
    // can be made.
    const std::unique_ptr<juce::AudioFormatReader> reader (
        juce::WavAudioFormat().createReaderFor (file.createInputStream().release(), true));
    ASSERT_NE (reader, nullptr);
    EXPECT_EQ (reader->lengthInSamples, 240000);
    EXPECT_EQ (reader->bitsPerSample, 24u);
    EXPECT_EQ (reader->sampleRate, 48000.0);

    juce::AudioBuffer<float> last (2, 1);
    reader->read (&last, 0, 1, 239999, true, true);
    EXPECT_NEAR (last.getSample (0, 0), input.left()[239999], 1e-6f);
    EXPECT_NEAR (last.getSample (1, 0), input.right()[239999], 1e-6f);
}

#if JUCE_LINUX
/** Stands in for a full disk. */
juce::String exportWithRoomFor (rlim_t bytes, ThudmeshAudioProcessor& processor)
{
    rlimit usual {};
    getrlimit (RLIMIT_FSIZE, &usual);
    const rlimit tight { bytes, usual.rlim_max };
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write fail with an error that the export can handle.
    const auto handler = std::signal (SIGXFSZ, SIG_IGN);

    // The limit holds for the whole process, so it surrounds the export alone. The hard limit
    // stays as it was, or the soft one could not be raised again.
    setrlimit (RLIMIT_FSIZE, &tight);
    const auto path = processor.exportCaptureToTempWav();
    setrlimit (RLIMIT_FSIZE, &usual);
    std::signal (SIGXFSZ, handler);
    return path;
}

TEST (Clip, FailedWriteLeavesNoFile)
{
    // Two channels of three bytes. The samples alone take 120000 bytes, so with the header the
    // file just exceeds the larger limit.
    constexpr int numFrames = 20000, bytesPerFrame = 6;
    Patch patch = wire();
    patch.noteOn (0).render (silence (numFrames));

    // The disk fills early, or only as the last bytes go out.
    for (const rlim_t room : { 1000, numFrames * bytesPerFrame })
    {
        EXPECT_EQ (exportWithRoomFor (room, patch.processor), "");
        EXPECT_FALSE (scratchFile ("Thudmesh_drag.wav").exists());
    }
}
#endif
} // namespace
} // namespace Thudmesh
