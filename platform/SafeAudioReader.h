#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace Thudmesh
{
/** Opens an audio file for reading, or gives nothing when it holds no frames or its frames are implausibly wide.

    The framework's PCM readers copy through a scratch buffer of a few kilobytes a whole frame at a time: a frame
    wider than that buffer, which only damage declares, makes them loop for ever.
*/
std::unique_ptr<juce::AudioFormatReader> openAudioSafely (juce::AudioFormatManager&, const juce::File&);

struct DecodedAudio
{
    juce::AudioBuffer<float> frames; ///< None when the file holds no audio that can be read.
    double sampleRate = 0;
};

/** Decodes at most the first `maxChannels` and `maxFrames` of a file, as openAudioSafely() opens it.

    The length that a header declares is only believed as far as the data goes: the buffer grows as frames arrive,
    and a file whose data ends early holds what was decoded before.
*/
DecodedAudio decodeAudioSafely (juce::AudioFormatManager&, const juce::File&, int maxChannels, int maxFrames);
} // namespace Thudmesh
