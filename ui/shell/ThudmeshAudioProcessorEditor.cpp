#include "plugin/ThudmeshAudioProcessor.h"

juce::AudioProcessorEditor* Thudmesh::ThudmeshAudioProcessor::createEditor()
{
    return nullptr;
}
