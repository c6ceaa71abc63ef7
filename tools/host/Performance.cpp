/*
 * Drives a plug-in as a host would: the constructor prepares it, `run` cuts audio into blocks and
 * processes them in place, and the destructor releases it. The running count `frame` ties the
 * parts together, since both the synthesised bass line and the transport position are worked out
 * from it and so continue from one call to the next.
 */
#include "tools/host/Performance.h"

namespace Thudmesh::Host
{
namespace
{
constexpr double bpm = 120;
constexpr std::array bassLine { 33, 33, 45, 33, 36, 36, 43, 40 }; // one note a beat

// A falling-off sawtooth between -0.5 and 0.5: 0.75 cycles give 2 * (0.75 - 1) = -0.5, halved to
// -0.25 before the decay. After a beat of half a second about 5% of the level is left.
float pluck (int note, double seconds)
{
    const auto cycles = juce::MidiMessage::getMidiNoteInHertz (note) * seconds;
    const auto saw = 2 * (cycles - std::floor (cycles + 0.5));
    return (float) (0.5 * saw * std::exp (-6 * seconds));
}
} // namespace

Performance::Performance (juce::AudioProcessor& processor, double rate) : plugin (processor), sampleRate (rate)
{
    midi.ensureSize (256);
    plugin.setPlayHead (this);
    plugin.setRateAndBufferSizeDetails (sampleRate, blockSize);
    plugin.prepareToPlay (sampleRate, blockSize);
}

Performance::~Performance()
{
    // The play head is this object, so the plug-in must let go of it before it is gone.
    plugin.releaseResources();
    plugin.setPlayHead (nullptr);
}

void Performance::process (juce::AudioBuffer<float>& audio)
{
    run (audio, false);
}

void Performance::playBuiltIn (juce::AudioBuffer<float>& audio)
{
    run (audio, true);
}

void Performance::run (juce::AudioBuffer<float>& audio, bool useBuiltIn)
{
    // The last block may be short: 1000 samples run as 512 and 488.
    for (int start = 0; start < audio.getNumSamples(); start += blockSize)
    {
        juce::AudioBuffer<float> block (audio.getArrayOfWritePointers(), audio.getNumChannels(), start,
                                        std::min (blockSize, audio.getNumSamples() - start));
        midi.clear();

        if (useBuiltIn)
            synthesise (block);

        plugin.processBlock (block, midi);
        // Counted only after the block, so that `getPosition` reports the block's first sample
        // while the plug-in processes it.
        frame += block.getNumSamples();
    }
}

void Performance::synthesise (juce::AudioBuffer<float>& block)
{
    // At 48000 Hz a beat is 24000 samples, with its note-off at 18000. Sample 100000 lies in beat
    // 4, which plays note 36.
    const auto beatLength = (juce::int64) (sampleRate * 60 / bpm);

    for (int i = 0; i < block.getNumSamples(); ++i)
    {
        const auto age = (frame + i) % beatLength;
        const int note = bassLine[(size_t) ((frame + i) / beatLength) % bassLine.size()];

        if (age == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, note, 0.8f), i);
        else if (age == beatLength * 3 / 4)
            midi.addEvent (juce::MidiMessage::noteOff (1, note), i);

        for (int channel = 0; channel < block.getNumChannels(); ++channel)
            block.setSample (channel, i, pluck (note, (double) age / sampleRate));
    }
}

juce::Optional<juce::AudioPlayHead::PositionInfo> Performance::getPosition() const
{
    const auto seconds = (double) frame / sampleRate;

    PositionInfo position;
    position.setIsPlaying (true);
    position.setBpm (bpm);
    position.setTimeInSamples (frame);
    position.setTimeInSeconds (seconds);
    position.setPpqPosition (seconds * bpm / 60);
    return position;
}
} // namespace Thudmesh::Host
