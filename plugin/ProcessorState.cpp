/*
 * Packs the whole state into one tree and loads such a tree again, for the host and for pins.
 * Loading runs with loadingState set, so the layout callback stays silent. Parameters, layout and
 * pins go in first; samples and curves are then read from the new layout, and the connections come
 * last, as they are read against the loaded parameters.
 */
#include "model/StateIds.h"
#include "platform/SafeReaders.h"
#include "plugin/StoredPatch.h"
#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
void ThudmeshAudioProcessor::getStateInformation (juce::MemoryBlock& destination)
{
    // The flag makes the stream append to what the block already holds.
    juce::MemoryOutputStream stream (destination, true);
    createStateTree().writeToStream (stream);
}

void ThudmeshAudioProcessor::setStateInformation (const void* data, int sizeInBytes)
{
    // A negative size counts as zero; cast to size_t as it is, it would become a huge one.
    loadStateTree (readTreeSafely (data, (size_t) std::max (sizeInBytes, 0)), true, false);
}

juce::ValueTree ThudmeshAudioProcessor::createStateTree()
{
    // What has arrived so far, the host's automation among it, is recorded first, so that the tree holds every change.
    parameterTree.recordChanges();

    return { StateIds::root,
             {},
             { parameterTree.createTree(), layoutTree.createCopy(), writeConnections (getConnections()),
               pinsTree.createCopy() } };
}

bool ThudmeshAudioProcessor::loadStateTree (const juce::ValueTree& tree, bool replaceParameters, bool keepMidiMode)
{
    // A tree of any other type is taken for bare parameters.
    const bool isWholeState = tree.hasType (StateIds::root);
    const auto storedParameters = isWholeState ? tree.getChildWithName (StateIds::parameters) : tree;

    // The tree's values are laid over these: over the defaults when a patch replaces everything,
    // over the current values when a pin is restored.
    auto values = replaceParameters ? ParameterTree::defaultValues() : parameterTree.currentValues();
    const bool namesParameters = readParameters (storedParameters, values);

    // A bare tree is accepted only for a full replacement and only if parameters were found in it.
    // Up to here only local values have changed, so a refusal leaves the state as it was.
    if (! isWholeState && ! (replaceParameters && namesParameters))
        return false;

    const juce::ScopedValueSetter loading (loadingState, true);

    if (storedParameters.isValid())
    {
        if (isWholeState)
            migrateParameters (storedParameters, values);

        // Comes after the migration, so that neither it nor the stored values can bring in another
        // mode.
        if (keepMidiMode)
            values[(size_t) ParamRef (Global::midiMode).index()] = params.get (Global::midiMode);

        parameterTree.load (values);
    }

    if (isWholeState)
    {
        if (const auto layout = tree.getChildWithName (StateIds::layout); layout.isValid())
            layoutTree.copyPropertiesFrom (layout, nullptr);

        // A state without this child leaves the list of pins alone, which restoring a pin relies
        // on.
        if (const auto pins = tree.getChildWithName (StateIds::pins); pins.isValid())
            pinsTree.copyPropertiesAndChildrenFrom (pins, nullptr);

        readSamplesFromLayout();
        readCurvesFromLayout();

        if (const auto cables = tree.getChildWithName (StateIds::connections); cables.isValid())
            setConnections (readConnections (cables, params));
    }

    if (replaceParameters)
    {
        // Pending changes are recorded first, so that they vanish with the history instead of
        // turning up later as a step.
        beginTransaction ({});
        undoManager.clearUndoHistory();
    }

    engine.resetRequested = true;
    ++loadCount;
    afterRestore();
    return true;
}
} // namespace Thudmesh
