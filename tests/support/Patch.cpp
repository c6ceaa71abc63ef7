/*
 * Sets up a patch by chained calls and plays audio through it block by block, as a host would.
 * Modules, parameters and cables reach the processor at once, while rate, block size, transport
 * and MIDI events wait in the patch for render(). Transport carries on from one render to the
 * next, but events are used up by the first.
 */
#include "tests/support/Patch.h"

namespace Thudmesh
{
Patch::Patch() : processor (freshProcessor()), cables (processor.getConnections())
{
    // Neither a load nor a prepare touches these.
    processor.engine.scopeZoom = 0;
    processor.engine.listenEnabled = false;
    transport (EngineDisplay::defaultBpm);
}

Patch Patch::standard()
{
    return {};
}

Patch Patch::transparent()
{
    Patch patch;
    patch.module (0, ModuleType {}).module (1, ModuleType {});
    patch.set (Global::outputGain, 1).set (Global::masterMode, MasterMode::none);
    // Both lists are emptied, because cable() sends the whole of this one and would bring the old
    // connections back.
    patch.cables.clear();
    patch.processor.engine.setCables ({});
    return patch;
}

Patch& Patch::module (int slot, ModuleType type)
{
    setModule (processor, slot, type);
    return *this;
}

Patch& Patch::bypassed (std::initializer_list<int> slots)
{
    for (const auto slot : slots)
        set ({ slot, Param::bypass }, true);

    return *this;
}

Patch& Patch::cable (int source, int destination, float amount, int port)
{
    cables.push_back ({ source, destination, amount, port });
    processor.engine.setCables (cables);
    return *this;
}

Patch& Patch::modulate (ModSource source, ParamRef target, float amountPercent)
{
    // The row is taken once, when the lambda is made, so all four settings go to the same row and
    // the next call gets the next one.
    const auto field = [row = nextModRow++] (Global first) { return modRowParam (first, row); };

    set (field (Global::mod0Src), source);
    set (field (Global::mod0DestModule), target.isGlobal() ? destModuleMaster : destModuleOfSlot (target.slot()));
    set (field (Global::mod0DestParam), target.isGlobal() ? 0 : modRowOf (target.param()));
    return set (field (Global::mod0Amount), amountPercent);
}

Patch& Patch::rate (double newRate)
{
    sampleRate = newRate;
    isPrepared = false;
    return *this;
}

Patch& Patch::blockSize (int numFrames)
{
    // Asks for no new prepare, so a processor already prepared simply gets blocks of another size.
    framesPerBlock = numFrames;
    return *this;
}

Patch& Patch::transport (double bpm, double ppq, bool isPlaying)
{
    playHead.position.setBpm (bpm);
    playHead.position.setPpqPosition (ppq);
    playHead.position.setIsPlaying (isPlaying);
    startPpq = ppq;
    framesPlayed = 0;
    return *this;
}

Patch& Patch::midi (int frame, const juce::MidiMessage& message)
{
    events.addEvent (message, frame);
    return *this;
}

void Patch::advanceTransport (int numFrames)
{
    auto& position = playHead.position;

    // As a workstation does, from the frames played rather than block by block.
    if (position.getIsPlaying())
    {
        framesPlayed += numFrames;
        // At 120 bpm and 48 kHz a quarter note is 24000 frames, so 12000 frames add 0.5. The
        // constructor has set a tempo, so there is one to read.
        position.setPpqPosition (startPpq + (double) framesPlayed / (sampleRate * 60.0 / *position.getBpm()));
    }
}

Audio Patch::render (Audio audio)
{
    if (! std::exchange (isPrepared, true))
    {
        processor.setRateAndBufferSizeDetails (sampleRate, framesPerBlock);
        processor.prepareToPlay (sampleRate, framesPerBlock);
    }

    float* channels[] { audio.channels[0].data(), audio.channels[1].data() };
    processor.setPlayHead (&playHead);

    for (int start = 0; start < audio.size(); start += framesPerBlock)
    {
        const auto numFrames = std::min (framesPerBlock, audio.size() - start);
        // The block refers to the samples of `audio` itself, so the output replaces the input in
        // place.
        juce::AudioBuffer<float> block (channels, 2, start, numFrames);
        juce::MidiBuffer blockEvents;
        // Events are timed from the start of the render and shifted into their block: with blocks
        // of 256, frame 300 becomes frame 44 of the second.
        blockEvents.addEvents (events, start, numFrames, -start);

        processor.processBlock (block, blockEvents);
        // Moves on only after the block, which has to see the position of its own first frame.
        advanceTransport (numFrames);
    }

    // The play head belongs to this patch, so the processor must not keep a pointer to it.
    processor.setPlayHead (nullptr);
    events.clear();
    return audio;
}
} // namespace Thudmesh
