/*
 * Encodes one long constant signal in memory and writes it out as often as asked with a single
 * byte changed, so that many long files cost only one encoding.
 */
#include "tests/support/LongFlacs.h"

#include "platform/SafeAudioReader.h"

namespace Thudmesh
{
juce::StringArray writeLongFlacs (const juce::File& folder, int count)
{
    juce::MemoryBlock bytes;
    {
        juce::AudioBuffer<float> constant (2, maxDecodedFrames);

        for (int channel = 0; channel < 2; ++channel)
            juce::FloatVectorOperations::fill (constant.getWritePointer (channel), 0.25f, maxDecodedFrames);

        std::unique_ptr<juce::OutputStream> stream = std::make_unique<juce::MemoryOutputStream> (bytes, false);
        const auto options =
            juce::AudioFormatWriterOptions().withSampleRate (48000).withNumChannels (2).withBitsPerSample (16);
        // The writer is a temporary and is destroyed at the end of this statement, which completes
        // the encoded data before its bytes are changed and copied.
        juce::FlacAudioFormat()
            .createWriterFor (stream, options)
            ->writeFromAudioSampleBuffer (constant, 0, maxDecodedFrames);
    }

    juce::StringArray names;

    for (int number = 0; number < count; ++number)
    {
        // One byte tells 256 files apart; number 256 would repeat number 0.
        bytes[30] = (char) number; // "fLaC", a block header and 18 bytes of the stream's description come first
        names.add ("long" + juce::String (number) + ".flac");
        folder.getChildFile (names[number]).replaceWithData (bytes.getData(), bytes.getSize());
    }

    return names;
}
} // namespace Thudmesh
