/*
 * Loads the built bundle through JUCE's VST3 hosting and moves plug-in state in and out of it.
 * JUCE wraps a plug-in's state as base64 text inside an XML envelope, so getState unwraps it and
 * setState builds the same envelope around a raw block or a serialised tree. Presets are read from
 * XML files into such trees.
 */
#include "tools/host/HostedPlugin.h"

#include "model/Limits.h"
#include "model/StateIds.h"
#include "platform/SafeReaders.h"
#include "tools/host/HostError.h"
#include "tools/host/Performance.h"

namespace Thudmesh::Host
{
namespace
{
// The envelope in which the framework's hosting keeps a plug-in's own state.
constexpr const char* envelopeTag = "VST3PluginState";
constexpr const char* componentTag = "IComponent";
} // namespace

HostedPlugin::HostedPlugin()
{
    juce::VST3PluginFormat format;
    juce::OwnedArray<juce::PluginDescription> types;
    format.findAllTypesForFile (types, bundle().getFullPathName());

    juce::String error = "no plug-in found";

    // Takes the first type found in the bundle. If there is none, the message set above stands; a
    // failed creation puts its own in its place.
    if (! types.isEmpty())
        instance = format.createInstanceFromDescription (*types[0], defaultSampleRate, blockSize, error);

    if (instance == nullptr)
        throw HostError ("cannot load " + bundle().getFullPathName() + ": " + error);
}

juce::File HostedPlugin::bundle()
{
    return juce::File (juce::CharPointer_UTF8 (THUDMESH_BUNDLE));
}

juce::MemoryBlock HostedPlugin::getState() const
{
    juce::MemoryBlock wrapped, state;
    instance->getStateInformation (wrapped);

    // If the data is not such an envelope, the returned block stays empty.
    if (const auto envelope = juce::AudioProcessor::getXmlFromBinary (wrapped.getData(), (int) wrapped.getSize()))
        state.fromBase64Encoding (envelope->getChildElementAllSubText (componentTag, {}));

    return state;
}

void HostedPlugin::setState (const juce::MemoryBlock& state) const
{
    juce::XmlElement envelope (envelopeTag);
    envelope.createNewChildElement (componentTag)->addTextElement (state.toBase64Encoding());

    juce::MemoryBlock wrapped;
    juce::AudioProcessor::copyXmlToBinary (envelope, wrapped);
    instance->setStateInformation (wrapped.getData(), (int) wrapped.getSize());
}

void HostedPlugin::setState (const juce::ValueTree& tree) const
{
    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    setState (stream.getMemoryBlock());
}

juce::ValueTree HostedPlugin::readPreset (const juce::File& file)
{
    const auto xml = parseXmlSafely (file);

    // Accepts either a whole state or an element with at least one parameter directly below it.
    // Unreadable XML gives null and ends in the same error.
    if (xml == nullptr || ! (xml->hasTagName (StateIds::root) || xml->getChildByName (StateIds::param) != nullptr))
        throw HostError ("cannot read a preset from " + file.getFullPathName());

    return treeFromXmlSafely (*xml);
}
} // namespace Thudmesh::Host
