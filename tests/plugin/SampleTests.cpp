/*
 * Loads audio files into the processor's slots, directly or through a state whose samplePath
 * attributes name them, and checks the decoded buffer, the stored path and the name. A loaded file
 * is kept as a copy in the samples folder, named after the original and its content, and the
 * layout stores that copy's name. A path that cannot be read leaves its slot silent and is
 * reported as missing. Further tests cover undo, pins, measuring the audio, damaged files and the
 * limit on decoded audio that the slots share.
 */
#include "platform/UserFolders.h"
#include "tests/support/Audio.h"
#include "tests/support/HollowFlac.h"
#include "tests/support/LongFlacs.h"
#include "tests/support/StateTrees.h"
#include "tests/support/TemporaryUser.h"

#include <gmock/gmock.h>
#include <juce_cryptography/juce_cryptography.h>

namespace Thudmesh
{
namespace
{
struct Samples : testing::Test
{
    static juce::File wav (const char* name, const std::vector<float>& values)
    {
        return writeWav (scratchFile (name), monoBuffer (values));
    }

    /** The slot's first value, or 0 without audio. */
    float audioIn (int slot) const
    {
        const auto buffer = processor.getSample (slot).buffer;
        return buffer != nullptr ? buffer->getSample (0, 0) : 0.0f;
    }

    // Takes the attributes as XML text, so values need their own quotes. The final false makes it
    // a host load rather than a preset load.
    void loadLayout (const juce::String& attributes)
    {
        processor.loadStateTree (stateWith ("<LAYOUT " + attributes + "/>"), true, false);
    }

