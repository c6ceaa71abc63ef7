#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace Thudmesh::Host
{
struct Recording
{
    juce::AudioBuffer<float> audio; ///< Stereo.
    double sampleRate = 0;
};

/** At most as many frames as a slot keeps of a sample. A mono file fills both channels. */
Recording readAudioFile (const juce::File&);

/** Writes 32-bit floats. An existing file is replaced only once the new one is whole. */
void writeWavFile (const juce::File&, const Recording&);
} // namespace Thudmesh::Host
