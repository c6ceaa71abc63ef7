#pragma once

#include "engine/EngineDisplay.h"
#include "model/Connection.h"
#include "model/CurveTable.h"
#include "model/LiveParameters.h"
#include "model/LoadedSample.h"

namespace Thudmesh
{

/** Turns the patch into sound. The editor uses the fields of EngineDisplay, and `slotDisplay`.

    Parameters, cables, samples and curves are taken at the start of a block; modulation moves with every frame.
*/
class AudioEngine : public EngineDisplay
{
public:
    static constexpr double maxCaptureSeconds = 12.0;

    AudioEngine();
    ~AudioEngine();

    /** Once, before the first block. */
    void bindParameters (const LiveParameters&) noexcept;

    /** Starts afresh, never while a block runs. A rate that is not above 0 keeps the previous one. */
    void prepare (double sampleRate);

    // Message thread. The audio thread takes these over at the start of its next block.
    void setCables (std::span<const Connection>);
    void setSamples (const SampleSet&);
    void setCurves (const CurveSet&);

    /** Builds what a slot that now holds a plain Reverb needs. Any thread but the audio thread. */
    void provideRoomReverb (int slot);

    /** Frees the samples and curves that the audio thread has let go. Message thread. */
    void releaseRetired();

    void process (juce::AudioBuffer<float>&, const juce::MidiBuffer&, const juce::AudioPlayHead*) noexcept;

    /** While the host bypasses the plug-in, notes can still end. */
    void processBypassed (const juce::MidiBuffer&) noexcept;

    const SlotDisplay& slotDisplay (int slot) const noexcept;

    /** Copies the start of the drag-out clip and gives the number of frames copied. Message thread. */
    int copyCapture (float* left, float* right, int maxFrames) const;

    /** Stops and rewinds every Sample module before the next block. */
    std::atomic<bool> resetRequested { false };

private:
    struct Parts;
    const std::unique_ptr<Parts> parts;
};

} // namespace Thudmesh
