#include "platform/SafeAudioReader.h"

#include "platform/ChunkCounts.h"

namespace Thudmesh
{
namespace
{
// At most 512 bytes a frame, well within the framework's scratch buffer.
constexpr unsigned int mostChannels = 64, mostBits = 64;

constexpr int framesPerRead = 4096, firstCapacity = 65536;

bool isPlausible (const juce::AudioFormatReader& reader)
{
    return reader.lengthInSamples > 0 && reader.numChannels >= 1 && reader.numChannels <= mostChannels
           && reader.bitsPerSample <= mostBits;
}

/** Tells when a decoder, having taken every byte of the file, asks for more or whether there is more: its data
    has run out. Decoders ask only once they have used what they took.
*/
class WatchedStream final : public juce::InputStream
{
public:
    explicit WatchedStream (std::unique_ptr<juce::InputStream> streamToWatch) : source (std::move (streamToWatch)) {}

    juce::int64 getTotalLength() override { return source->getTotalLength(); }
    juce::int64 getPosition() override { return source->getPosition(); }
    bool setPosition (juce::int64 position) override { return source->setPosition (position); }

    bool isExhausted() override
    {
        const bool isAtEnd = source->isExhausted();
        hasRunDry = hasRunDry || isAtEnd;
        return isAtEnd;
    }

    int read (void* destination, int numBytes) override
    {
        if (numBytes > 0)
            isExhausted();

        return source->read (destination, numBytes);
    }

    bool hasRunDry = false;

private:
    std::unique_ptr<juce::InputStream> source;
};

struct WatchedReader
{
    std::unique_ptr<juce::AudioFormatReader> reader;
    WatchedStream* stream = nullptr; // owned by the reader
};

/** As the framework's manager opens a file: the first format that claims its extension and can read it. */
WatchedReader openWatched (juce::AudioFormatManager& formats, const juce::File& file)
{
    if (juce::FileInputStream chunks (file); chunks.failedToOpen() || ! chunkCountsFitTheirChunks (chunks))
        return {};

    for (auto* format : formats)
    {
        if (! format->canHandleFile (file))
            continue;

        if (auto input = file.createInputStream())
        {
            auto* stream = new WatchedStream (std::move (input));

            if (std::unique_ptr<juce::AudioFormatReader> reader { format->createReaderFor (stream, true) })
                return isPlausible (*reader) ? WatchedReader { std::move (reader), stream } : WatchedReader {};
        }
    }

    return {};
}

bool isSilentFrame (const juce::AudioBuffer<float>& audio, int frame)
{
    for (int channel = 0; channel < audio.getNumChannels(); ++channel)
        if (audio.getSample (channel, frame) != 0.0f)
            return false;

    return true;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openAudioSafely (juce::AudioFormatManager& formats, const juce::File& file)
{
    return std::move (openWatched (formats, file).reader);
}

DecodedAudio decodeAudioSafely (juce::AudioFormatManager& formats, const juce::File& file, int maxChannels,
                                int maxFrames, juce::int64 maxValues)
{
    const auto [reader, stream] = openWatched (formats, file);

    if (reader == nullptr)
        return {};

    // Opening may have looked at the end of the file.
    stream->hasRunDry = false;

    const auto numChannels = (int) std::min<unsigned int> (reader->numChannels, (unsigned int) maxChannels);
    const auto framesAllowed = std::min<juce::int64> (maxFrames, maxValues / numChannels);

    // One frame past what is allowed tells a file that holds more from one that fits exactly.
    const auto declared = (int) std::min (reader->lengthInSamples, framesAllowed + (framesAllowed < maxFrames));
    DecodedAudio result { { numChannels, 0 }, reader->sampleRate };
    auto& audio = result.frames;
    int numFrames = 0, readsSinceRunningDry = 0;

    // A decoder may decode ahead of what it is asked for, so one more read follows the one that ran dry.
    while (numFrames < declared && readsSinceRunningDry < 2)
    {
        const int numToRead = std::min (framesPerRead, declared - numFrames);

        if (numFrames + numToRead > audio.getNumSamples())
            audio.setSize (audio.getNumChannels(),
                           std::min (declared, std::max (2 * audio.getNumSamples(), firstCapacity)), true, false, true);

        if (! reader->read (&audio, numFrames, numToRead, numFrames, true, true))
            break;

        numFrames += numToRead;
        readsSinceRunningDry += stream->hasRunDry ? 1 : 0;
    }

    // The readers fill what lies beyond the data with silence.
    if (numFrames < declared)
        while (numFrames > 0 && isSilentFrame (audio, numFrames - 1))
            --numFrames;

    result.isOverLimit = numFrames > framesAllowed;
    audio.setSize (audio.getNumChannels(), result.isOverLimit ? 0 : numFrames, true, false, false);
    return result;
}
} // namespace Thudmesh
