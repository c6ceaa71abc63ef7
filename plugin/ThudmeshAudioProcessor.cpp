/*
 * Builds the plug-in instance and passes the host's audio callbacks to the engine. The constructor
 * binds the parameters, sets the first cables and starts a timer. A reverb wanted away from the
 * message thread is only flagged, and the timer has it built later.
 */
#include "plugin/ThudmeshAudioProcessor.h"

#include "model/StateIds.h"

namespace Thudmesh
{
ThudmeshAudioProcessor::ThudmeshAudioProcessor()
    : AudioProcessor (BusesProperties()
                          .withInput ("Input", juce::AudioChannelSet::stereo())
                          .withOutput ("Output", juce::AudioChannelSet::stereo())),
      layoutTree (StateIds::layout), pinsTree (StateIds::pins)
{
    engine.bindParameters (params);
    layoutTree.addListener (this);
    // A new instance runs its input through slots 0 and 1 in series to the output.
    setConnections ({ { inputNode, 0 }, { 0, 1 }, { 1, outputNode } });
    updateChecker.launch (BuildSettings::version(), updateInfo);

    // The parameters end with this object, so it need not walk them all again to leave.
    for (auto* parameter : getParameters())
        parameter->addListener (this);

    constexpr int followUpMs = 50;
    followUp.startTimer (followUpMs);
}

ThudmeshAudioProcessor::~ThudmeshAudioProcessor() = default;

bool ThudmeshAudioProcessor::isBusesLayoutSupported (const BusesLayout& layout) const
{
    const auto stereo = juce::AudioChannelSet::stereo();
    return layout.getMainInputChannelSet() == stereo && layout.getMainOutputChannelSet() == stereo;
}

void ThudmeshAudioProcessor::prepareToPlay (double sampleRate, int)
{
    engine.prepare (sampleRate);
}

void ThudmeshAudioProcessor::provideRoomReverb (int slot)
{
    if (juce::MessageManager::existsAndIsCurrentThread())
        engine.provideRoomReverb (slot);
    else
        roomReverbsWanted = true;
}

// The flag does not say which slot asked, so one request goes over every slot.
void ThudmeshAudioProcessor::provideRoomReverbs()
{
    for (int slot = 0; slot < numSlots; ++slot)
        engine.provideRoomReverb (slot);
}

void ThudmeshAudioProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    engine.process (buffer, midi, getPlayHead());
    midi.clear();
}

void ThudmeshAudioProcessor::processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer& midi)
{
    // The audio buffer stays as it came, which is the bypass, while the engine still gets the
    // MIDI.
    engine.processBypassed (midi);
    midi.clear();
}

double ThudmeshAudioProcessor::getSampleRateOrDefault() const noexcept
{
    return getSampleRate() > 0 ? getSampleRate() : defaultSampleRate;
}
} // namespace Thudmesh

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    // Gives null when there is no memory for the object.
    return new (std::nothrow) Thudmesh::ThudmeshAudioProcessor;
}
