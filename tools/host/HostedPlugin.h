#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh::Host
{
/** The built bundle, loaded through VST3 as a workstation would load it. */
class HostedPlugin
{
public:
    HostedPlugin();

    static juce::File bundle();

    juce::AudioPluginInstance* operator->() const noexcept { return instance.get(); }
    juce::AudioPluginInstance& operator*() const noexcept { return *instance; }

    /** The block that the plug-in hands to a host for its project. */
    juce::MemoryBlock getState() const;
    void setState (const juce::MemoryBlock&) const;
    void setState (const juce::ValueTree&) const;

    /** Reads a preset file as a tree that `setState` takes. */
    static juce::ValueTree readPreset (const juce::File&);

private:
    std::unique_ptr<juce::AudioPluginInstance> instance;
};
} // namespace Thudmesh::Host
