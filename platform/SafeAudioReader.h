#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace Thudmesh
{
/** Opens an audio file for reading, or gives nothing when it holds no frames or its frames are implausibly wide.

    The framework's PCM readers copy through a scratch buffer of a few kilobytes a whole frame at a time: a frame
    wider than that buffer, which only damage declares, makes them loop for ever.
*/
std::unique_ptr<juce::AudioFormatReader> openAudioSafely (juce::AudioFormatManager&, const juce::File&);
} // namespace Thudmesh
