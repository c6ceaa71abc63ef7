/*
 * Gathers parameter changes into named undo steps and moves through them. parameterValueChanged
 * only notes a change, as it can run on any thread; recordPendingChanges later puts what was noted
 * into the open transaction. Whatever opens a step or moves through the history records first, so
 * that a late change does not land in the wrong step. afterRestore follows each undo, redo and
 * load.
 */
#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
constexpr const char* unnamedStep = "Edit";
constexpr int longestParameterName = 64;
} // namespace

void ThudmeshAudioProcessor::parameterValueChanged (int parameterIndex, float newValue)
{
    // This may be the audio thread.
    hostReadBack.noteSent (parameterIndex, newValue);

    if (parameterTree.noteChange (parameterIndex, newValue))
    {
        // The index is stored before the flag, because recordPendingChanges reads it once it has
        // seen the flag.
        lastChangedParameterIndex = parameterIndex;
        transactionNamePending = true;
    }

    if (const auto ref = ParamRef::fromIndex (parameterIndex);
        ! ref.isGlobal() && (ref.param() == Param::kind || ref.param() == Param::utilKind))
        provideRoomReverb (ref.slot());
}

void ThudmeshAudioProcessor::parameterGestureChanged (int parameterIndex, bool gestureIsStarting)
{
    // The undo manager is worked from the message thread, so gestures reported on any other thread
    // open no step.
    if (! juce::MessageManager::existsAndIsCurrentThread())
        return;

    // Opened before the gesture moves anything: earlier changes go into the previous step, and the
    // gesture gets one named after its parameter.
    if (gestureIsStarting)
        beginTransaction (describeParameterForHistory (getParameters()[parameterIndex]));

    parameterTree.noteGesture (parameterIndex, gestureIsStarting);
}

/** Completes the open step, and names it after the last changed parameter if nobody else has named it. */
void ThudmeshAudioProcessor::recordPendingChanges()
{
    parameterTree.recordChanges();

    // exchange comes first and lowers the flag even if the step is empty or already named, so that
    // an old change cannot name a later step.
    if (transactionNamePending.exchange (false) && undoManager.getNumActionsInCurrentTransaction() > 0
        && undoManager.getCurrentTransactionName().isEmpty())
        undoManager.setCurrentTransactionName (
            describeParameterForHistory (getParameters()[lastChangedParameterIndex]));
}

void ThudmeshAudioProcessor::beginTransaction (const juce::String& name)
{
    recordPendingChanges();
    undoManager.beginNewTransaction (name);
}

void ThudmeshAudioProcessor::finishUndoTransaction()
{
    // The editor's timers come by here regularly.
    engine.releaseRetired();

    // A held button may mean a drag in progress, and closing the step now would split it in two.
    if (juce::ModifierKeys::getCurrentModifiers().isAnyMouseButtonDown())
        return;

    recordPendingChanges();

    if (undoManager.getNumActionsInCurrentTransaction() > 0)
        undoManager.beginNewTransaction();
}

void ThudmeshAudioProcessor::afterRestore()
{
    parameterTree.absorbRounding();
    provideRoomReverbs();
    // The restore itself changes parameters, and these must not name the next step.
    transactionNamePending = false;
    ++restoreCount;
}

bool ThudmeshAudioProcessor::undo()
{
    recordPendingChanges();
    const bool undone = undoManager.undo();
    afterRestore();
    return undone;
}

bool ThudmeshAudioProcessor::redo()
{
    recordPendingChanges();
    const bool redone = undoManager.redo();
    afterRestore();
    return redone;
}

juce::StringArray ThudmeshAudioProcessor::getHistoryDescriptions() const
{
    auto names = undoManager.getUndoDescriptions();
    // The undo manager lists undo steps newest first; reversed, they run from oldest to newest and
    // the redo steps follow on. With A and B done and C undone, the list is A, B, C and the
    // position is 2.
    std::ranges::reverse (names);
    names.addArray (undoManager.getRedoDescriptions());
    std::ranges::replace (names, juce::String(), juce::String (unnamedStep));
    return names;
}

int ThudmeshAudioProcessor::getHistoryPosition() const
{
    return undoManager.getUndoDescriptions().size();
}

void ThudmeshAudioProcessor::jumpToHistoryPosition (int position)
{
    // Pending changes become a step before anything is counted, since they can alter both the list
    // and the position.
    beginTransaction ({});
    // A negative result means undo: from position 4 to 1 gives -3, so three undos. Position 0
    // undoes the whole history.
    const int steps = std::clamp (position, 0, getHistoryDescriptions().size()) - getHistoryPosition();

    for (int step = 0; step < std::abs (steps); ++step)
    {
        steps < 0 ? undoManager.undo() : undoManager.redo();
        afterRestore();
    }
}

juce::String ThudmeshAudioProcessor::describeParameterForHistory (const juce::AudioProcessorParameter* parameter) const
{
    if (parameter == nullptr)
        return unnamedStep;

    const auto name = parameter->getName (longestParameterName);
    const auto ref = ParamRef::fromIndex (parameter->getParameterIndex());

    if (ref.isGlobal())
        return name;

    // Drops what stands before the first ": ", as the module's display name takes its place. A
    // name without that separator gives an empty tail and is used whole.
    const auto tail = name.fromFirstOccurrenceOf (": ", false, false).trim();
    return getModuleDisplayName (ref.slot()) + " - " + (tail.isEmpty() ? name : tail);
}
} // namespace Thudmesh
