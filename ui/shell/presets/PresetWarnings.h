#pragma once

#include "ui/common/Dialogs.h"

/*  What the header and the browser say when the store refuses. */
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
    showWarning (owner, title,
                 "\"" + oldName + "\" couldn't be renamed. The new name must be a free file name without a \"/\".");
}

inline void warnOfFavouritesFailure (juce::Component& owner)
{
    showWarning (owner, "Favourites", "The list of favourites couldn't be saved.");
}

} // namespace Thudmesh
