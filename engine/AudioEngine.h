#pragma once

#include "model/Connection.h"
#include "model/CurveTable.h"
#include "model/LiveParameters.h"
#include "model/LoadedSample.h"

namespace Thudmesh
{
/** Turns the patch into sound. */
class AudioEngine
{
public:
    void bindParameters (const LiveParameters&) {}
    void prepare (double) {}

    // Message thread. The audio thread takes these over at the start of its next block.
    void setCables (std::span<const Connection>) {}
    void setSamples (const SampleSet&) {}
    void setCurves (const CurveSet&) {}

    /** Frees the samples and curves that the audio thread has let go. Message thread. */
    void releaseRetired() {}

    void process (juce::AudioBuffer<float>&, const juce::MidiBuffer&, const juce::AudioPlayHead*) noexcept {}
    void processBypassed (const juce::MidiBuffer&) noexcept {}

    /** Stops and rewinds every Sample module at the next frame. */
    std::atomic<bool> resetRequested { false };
};
} // namespace Thudmesh
