#pragma once

#include <juce_data_structures/juce_data_structures.h>

namespace Thudmesh
{
/** The patch as one tree, for presets, and the counts that tell a view that another patch has come in. */
class WholePatch
{
public:
    virtual ~WholePatch() = default;

    virtual juce::ValueTree createStateTree() = 0;

    /** Gives false, and changes nothing, for a tree that is neither a state nor holds a known parameter.
        @param replaceParameters  gives parameters that the tree lacks their default, and clears the history
    */
    virtual bool loadStateTree (const juce::ValueTree&, bool replaceParameters, bool keepMidiMode) = 0;

    /** Moves with every load, undo and redo: whatever was read from the patch before is then out of date. */
    virtual juce::uint32 getRestoreCount() const noexcept = 0;

    /** Moves whenever a whole patch replaces the one before: a host state, a preset, a pin, or the undo or redo of a
        pin. */
    virtual juce::uint32 getLoadCount() const noexcept = 0;

    /** The name of the preset last loaded or saved, which hosts show as the one program. */
    virtual juce::String getPresetName() const = 0;
    virtual void setPresetName (const juce::String&) = 0;
};
} // namespace Thudmesh
