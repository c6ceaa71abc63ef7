/*
 * Words the warnings for refused saves, renames and favourites changes, and the question before a
 * preset is deleted. Nothing here touches a preset: the deletion itself is the caller's callback,
 * handed on to askToConfirm.
 */
#pragma once

#include "ui/common/Dialogs.h"
#include "ui/shell/presets/PresetNames.h"

/*  What the header and the browser say when the store refuses, and what they ask before what cannot be undone. */
namespace Thudmesh
{

inline void showWarning (juce::Component& owner, const juce::String& title, const juce::String& message)
{
    showMessage (owner, juce::MessageBoxIconType::WarningIcon, title, message);
}

inline void warnOfSaveFailure (juce::Component& owner, const juce::String& title, const juce::String& name)
{
    showWarning (owner, title,
                 "\"" + name + "\" couldn't be saved. Check the name, and that the Presets folder can be written to.");
}

inline void warnOfRenameFailure (juce::Component& owner, const juce::String& title, const juce::String& oldName)
{
    // The store's rename calls return only true or false, so the text states the rules for a name
    // instead of the exact cause.
    showWarning (owner, title,
                 "\"" + oldName + "\" couldn't be renamed. The new name must be a free file name without a \"/\".");
}

inline void warnOfFavouritesFailure (juce::Component& owner)
{
    showWarning (owner, "Favourites", "The list of favourites couldn't be saved.");
}

inline void askToDeletePreset (juce::Component& owner, const juce::String& name, std::function<void()> deletePreset)
{
    // The name serves only the text, cut to its last part; the callback must know its own target.
    askToConfirm (owner, "Delete Preset", "Delete the preset \"" + presetLeafName (name) + "\"? This cannot be undone.",
                  "Delete", std::move (deletePreset));
}

} // namespace Thudmesh
