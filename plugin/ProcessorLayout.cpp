/*
 * Sends layout edits through the undo manager and keeps the state decoded from them in step.
 * Setting, undoing or redoing a property ends in the same change callback, which reads the curve
 * or sample of that key again and gives the engine the new set. While loadingState is true, writes
 * bypass the history and the callback does nothing, so a loader must read curves and samples
 * itself.
 */
#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
void ThudmeshAudioProcessor::setLayoutProperty (const juce::Identifier& key, const juce::var& value)
{
    layoutTree.setProperty (key, value, loadingState ? nullptr : &undoManager);
}

void ThudmeshAudioProcessor::removeLayoutProperty (const juce::Identifier& key)
{
    layoutTree.removeProperty (key, loadingState ? nullptr : &undoManager);
}

void ThudmeshAudioProcessor::valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key)
{
    if (! loadingState)
        onLayoutPropertyChanged (key);
}

void ThudmeshAudioProcessor::onLayoutPropertyChanged (const juce::Identifier& key)
{
    // Reading a sample may write its path back into the tree; the flag keeps that write from
    // calling this method again.
    const juce::ScopedValueSetter loading (loadingState, true);

    for (const auto& info : curveKinds())
    {
        if (const auto index = info.valueKey.indexOf (key))
        {
            readCurveFromLayout (info.kind, *index);
            engine.setCurves (curves);
        }
    }

    if (const auto slot = LayoutKeys::samplePath.indexOf (key))
    {
        readSampleFromLayout (*slot);
        engine.setSamples (sampleStore.getSamples());
    }
}

void ThudmeshAudioProcessor::setName (const juce::Identifier& key, const juce::String& name)
{
    // An empty name is kept as no key at all, which getModuleName reads back as empty.
    if (name.isEmpty())
        removeLayoutProperty (key);
    else
        setLayoutProperty (key, name);
}

juce::String ThudmeshAudioProcessor::getModuleName (int slot) const
{
    return layoutTree[LayoutKeys::moduleName[slot]].toString();
}

juce::String ThudmeshAudioProcessor::getModuleTitle (int slot) const
{
    const auto name = getModuleName (slot);
    return name.isEmpty() ? slotLabel (slot) : slotLabel (slot) + ": " + name;
}

juce::String ThudmeshAudioProcessor::getModuleDisplayName (int slot) const
{
    const auto type = params.moduleTypeOf (slot);

    // A slot without a module shows its label alone, even if a name is still stored for it.
    // Otherwise a stored name wins over that of the type.
    if (type.isEmpty())
        return slotLabel (slot);

    return getModuleName (slot).isEmpty() ? slotLabel (slot) + ": " + typeNameOf (type) : getModuleTitle (slot);
}
} // namespace Thudmesh
