#include "engine/AudioEngine.h"

#include "engine/HandOver.h"
#include "engine/Renderer.h"
#include "engine/dsp/simd/Targets.h"

namespace Thudmesh
{

namespace
{
/** Passes on what starts or ends notes. Longer messages are not even looked at: copying one would allocate. */
void handleMidi (Renderer& renderer, const juce::MidiMessageMetadata& event, bool acceptsNoteOns) noexcept
{
    constexpr int channelMessageSize = 3;

    if (event.numBytes != channelMessageSize)
        return;

    const auto message = event.getMessage();

    if (message.isNoteOn() && acceptsNoteOns)
        renderer.handleNoteOn (message.getNoteNumber());
    else if (message.isNoteOff())
        renderer.handleNoteOff();
    else if (message.isAllNotesOff() || message.isAllSoundOff())
        renderer.releaseAllNotes();
}
} // namespace

struct AudioEngine::Parts
{
    explicit Parts (EngineDisplay& display) : capture (display), renderer (display, slotDisplays, capture) {}

    // Nearly all of it is rings, which stay untouched until a module fills them.
    Arena displayMemory;
    const std::span<SlotDisplay> slotDisplays = displayMemory.take<SlotDisplay> (numSlots);

    HandOver<RouteTable> routes;
    HandOver<SampleSet> samples;
    HandOver<CurveSet> curves;
    Capture capture;
    Renderer renderer;
};

AudioEngine::AudioEngine() : parts (std::make_unique<Parts> (*this)) {}
AudioEngine::~AudioEngine() = default;

void AudioEngine::bindParameters (const LiveParameters& params) noexcept
{
    parts->renderer.bindParameters (params);
}

void AudioEngine::prepare (double sampleRate)
{
    // Off the audio thread, so that its first vector call finds the choice made.
    Simd::chooseTarget();
    const auto rate = sampleRate > 0.0 ? sampleRate : parts->renderer.getSampleRate();
    parts->renderer.prepare (rate);
    parts->capture.prepare (std::max (1, (int) (rate * maxCaptureSeconds)));
}

void AudioEngine::setCables (std::span<const Connection> cables)
{
    parts->routes.publish (RouteTable (cables));
}

void AudioEngine::setSamples (const SampleSet& samples)
{
    parts->samples.publish (samples);
}

void AudioEngine::setCurves (const CurveSet& curves)
{
    parts->curves.publish (curves);
}

void AudioEngine::provideRoomReverb (int slot)
{
    parts->renderer.provideRoomReverb (slot);
}

void AudioEngine::releaseRetired()
{
    parts->samples.releaseRetired();
    parts->curves.releaseRetired();
}

void AudioEngine::process (juce::AudioBuffer<float>& buffer, const juce::MidiBuffer& midi,
                           const juce::AudioPlayHead* playHead) noexcept
{
    if (buffer.getNumChannels() == 0)
        return processBypassed (midi);

    const juce::ScopedNoDenormals noDenormals;
    auto& renderer = parts->renderer;

    if (playHead != nullptr)
        if (const auto position = playHead->getPosition())
            renderer.followTransport (*position);

    renderer.beginBlock (parts->routes.acquire(), parts->samples.acquire(), parts->curves.acquire());

    // Before the notes, or a project's first note would be stopped by the load that came before it. Looked at
    // before it is taken, so that a block without a request writes nothing that the message thread shares.
    if (resetRequested.load (std::memory_order_relaxed) && resetRequested.exchange (false))
        renderer.stopPlayback();

    auto* left = buffer.getWritePointer (0);
    auto* right = buffer.getWritePointer (std::min (1, buffer.getNumChannels() - 1));
    auto frame = 0;

    for (const auto event : midi)
    {
        const auto eventFrame = std::clamp (event.samplePosition, frame, buffer.getNumSamples());
        renderer.render (left, right, std::exchange (frame, eventFrame), eventFrame);
        handleMidi (renderer, event, true);
    }

    renderer.render (left, right, frame, buffer.getNumSamples());
    renderer.endBlock();
}

void AudioEngine::processBypassed (const juce::MidiBuffer& midi) noexcept
{
    for (const auto event : midi)
        handleMidi (parts->renderer, event, false);
}

const SlotDisplay& AudioEngine::slotDisplay (int slot) const noexcept
{
    jassert (isSlot (slot));
    return parts->slotDisplays[(std::size_t) slot];
}

int AudioEngine::copyCapture (float* left, float* right, int maxFrames) const
{
    return parts->capture.copy (left, right, maxFrames);
}

} // namespace Thudmesh
