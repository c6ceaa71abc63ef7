#include "ui/shell/MachineSettings.h"

#include "platform/SafeReaders.h"
#include "platform/SafeWriters.h"
#include "platform/UserFolders.h"

namespace Thudmesh
{

namespace
{
juce::File settingsFile()
{
    return getUserFolder().getChildFile ("settings.xml");
}
} // namespace

int readMachineSetting()
{
    // Compared as text: read as a number, any nonsense would be 0.
    const auto settings = parseXmlSafely (settingsFile());
    const auto text = settings != nullptr ? settings->getStringAttribute (rendererKey).trim() : juce::String();
    return text == "0" || text == "1" ? text.getIntValue() : automaticRenderer;
}

void writeMachineSetting (const juce::String& key, const juce::String& value)
{
    auto settings = parseXmlSafely (settingsFile());

    // Of a file that cannot be read whole, the keys of its root are still kept.
    if (settings == nullptr)
        settings = readStartTagSafely (settingsFile());

    if (settings == nullptr)
        settings = std::make_unique<juce::XmlElement> ("THUDMESH_SETTINGS");

    settings->setAttribute (key, value);
    std::ignore = writeXmlSafely (settingsFile(), *settings);
}

int countRenderingEngines (const juce::Component& component)
{
    auto* peer = component.getPeer();
    return peer != nullptr ? peer->getAvailableRenderingEngines().size() : 0;
}

void applyRendererSetting (juce::Component& component)
{
    if (auto* peer = component.getPeer())
        if (const auto setting = readMachineSetting();
            needsRendererSwitch (setting, countRenderingEngines (component), peer->getCurrentRenderingEngine()))
            peer->setCurrentRenderingEngine (setting);
}

} // namespace Thudmesh
