#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  The one way to show anything that outlives the call that opens it.

    A host may close the editor at any moment, so every dialog, menu, chooser and delayed action has an
    owner. When the owner is deleted the window goes with it and the callback is dropped: a callback
    may simply capture the owner's `this`. Message thread only.
*/
namespace Thudmesh
{

struct TextField
{
    juce::String name;
    juce::String text {};
    juce::String label {};
};

/** Text fields above a confirming button (Return) and "Cancel" (Escape). */
struct TextPrompt
{
    juce::String title;
    juce::String message;
    std::vector<TextField> fields;
    juce::String confirmText = "OK";
};

struct FileRequest
{
    enum class Mode
    {
        open,
        save // warns before overwriting
    };

    juce::String title;
    juce::String patterns;
    Mode mode = Mode::open;
    juce::File start {};
};

inline constexpr int dialogCancelled = 0;
inline constexpr int dialogConfirmed = 1;

using AlertCallback = std::function<void (int result, juce::AlertWindow&)>;

/** Shows a prepared window modally, without blocking. The callback hears every result. */
void showAlert (juce::Component& owner, std::unique_ptr<juce::AlertWindow>, AlertCallback);

/** Calls back only on confirmation, with the trimmed texts in the order of the fields. */
void askForText (juce::Component& owner, const TextPrompt&, std::function<void (const juce::StringArray&)>);

/** A prompt with the message "Name:" and the one field "name". The name is trimmed and may be empty. */
void askForName (juce::Component& owner, const juce::String& title, const juce::String& currentName,
                 std::function<void (const juce::String&)>);

/** A question with "Cancel" (Escape). Return does not confirm: what follows cannot be undone. */
void askToConfirm (juce::Component& owner, const juce::String& title, const juce::String& message,
                   const juce::String& confirmText, std::function<void()>);

void showMessage (juce::Component& owner, juce::MessageBoxIconType, const juce::String& title,
                  const juce::String& message);

/** The callback gets the chosen item's ID, or 0 when the menu was dismissed. By default it opens at the mouse. */
void showMenu (juce::Component& owner, juce::PopupMenu, std::function<void (int itemId)>,
               const juce::PopupMenu::Options& = {});

/** Calls back only when a file was chosen. Replaces a chooser that the owner still has open. */
void chooseFile (juce::Component& owner, const FileRequest&, std::function<void (const juce::File&)>);

/** Shows the content in a juce::CallOutBox inside the owner, pointing at an area of it. */
void showCallOut (juce::Component& owner, std::unique_ptr<juce::Component> content, juce::Rectangle<int> target);

void callAfterDelay (juce::Component& owner, int milliseconds, std::function<void()>);

/** Makes Return in each of the named text editors end the window's modal state with the result. */
void confirmDialogOnReturnKey (juce::AlertWindow&, const juce::StringArray& textEditorNames, int result);

} // namespace Thudmesh
