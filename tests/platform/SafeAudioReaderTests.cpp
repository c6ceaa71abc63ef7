/*
 * Checks that openAudioSafely opens sound WAV and AIFF files and returns null for those whose
 * frames are too wide. A tone is written in memory, its channel count is patched in the header,
 * and the bytes go to a scratch file to be opened. Files that open are also read, to show that the
 * samples survive.
 */
#include "platform/SafeAudioReader.h"
#include "tests/support/TemporaryUser.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
/** A short 16-bit mono tone in the given format, as bytes. */
juce::MemoryBlock toneFile (juce::AudioFormat& format)
{
    const auto audio = std::vector (3000, 0.25f);
    const float* const channels[] { audio.data() };

    juce::MemoryBlock bytes;
    std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
    const auto options =
        juce::AudioFormatWriterOptions().withSampleRate (44100).withNumChannels (1).withBitsPerSample (16);
    // The temporary writer takes over the stream and is destroyed at the end of this statement,
    // which completes the header and the block. Bytes must not be used before that.
    format.createWriterFor (stream, options)->writeFromFloatArrays (channels, 1, (int) audio.size());
    return bytes;
}

/** Overwrites a 16-bit field that lies `offset` bytes after the first `chunk` tag. */
juce::MemoryBlock withField (juce::MemoryBlock bytes, const char* chunk, int offset, int value, bool bigEndian)
{
    // The tag must occur in the bytes, since the result of the search is not checked. The block is
    // a copy, so the caller's tone stays as it was.
    const auto* begin = static_cast<const char*> (bytes.getData());
    const auto at = (size_t) (std::search (begin, begin + bytes.getSize(), chunk, chunk + 4) - begin) + (size_t) offset;
    // 32513 is 0x7f01: WAV stores it as 01 7f, AIFF as 7f 01.
    bytes[at] = (char) (bigEndian ? value >> 8 : value);
    bytes[at + 1] = (char) (bigEndian ? value : value >> 8);
    return bytes;
}
} // namespace

TEST (SafeAudioReader, OpensWhatTheFrameworkCanReadAndNothingElse)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    juce::WavAudioFormat wav;
    juce::AiffAudioFormat aiff;
    const auto wavTone = toneFile (wav), aiffTone = toneFile (aiff);

    // The channel counts of WAV's "fmt " and AIFF's "COMM" chunks.
    const auto wavChannels = [&] (int n) { return withField (wavTone, "fmt ", 10, n, false); };
    // The count follows the 4-byte tag and 4-byte size in "COMM", hence 8; in "fmt " a 2-byte
    // format code comes first, hence 10.
    const auto aiffChannels = [&] (int n) { return withField (aiffTone, "COMM", 8, n, true); };

    // At 16 bits, 32513 channels make a frame of 65026 bytes. With two channels the same data is
    // merely half as many frames.
    const std::tuple<const char*, const char*, juce::MemoryBlock, bool> cases[] {
        { "as written", ".wav", wavTone, true },
        { "as written", ".aiff", aiffTone, true },
        { "two channels", ".wav", wavChannels (2), true },
        { "frames wider than the framework's buffer", ".wav", wavChannels (32513), false },
        { "frames wider than the framework's buffer", ".aiff", aiffChannels (32513), false },
    };

    for (const auto& [what, extension, bytes, opens] : cases)
    {
        const auto file = scratchFile ("damaged" + juce::String (extension)).getNonexistentSibling();
        // Without this stop, a file that was never written would pass for one that was refused.
        ASSERT_TRUE (file.replaceWithData (bytes.getData(), bytes.getSize()));
        const auto reader = openAudioSafely (formats, file);
        ASSERT_EQ (reader != nullptr, opens) << what << extension;

        if (reader != nullptr)
        {
            juce::AudioBuffer<float> audio ((int) reader->numChannels, (int) reader->lengthInSamples);
            EXPECT_TRUE (reader->read (&audio, 0, audio.getNumSamples(), 0, true, true));
            // Every sample is 0.25, so sample 100 holds it for one channel or two. Rounding to 16
            // bits stays far below the tolerance.
            EXPECT_NEAR (audio.getSample (0, 100), 0.25f, 1e-3f) << what << extension;
        }
    }
}
} // namespace Thudmesh
