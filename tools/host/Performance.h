#pragma once

#include "tools/host/AudioFiles.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh::Host
{
inline constexpr int blockSize = 512;

/** Prepares a plug-in and feeds it block after block under a running transport. */
class Performance final : private juce::AudioPlayHead
{
public:
    Performance (juce::AudioProcessor&, double sampleRate);
    ~Performance() override;

    /** Runs stereo audio of any length through the plug-in, in place. */
    void process (juce::AudioBuffer<float>&);

    /** The same with the built-in signal as the input: a plucked bass line, with a MIDI note for every pluck. */
    void playBuiltIn (juce::AudioBuffer<float>&);

private:
    juce::Optional<PositionInfo> getPosition() const override;

    void run (juce::AudioBuffer<float>&, bool useBuiltIn);
    void synthesise (juce::AudioBuffer<float>& block);

    juce::AudioProcessor& plugin;
    const double sampleRate;
    juce::MidiBuffer midi;
    juce::int64 frame = 0;
};
} // namespace Thudmesh::Host