    ThudmeshAudioProcessor& processor = freshProcessor();
    const juce::File kick = wav ("kick.wav", { 0.5f, 0.1f });
};
} // namespace

TEST_F (Samples, ALoadKeepsOneCopyThatOutlivesTheOriginal)
{
    // A copy's name is the original's name, an underscore and the first eight hex digits of the
    // MD5 of the file's content.
    const auto stem = "kick_" + juce::MD5 (kick).toHexString().substring (0, 8);

    ASSERT_TRUE (processor.loadSample (2, kick));
    ASSERT_TRUE (processor.loadSample (3, kick));
    // Loading the kept copy itself must not copy it again, so three loads leave a single file in
    // the folder. The slot is then named after the copy, hash included.
    ASSERT_TRUE (processor.loadSample (4, getSamplesFolder().getChildFile (stem + ".wav")));
    EXPECT_EQ (processor.layoutTree["samplePath4"].toString(), stem + ".wav");
    EXPECT_EQ (processor.getSampleName (2), "kick");
    EXPECT_EQ (processor.getSampleName (4), stem);
    EXPECT_EQ (processor.getSample (2).rate, 48000);
    EXPECT_EQ (getSamplesFolder().getNumberOfChildFiles (juce::File::findFiles), 1);

    const auto state = savedState (processor);
    kick.deleteFile();
    // The audio can now come only from the kept copy. audioIn reads the fixture's processor, so
    // this relies on freshProcessor handing back that same instance, reset.
    loadState (freshProcessor(), state);
    EXPECT_EQ (audioIn (2), 0.5f);

    // Nothing of this name is kept, so the copy is called sample, followed by its hash.
    EXPECT_TRUE (processor.importSampleFile (wav ("#@.wav", { 1 })).startsWith ("sample_"));
}

TEST_F (Samples, AProjectPlaysWhatItsPathNamesWhenACopyOfThatNameHoldsOtherAudio)
{
    const auto stem = "kick_" + juce::MD5 (kick).toHexString().substring (0, 8);
    // Takes the very name that the copy of kick would get, but with other audio in it, so the load
    // has to choose another name and leave this file as it is.
    const auto edited = writeWav (getSamplesFolder().getChildFile (stem + ".wav"), monoBuffer ({ -0.75f, 0.25f }));
    const juce::MD5 editedContent (edited);
    setModule (processor, 0, { ModuleKind::utility, (int) UtilityType::sample });

    const auto render = [] (ThudmeshAudioProcessor& instance)
    {
        // Renders one block of 64 frames from a fresh start and returns the left channel, so that
        // two instances can be compared value by value.
        instance.prepareToPlay (48000, 64);
        juce::AudioBuffer<float> block (2, 64);
        block.clear();
        juce::MidiBuffer midi;
        instance.processBlock (block, midi);
        return std::vector (block.getReadPointer (0), block.getReadPointer (0) + 64);
    };

    ASSERT_TRUE (processor.loadSample (0, kick));
    const auto heard = render (processor);
    EXPECT_EQ (processor.layoutTree["samplePath0"].toString(), stem + "_2.wav");
    EXPECT_EQ (juce::MD5 (edited), editedContent) << "the user's file is left alone";

    const auto reopened = std::make_unique<ThudmeshAudioProcessor>();
    loadState (*reopened, savedState (processor));
    EXPECT_EQ (render (*reopened), heard);
    // Two silent instances would be equal as well, so this keeps the comparison above from passing
    // for nothing.
    EXPECT_NE (heard, std::vector (64, 0.0f));

    // The plain name holds other audio and the _2 file holds this audio. The content has to be
    // compared at each name, or this load would add a third file.
    ASSERT_TRUE (processor.loadSample (1, kick));
    EXPECT_EQ (processor.layoutTree["samplePath1"].toString(), stem + "_2.wav") << "a copy of the same audio is reused";
}

TEST_F (Samples, OnlyTwoChannelsAreKeptAndAFileWithoutAudioChangesNothing)
{
    juce::AudioBuffer<float> surround (6, 10);
    // A new AudioBuffer holds undefined values until it is cleared or written.
    surround.clear();
    ASSERT_TRUE (processor.loadSample (0, writeWav (scratchFile ("surround.wav"), surround)));
    EXPECT_EQ (processor.getSample (0).buffer->getNumChannels(), 2);

    const auto before = processor.layoutTree.createCopy();
    scratchFile ("text.wav").replaceWithText ("no audio");

    // Text, an absent file and a WAV without frames are all refused, and neither the layout nor
    // the audio already in slot 0 may change.
    for (const auto& file : { scratchFile ("text.wav"), scratchFile ("absent.wav"), wav ("empty.wav", {}) })
        EXPECT_FALSE (processor.loadSample (0, file)) << file.getFileName();

    EXPECT_TRUE (processor.layoutTree.isEquivalentTo (before));
    EXPECT_NE (processor.getSample (0).buffer, nullptr);
}

TEST_F (Samples, HoldOnlyTheAudioThatTheFileHoldsWhateverItsHeaderDeclares)
{
    constexpr int fiveMinutes = 300 * 48000, fiveSeconds = 5 * 48000;

    // Noise, so that no stretch of it is silent; the long file ends in silence, which is audio too.
    juce::AudioBuffer<float> noisy (2, fiveSeconds), quiet (2, fiveMinutes);
    // Only the first 48,000 frames are written below; the clear makes the remaining 299 seconds
    // silence.
    quiet.clear();

    for (int channel = 0; channel < 2; ++channel)
    {
        const auto values = noise (0.5f, fiveSeconds, channel + 1);
        noisy.copyFrom (channel, 0, values.data(), fiveSeconds);
        quiet.copyFrom (channel, 0, values.data(), 48000);
    }

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    const auto write = [&] (const juce::String& name, const juce::AudioBuffer<float>& audio)
    {
        const auto file = getSamplesFolder().getChildFile (name);
        // Declared with the base type because createWriterFor takes a reference to a pointer of
        // exactly this type, which it empties when it takes the stream over.
        std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();
        const auto options =
            juce::AudioFormatWriterOptions().withSampleRate (48000).withNumChannels (2).withBitsPerSample (16);
        // The writer is a temporary that owns the stream. Its end at the close of this statement
        // finishes the header and the file, which callers read straight after.
        formats.findFormatForFileExtension (file.getFileExtension())
            ->createWriterFor (stream, options)
            ->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
        return file;
    };

    juce::MemoryBlock bytes;
    write ("whole.flac", noisy).loadFileAsData (bytes);
    // Half the bytes go, while the header at the start still declares all 240,000 frames.
    getSamplesFolder().getChildFile ("cut.flac").replaceWithData (bytes.getData(), bytes.getSize() / 2);
    write ("long.flac", quiet);
    // The declared length, 14,400,000 frames, is five minutes at 48,000 a second, the same as the
    // long file really holds.
    writeHollowFlac (getSamplesFolder().getChildFile ("hollow.flac"), 14'400'000);

    const auto framesOf = [&] (const char* name)
    {
        // A bare name is looked up in the samples folder. Each call replaces what slot 1 held, so
        // the checks that follow a call see that file only.
        loadLayout ("samplePath1='" + juce::String (name) + "'");
        const auto buffer = processor.getSample (1).buffer;
        return buffer != nullptr ? buffer->getNumSamples() : 0;
    };

    EXPECT_EQ (framesOf ("long.flac"), fiveMinutes);
    // Frame 47,999 is the last one with noise. The tolerance is one step of a 16-bit sample.
    EXPECT_NEAR (processor.getSample (1).buffer->getSample (1, 47999), quiet.getSample (1, 47999), 1.0f / 32768);

    // The readers of every format still end where the file does, after a second of silence.
    const juce::AudioBuffer<float> twoSeconds (quiet.getArrayOfWritePointers(), 2, 96000);

    // Only the length is compared, since Ogg Vorbis does not give back the exact values.
    for (const auto* name : { "short.wav", "short.aiff", "short.flac", "short.ogg" })
    {
        write (name, twoSeconds);
        EXPECT_EQ (framesOf (name), 96000) << name;
    }

    EXPECT_EQ (framesOf ("hollow.flac"), 0);
    EXPECT_EQ (processor.getMissingSamplePath (1), "hollow.flac");

    // Half the bytes hold about half the frames, every one as it was written.
    const int numCut = framesOf ("cut.flac");
    // The bounds are 60,000 and 180,000 frames, around the expected 120,000. They also keep the
    // loop below within the 240,000 frames of the source.
    ASSERT_GT (numCut, fiveSeconds / 4);
    ASSERT_LT (numCut, fiveSeconds * 3 / 4);
    const auto& cut = *processor.getSample (1).buffer;

    // Every 997th frame is compared, about 120 in each channel at that length.
    for (int channel = 0; channel < 2; ++channel)
        for (int frame = 0; frame < numCut; frame += 997)
            ASSERT_NEAR (cut.getSample (channel, frame), noisy.getSample (channel, frame), 1.0f / 32768) << frame;
}

TEST_F (Samples, TheUsersNameAndTheAudioTravelTogether)
{
    processor.loadSample (2, kick);
    processor.setSampleName (2, "Boom");
    processor.loadSample (7, wav ("snare.wav", { 0.25f }));
    processor.setSampleName (7, "Crack");
    // Pinned before slot 3 gets its copy, so restoring this pin later has to empty slot 3 again.
    processor.addPin ({});

    // Compares name and audio together, so that a change which moves only one of them fails. An
    // empty slot reads as an empty name and 0.
    const auto holds = [&] (int slot, const char* name, float audio)
    { return processor.getSampleName (slot) == name && audioIn (slot) == audio; };

    processor.copySample (2, 3);
    EXPECT_TRUE (holds (3, "Boom", 0.5f));
    // Both slots point at one buffer; the copy does not duplicate the audio.
    EXPECT_EQ (processor.getSample (3).buffer, processor.getSample (2).buffer);

    processor.swapModules (2, 7);
    EXPECT_TRUE (holds (2, "Crack", 0.25f) && holds (7, "Boom", 0.5f));
    // Slot 9 is empty, so the swap amounts to a move and leaves slot 2 without a name or audio.
    processor.swapModules (2, 9);
    EXPECT_TRUE (holds (2, "", 0) && holds (9, "Crack", 0.25f));

    // Starts a new step, so that the first undo brings back only what the clear removed and the
    // second takes back the swap of 2 and 9.
    processor.beginTransaction ({});
    processor.clearSample (9);
    processor.undo();
    EXPECT_TRUE (holds (9, "Crack", 0.25f));
    processor.undo();
    EXPECT_TRUE (holds (2, "Crack", 0.25f) && holds (9, "", 0));

    processor.restorePin (0);
    EXPECT_TRUE (holds (2, "Boom", 0.5f) && holds (7, "Crack", 0.25f) && holds (3, "", 0));

    loadState (processor, savedState (processor));
    EXPECT_TRUE (holds (2, "Boom", 0.5f));
}

TEST_F (Samples, APathThatIsGoneOrLeavesTheFolderIsMissingAndDropsTheOldAudio)
{
    // The file really exists beside the samples folder, and the sub folder exists too, so both
    // climbing paths lead to readable audio. They are refused because of where they lead, not
    // because nothing is there.
    kick.copyFileTo (getSamplesFolder().getSiblingFile ("outside.wav"));
    getSamplesFolder().getChildFile ("sub").createDirectory();

    for (const juce::String path : { "gone.wav", "../outside.wav", "sub/../../outside.wav" })
    {
        // Fills the slot before each load, so that audio left over from before would show.
        processor.loadSample (1, kick);
        loadLayout ("samplePath1='" + path + "'");
        EXPECT_EQ (audioIn (1), 0) << path;
        EXPECT_EQ (processor.getMissingSamplePath (1), path);
        EXPECT_EQ (processor.layoutTree["samplePath1"].toString(), path) << "the file may come back";
    }

    // A full path is accepted: the file is imported, and the layout then names the kept copy
    // instead.
    loadLayout ("samplePath1='" + kick.getFullPathName() + "'");
    EXPECT_EQ (audioIn (1), 0.5f);
    EXPECT_EQ (processor.getMissingSamplePath (1), "");
    EXPECT_TRUE (processor.layoutTree["samplePath1"].toString().startsWith ("kick_"));

    // Takes the kept copies away while the slot still has its audio in memory. The load has to go
    // by the files, so the slot falls silent.
    getSamplesFolder().deleteRecursively();
    loadState (processor, savedState (processor));
    EXPECT_EQ (audioIn (1), 0);

    processor.loadSample (1, kick);
    EXPECT_EQ (audioIn (1), 0.5f) << "loading the same file again mends a missing sample";
}

TEST_F (Samples, NormalizeAndRemoveDcMeasureTheFiniteFramesOfTheTrimmedPart)
{
    const auto nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const ParamRef gain { 0, Param::utilSampleEditGain }, dc { 0, Param::utilSampleDcOffset };

    // Start and end are fractions of these eight frames: 0.5 to 1 covers the last four, of which
    // only 0.5 and 0.1 are finite.
    processor.loadSample (0, wav ("odd.wav", { 1, 1, 0.01f, 0, 0.5f, nan, inf, 0.1f }));

    const auto measure = [&] (float start, float end)
    {
        processor.params.set ({ 0, Param::utilSampleStart }, start);
        processor.params.set ({ 0, Param::utilSampleEnd }, end);
        // Both calls measure the raw values, so an offset or gain set by an earlier call does not
        // affect the next result.
        processor.normalizeSample (0);
        processor.removeSampleDc (0);
        return std::array { processor.params.get (gain), processor.params.get (dc) };
    };

    const auto isNear = [] (float gainDb, float offset) {
        return testing::Pointwise (testing::FloatNear (1e-3f), std::array { gainDb, offset });
    };

    // The peak 0.5 needs a factor of 2, or 6.0206 dB, and the mean of 0.5 and 0.1 is 0.3.
    EXPECT_THAT (measure (0.5f, 1), isNear (6.0206f, 0.3f));
    // An equal start and end still measure one frame, here 0.01. It would need 40 dB, and the gain
    // stops at 24.
    EXPECT_THAT (measure (0.25f, 0.25f), isNear (24, 0.01f));
    // Only frame 3 is measured, as the end is exclusive. It is zero, so the 24 is what the call
    // before left there and the order of these checks matters.
    EXPECT_THAT (measure (0.375f, 0.5f), isNear (24, 0)) << "silence leaves the gain alone";

    // The loud left value shares its frame with a damaged right one, so the whole frame is passed over.
    juce::AudioBuffer<float> stereo (2, 2);
    stereo.setSample (0, 0, 0.8f);
    stereo.setSample (1, 0, nan);
    stereo.setSample (0, 1, 0.2f);
    stereo.setSample (1, 1, 0.4f);
    processor.loadSample (0, writeWav (scratchFile ("stereo.wav"), stereo));
    // Frame 1 alone counts: its peak 0.4 gives 7.9588 dB, and the mean of 0.2 and 0.4 is 0.3.
    EXPECT_THAT (measure (0, 1), isNear (7.9588f, 0.3f));
}
} // namespace Thudmesh

