#include "engine/Renderer.h"

#include "engine/dsp/simd/RunArithmetic.h"

namespace Thudmesh
{

Renderer::Renderer (EngineDisplay& engineDisplay, std::span<SlotDisplay> displays, Capture& clipCapture)
    : display (engineDisplay), slotDisplays (displays), capture (clipCapture)
{
    prepare (defaultSampleRate);
}

void Renderer::prepare (double sampleRate)
{
    if (std::exchange (context.sampleRate, sampleRate) != sampleRate || bytesPerSlot == 0)
        bytesPerSlot = SlotRack::measureSlot (context, offsets.slots.front(), slotDisplays.front());

    context.heldNotes = 0;
    silence = SilenceDetector (sampleRate);
    sources.reset();
    rack.emplace (context, offsets, slotDisplays, bytesPerSlot);
    readChanges.reset();
    roomReverbs.prepare (context.params, sampleRate); // after the modules that held the old ones have gone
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

        context.blockPpq = *ppq;
        wasPlaying = playing = position.getIsPlaying();
    }
}

void Renderer::beginBlock (const RouteTable& routes, const SampleSet& samples, const CurveSet& curves) noexcept
{
    context.samples = &samples;
    context.curves = &curves;
    context.framesPerQuarter = playing ? context.sampleRate * 60.0 / context.bpm : 0.0;
    context.runStart = 0;

    // What the parameters and the rate alone decide stays as it was read while no parameter has changed.
    const auto changes = context.params->changeCount();
    const auto haveSettingsMoved = readChanges != changes;
    readChanges = changes;

    if (haveSettingsMoved)
    {
        sourcesInUse = matrix.beginBlock();
        master.beginBlock (matrix.targetsOf (destModuleMaster));
    }

    sources.beginBlock (sourcesInUse, haveSettingsMoved);
    rack->beginBlock (routes, matrix, haveSettingsMoved);
}

void Renderer::updateModulation (std::span<const Stereo> input, bool isSilent, bool isReadOnlyAtTheEnd) noexcept
{
    sources.advance (input, isSilent, isReadOnlyAtTheEnd);
    matrix.apply (sources, input.size());
}

bool Renderer::processRun (std::span<const Stereo> input, std::span<Stereo> output, bool isSilent) noexcept
{
    if (isSilent ? silence.elapsesWithinSilence (input.size()) : silence.elapsesWithin (input))
        rack->reset();

    // With every slot at rest, only the sums that the editor is shown are read, and the master's gain is applied
    // to silence.
    updateModulation (input, isSilent, rack->restsWith (isSilent));
    const auto isRackSilent = rack->process (output, isSilent);
    const auto isOutputSilent = master.process (input, output, isSilent && isRackSilent);

    // Only the host hears the listen filter.
    monitor.write (output, isOutputSilent);
    capture.write (output);
    const auto isHeardSilent = listen.applyListenFilter (output) && isOutputSilent;

    matrix.show (input.size() - 1);
    context.runStart += input.size();
    return isHeardSilent;
}

void Renderer::endBlock() noexcept
{
    // A host that sends no position leaves the song to go on from here.
    context.blockPpq = context.songPosition (context.runStart);
}

/** While the instance rests, silence gives silence, and only the sources, the matrix and the displays move on. Gives
    the frames passed over: none unless all of them are silent.
*/
std::size_t Renderer::passOverSilence (float* left, float* right, std::size_t numFrames) noexcept
{
    static constexpr PerFrame<Stereo> silentRun {};

    if (! silence.hasElapsed() || ! rack->restsWith (true) || ! master.passesSilence() || ! listen.passesAsTheyAre())
        return 0;

    // What a host sends as silence is silence to give back.
    const auto isGivenBack = holdsOnlyZeros (left, right, numFrames);

    if (! isGivenBack && loudestFiniteOf (left, right, numFrames) > 0.0f)
        return 0;

    std::size_t done = 0;

    // The listen setting may change at any run.
    while (done < numFrames && listen.passesAsTheyAre())
    {
        const auto run = std::span (silentRun).first (std::min (numFrames - done, maxRunLength));
        updateModulation (run, true, true);
        monitor.write (run, true);
        capture.write (run);
        matrix.show (run.size() - 1);
        context.runStart += run.size();
        done += run.size();
    }

    if (! isGivenBack)
    {
        std::fill_n (left, done, 0.0f);
        std::fill_n (right, done, 0.0f);
    }

    return done;
}

void Renderer::render (float* left, float* right, int startFrame, int endFrame) noexcept
{
    PerFrame<Stereo> output;
    const auto input = rack->input();
    const auto end = (std::size_t) endFrame;

    for (auto start = (std::size_t) startFrame; start < end;)
    {
        // Silence that the instance rests through is passed over; any other run is taken as it comes.
        if (const auto passed = passOverSilence (left + start, right + start, end - start); passed > 0)
        {
            start += passed;
            continue;
        }

        const auto numFrames = std::min ({ end - start, maxRunLength, (std::size_t) silence.safeRunLength() });

        const auto loudest = gatherFinite (left + start, right + start, input.first (numFrames));

        if (processRun (input.first (numFrames), std::span (output).first (numFrames), loudest == 0.0f))
        {
            std::fill_n (left + start, numFrames, 0.0f);
            std::fill_n (right + start, numFrames, 0.0f);
        }
        else
        {
            scatter (std::span (output).first (numFrames), left + start, right + start);
        }

        start += numFrames;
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
