#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** The steps that undo and redo walk through. */
class UndoHistory
{
public:
    virtual ~UndoHistory() = default;

    /** Begins an undo step. Use this and not the undo manager's own call, which would put parameter changes that
        the framework has not recorded yet into the new step. For the same reason give attachments no undo manager.
    */
    virtual void beginTransaction (const juce::String& name) = 0;

    /** Names and closes the open step, unless a mouse button is held. */
    virtual void finishUndoTransaction() = 0;

    virtual bool undo() = 0;
    virtual bool redo() = 0;

    /** All steps from the oldest to the newest; the first `getHistoryPosition` of them are done. */
    virtual juce::StringArray getHistoryDescriptions() const = 0;
    virtual int getHistoryPosition() const = 0;
    virtual void jumpToHistoryPosition (int position) = 0;
};
} // namespace Thudmesh
