#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace Thudmesh
{
/** The most frames that one file is decoded into: five minutes at 48 kHz, 115 MB of stereo floats. */
inline constexpr int maxDecodedFrames = 14'400'000;

/** Opens an audio file for reading, or gives nothing when it holds no frames, its frames are implausibly wide or its
    chunks claim more entries than they hold (see chunkCountsFitTheirChunks()).

    The framework's PCM readers copy through a scratch buffer of a few kilobytes a whole frame at a time: a frame
    wider than that buffer, which only damage declares, makes them loop for ever.
*/
std::unique_ptr<juce::AudioFormatReader> openAudioSafely (juce::AudioFormatManager&, const juce::File&);

struct DecodedAudio
{
    juce::AudioBuffer<float> frames; ///< None when the file holds no audio that can be read.
    double sampleRate = 0;
    bool isOverLimit = false; ///< Its first frames alone would have held more than the values allowed.
};

/** Decodes at most the first `maxChannels` and `maxFrames` of a file, as openAudioSafely() opens it, unless those
    would hold more than `maxValues` samples of all channels together: then it gives no frames.

    The length that a header declares is only believed as far as the data goes: the buffer grows as frames arrive,
    and a file whose data ends early holds what was decoded before.
*/
DecodedAudio decodeAudioSafely (juce::AudioFormatManager&, const juce::File&, int maxChannels,
                                int maxFrames = maxDecodedFrames,
                                juce::int64 maxValues = std::numeric_limits<juce::int64>::max());
} // namespace Thudmesh
