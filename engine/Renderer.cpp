#include "engine/Renderer.h"

namespace Thudmesh
{

Renderer::Renderer (EngineDisplay& engineDisplay, std::span<SlotDisplay> displays, Capture& clipCapture)
    : display (engineDisplay), slotDisplays (displays), capture (clipCapture)
{
    prepare (defaultSampleRate);
}

void Renderer::prepare (double sampleRate)
{
    context.sampleRate = sampleRate;
    context.heldNotes = 0;

    silence = SilenceDetector (sampleRate);
    sources.reset();
    rack.emplace (context, display, slotDisplays);
    master.reset();
    monitor.prepare (sampleRate);
    listen.prepare (sampleRate);
    wasPlaying = false;
}

void Renderer::followTransport (const juce::AudioPlayHead::PositionInfo& position) noexcept
{
    if (const auto bpm = position.getBpm())
    {
        context.bpm = *bpm > 0.0 && std::isfinite (*bpm) ? *bpm : EngineDisplay::defaultBpm;
        display.bpm = context.bpm;
    }

    if (const auto ppq = position.getPpqPosition())
    {
        // Many hosts send no note-offs when they stop.
        if (wasPlaying && ! position.getIsPlaying())
            releaseAllNotes();

        context.ppq = *ppq;
        wasPlaying = playing = position.getIsPlaying();
    }
}

void Renderer::beginBlock (const RouteTable& routes, const SampleSet& samples, const CurveSet& curves) noexcept
{
    context.samples = &samples;
    context.curves = &curves;
    quartersPerFrame = playing ? context.bpm / 60.0 / context.sampleRate : 0.0;

    sources.beginBlock (matrix.beginBlock());
    rack->beginBlock (routes);
    master.beginBlock();
}

inline SlotMask Renderer::updateModulation (Stereo input) noexcept
{
    sources.advance (input);
    return matrix.apply (sources);
}

inline Stereo Renderer::processFrame (Stereo input) noexcept
{
    if (silence.hasJustElapsed (input))
        rack->reset();

    const auto modulated = updateModulation (input);
    context.ppq += quartersPerFrame;

    const auto patchOutput = rack->process (input, modulated);
    const auto output = master.process (input, patchOutput, display.masterModOffset);

    // Only the host hears the listen filter.
    monitor.write (output);
    capture.write (output);
    return listen.applyListenFilter (output);
}

void Renderer::render (float* left, float* right, int startFrame, int endFrame) noexcept
{
    for (int i = startFrame; i < endFrame; ++i)
    {
        const auto output = processFrame (finiteOrZero (Stereo { left[i], right[i] }));
        left[i] = output.left;
        right[i] = output.right;
    }
}

void Renderer::handleNoteOn (int note) noexcept
{
    if (context.params->getChoice<MidiMode> (Global::midiMode) == MidiMode::bypass)
        return;

    context.noteFrequency = (float) juce::MidiMessage::getMidiNoteInHertz (note);
    context.heldNotes += context.heldNotes < std::numeric_limits<int>::max() ? 1 : 0;
    display.noteOnCount = (int) ((unsigned) display.noteOnCount.load() + 1u);

    capture.start();
    sources.noteOn();
    rack->noteOn();
}

void Renderer::handleNoteOff() noexcept
{
    if (context.heldNotes > 1)
        --context.heldNotes;
    else
        releaseAllNotes();
}

void Renderer::releaseAllNotes() noexcept
{
    context.heldNotes = 0;
    capture.stop();
}

} // namespace Thudmesh