namespace Thudmesh
{
namespace
{
/** Chunks after those of a 16-bit mono tone in the format, with the form's length made to hold them. */
juce::File toneWithChunks (const juce::String& name, const std::vector<std::pair<const char*, std::string>>& chunks)
{
    const auto file = scratchFile (name);
    const auto isAiff = file.hasFileExtension ("aiff");
    juce::MemoryBlock bytes;
    {
        const auto tone = monoBuffer (std::vector (3000, 0.25f));
        // Writes into bytes, whose size is final only once the stream is destroyed. The writer
        // takes the stream over and ends with its statement, before bytes is read.
        std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
        const auto options =
            juce::AudioFormatWriterOptions().withSampleRate (48000).withNumChannels (1).withBitsPerSample (16);
        auto format = isAiff ? std::unique_ptr<juce::AudioFormat> (std::make_unique<juce::AiffAudioFormat>())
                             : std::make_unique<juce::WavAudioFormat>();
        format->createWriterFor (stream, options)->writeFromAudioSampleBuffer (tone, 0, tone.getNumSamples());
    }

    // AIFF stores its most significant byte first and WAV its least. The length 3000, hex 0BB8,
    // becomes 00 00 0B B8 in the one and B8 0B 00 00 in the other.
    const auto number = [isAiff] (juce::uint32 value)
    {
        std::string text (4, '\0');

        for (size_t i = 0; i < 4; ++i)
            text[isAiff ? 3 - i : i] = (char) (value >> (8 * i));

        return text;
    };

    std::string data (static_cast<const char*> (bytes.getData()), bytes.getSize());

    for (const auto& [type, body] : chunks)
        data += type + number ((juce::uint32) body.size()) + body + (body.size() % 2 != 0 ? "\0" : "");

    // Bytes 4 to 7 hold the length of all that follows the first eight bytes, so this can be set
    // only after the last chunk is added.
    data.replace (4, 4, number ((juce::uint32) data.size() - 8));
    file.replaceWithData (data.data(), data.size());
    return file;
}
} // namespace

TEST_F (Samples, AFileWhoseChunksClaimMoreEntriesThanTheyHoldIsRefused)
{
    using namespace std::string_literals;
    // Builds one entry of a WAV's adtl list: type, length with the lowest byte first, body. Only
    // that lowest byte is filled, so a body may have at most 255 bytes.
    const auto label = [] (const char* type, std::string body) {
        return type + std::string { (char) body.size(), 0, 0, 0 } + body;
    };

    // The s suffix keeps the zero bytes that would otherwise end the text. In the note that runs
    // too far, the bytes 0 and @ declare 64 characters, of which two follow.
    const std::tuple<const char*, juce::File, bool> cases[] {
        { "comments and marks as written",
          toneWithChunks ("marked.aiff",
                          { { "MARK", "\0\1\0\1\0\0\0\0\3abc"s }, { "COMT", "\0\1\0\0\0\0\0\1\0\3abc\0"s } }),
          true },
        { "a comment count of 65,535 in two bytes", toneWithChunks ("notes.aiff", { { "COMT", "\xff\xff"s } }), false },
        { "a cue count of 65,535 in two bytes", toneWithChunks ("cues.aiff", { { "MARK", "\xff\xff"s } }), false },
        { "a note that runs past its chunk", toneWithChunks ("long.aiff", { { "COMT", "\0\1\0\0\0\0\0\1\0@ab"s } }),
          false },
        { "labels as written", toneWithChunks ("labelled.wav", { { "LIST", "adtl"s + label ("labl", "\1\0\0\0ab"s) } }),
          true },
        { "a label shorter than its identifier",
          toneWithChunks ("short.wav", { { "LIST", "adtl"s + label ("labl", ""s) } }), false },
        { "a region shorter than its header",
          toneWithChunks ("region.wav", { { "LIST", "adtl"s + label ("ltxt", "\1\0\0\0"s) } }), false },
    };

    for (const auto& [what, file, isRead] : cases)
        EXPECT_EQ (processor.loadSample (0, file), isRead) << what;

    // A file of 22 bytes, and a state that names it in every slot, which reads it once.
    const auto hostile = scratchFile ("comments.aiff");
    // The size is passed because the text contains zeros. The form declares 14 bytes: AIFF, COMT,
    // a length of 2 and the two bytes of the count, and 8 + 14 makes 22.
    hostile.replaceWithData ("FORM\0\0\0\x0e"
                             "AIFFCOMT\0\0\0\2\xff\xff",
                             22);
    ASSERT_EQ (hostile.getSize(), 22);

    juce::String layout;

    for (int slot = 0; slot < numSlots; ++slot)
        layout << "samplePath" << slot << "='" << hostile.getFullPathName() << "' ";

    loadLayout (layout);
    // Slot 63 is the last one, so the load has to have gone through the whole list.
    EXPECT_EQ (processor.getMissingSamplePath (63), hostile.getFullPathName());
}

TEST_F (Samples, AllTheSlotsTogetherHoldAtMostOneBudgetOfDecodedValues)
{
    // The most that one file can take, two channels of the greatest length. The cast comes before
    // the multiplication so that it is done in 64 bits.
    const auto perFile = (juce::int64) 2 * SampleStore::maxFrames;
    const int numFitting = (int) (SampleStore::maxValues / perFile);
    // Two files more than fit, so that the load has to go on after its first refusal.
    const auto names = writeLongFlacs (getSamplesFolder(), numFitting + 2);
    juce::String layout ("moduleName0='Kept' ");

    for (int slot = 0; slot < names.size(); ++slot)
        layout << "samplePath" << slot << "='" << names[slot] << "' ";

    loadLayout (layout);

    // Slots are filled in order until the budget is used up; the files after that are reported as
    // missing, and the rest of the layout still loads.
    for (int slot = 0; slot <= numFitting + 1; ++slot)
    {
        const auto buffer = processor.getSample (slot).buffer;
        EXPECT_EQ (buffer != nullptr, slot < numFitting) << slot;
        EXPECT_EQ (processor.getMissingSamplePath (slot).isNotEmpty(), slot >= numFitting) << slot;
    }

    EXPECT_EQ (processor.getModuleName (0), "Kept");

    // A file that another slot holds costs nothing more, and room that a clear makes is taken again.
    const auto longFile = [&] (int number) { return getSamplesFolder().getChildFile (names[number]); };
    // This file is held by no slot and the budget is full, whereas file 0 below is already decoded
    // for slot 0 and can be shared.
    EXPECT_FALSE (processor.loadSample (numFitting + 2, longFile (numFitting)));
    EXPECT_TRUE (processor.loadSample (numFitting + 2, longFile (0)));
    // Slots 0 and numFitting + 2 share one buffer, so its room is free only after both are
    // cleared.
    processor.clearSample (0);
    processor.clearSample (numFitting + 2);
    EXPECT_TRUE (processor.loadSample (0, longFile (numFitting)));
}
} // namespace Thudmesh
