#pragma once

#include "tests/support/Audio.h"
#include "tests/support/TestProcessor.h"

namespace Thudmesh
{
/** Plays a block of noise with a note in it. Gives whether all that came out is finite. */
inline bool playsFinite (juce::AudioProcessor& processor, int numFrames)
{
    auto left = noise (0.8f, numFrames + 1, 1), right = noise (0.8f, numFrames + 1, 2);
    float* const channels[] { left.data(), right.data() };
    juce::AudioBuffer<float> buffer (channels, 2, numFrames);

    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, numFrames % 128, 1.0f), numFrames / 4);
    midi.addEvent (juce::MidiMessage::noteOff (1, numFrames % 128), numFrames);

    processor.processBlock (buffer, midi);
    return std::isfinite (peakOf (left)) && std::isfinite (peakOf (right));
}

inline void prepare (juce::AudioProcessor& processor, double sampleRate)
{
    processor.setRateAndBufferSizeDetails (sampleRate, 256);
    processor.prepareToPlay (sampleRate, 256);
}
} // namespace Thudmesh
