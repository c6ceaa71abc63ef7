/*
 * Keeps named snapshots of the state in pinsTree and restores them as undoable steps. addPin
 * stores a state tree stripped of its pins; restorePin performs an action that holds this snapshot
 * and the state it replaces, so that perform loads the one and undo the other. Changes to the list
 * of pins itself are written without the undo manager and stay out of the history.
 */
#include "model/StateIds.h"
#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
/** Pins never nest, and restoring one leaves the list of pins alone. Works in place. */
juce::ValueTree withoutPins (juce::ValueTree state)
{
    // Runs from the last child down, so that a removal does not shift the indexes still to be
    // visited.
    for (int index = state.getNumChildren(); --index >= 0;)
        if (state.getChild (index).hasType (StateIds::pins))
            state.removeChild (index, nullptr);

    return state;
}

class RestorePinAction final : public juce::UndoableAction
{
public:
    RestorePinAction (ThudmeshAudioProcessor& owner, const juce::ValueTree& snapshot)
        : processor (owner), before (withoutPins (owner.createStateTree())), pinned (withoutPins (snapshot))
    {}

    bool perform() override { return load (pinned); }
    bool undo() override { return load (before); }
    // A nominal cost that the undo manager weighs against its history limit; it is not measured
    // from the trees.
    int getSizeInUnits() override { return 4000; }

private:
    bool load (const juce::ValueTree& state)
    {
        // The first flag must be false: true would clear the undo history, which owns this very
        // action. The second keeps the MIDI mode in use.
        processor.loadStateTree (state, false, true);
        processor.updateHostDisplay();
        return true;
    }

    ThudmeshAudioProcessor& processor;
    const juce::ValueTree before, pinned; // A snapshot never changes, so it is shared with its pin.
};
} // namespace

void ThudmeshAudioProcessor::addPin (const juce::String& name)
{
    // A state with more could not be loaded again.
    if (pinsTree.getNumChildren() >= maxPins)
        return;

    finishUndoTransaction();

    // With two pins present, an unnamed one becomes "Pin 3". Names may repeat, as pins are
    // addressed by index.
    const auto shownName = name.isEmpty() ? "Pin " + juce::String (pinsTree.getNumChildren() + 1) : name;
    const juce::ValueTree pin { StateIds::pin,
                                { { StateIds::pinName, shownName },
                                  { StateIds::pinTime, juce::Time::currentTimeMillis() } },
                                { withoutPins (createStateTree()) } };
    pinsTree.appendChild (pin, nullptr);
}

void ThudmeshAudioProcessor::removePin (int index)
{
    pinsTree.removeChild (index, nullptr);
}

void ThudmeshAudioProcessor::renamePin (int index, const juce::String& name)
{
    if (auto pin = pinsTree.getChild (index); pin.isValid() && name.isNotEmpty())
        pin.setProperty (StateIds::pinName, name, nullptr);
}

void ThudmeshAudioProcessor::restorePin (int index)
{
    const auto pin = pinsTree.getChild (index);
    const auto snapshot = pin.getChildWithName (StateIds::root);

    // An index out of range gives an invalid pin, whose child is invalid too, so this one test
    // covers both cases.
    if (! snapshot.isValid())
        return;

    beginTransaction ("Restore pin: " + pin[StateIds::pinName].toString());
    undoManager.perform (new RestorePinAction (*this, snapshot));
    // Closes the step at once, so that a later edit does not join the restore.
    undoManager.beginNewTransaction();
}
} // namespace Thudmesh
