#pragma once

#include "ui/common/OwnerBound.h"

#include <gtest/gtest.h>

/*  Stands in for the user at whatever ui/common/Dialogs.h has opened. An answer takes effect before
    the call returns; one that cannot be given fails the test.
*/
namespace Thudmesh::Test
{

/** The frontmost alert window, or null. Its name is its title. */
inline juce::AlertWindow* openAlert()
{
    auto* alert = OwnerBound::findNewest<PendingAlert>();
    return alert != nullptr ? &alert->getWindow() : nullptr;
}

inline juce::String alertTitle()
{
    return openAlert() != nullptr ? openAlert()->getName() : juce::String();
}

inline juce::String alertMessage()
{
    // The window has no getter for it, but describes itself as "<title>. <message>".
    return openAlert() != nullptr ? openAlert()->getDescription().substring (alertTitle().length() + 2)
                                  : juce::String();
}

inline juce::String alertField (const juce::String& name)
{
    return openAlert() != nullptr ? openAlert()->getTextEditorContents (name) : juce::String();
}

/** Types into the named fields and presses a button: `answerAlert ("OK", { { "name", "Kick" } })`. */
inline void answerAlert (const juce::String& buttonText, const std::vector<TextField>& typed = {})
{
    auto* alert = OwnerBound::findNewest<PendingAlert>();
    ASSERT_NE (alert, nullptr) << "no alert is open";

    for (const auto& field : typed)
    {
        auto* editor = alert->getWindow().getTextEditor (field.name);
        ASSERT_NE (editor, nullptr) << "no field " << field.name;
        editor->setText (field.text);
    }

    const auto* button = alert->getWindow().getButton (buttonText);
    ASSERT_NE (button, nullptr) << "no button " << buttonText;
    alert->finish (button->getCommandID());
}

/** The open menu's items without its separators; none when no menu is open. */
inline std::vector<juce::PopupMenu::Item> menuItems()
{
    std::vector<juce::PopupMenu::Item> items;

    if (const auto* pending = OwnerBound::findNewest<PendingMenu>())
        for (juce::PopupMenu::MenuItemIterator i (pending->getMenu(), true); i.next();)
            if (! i.getItem().isSeparator)
                items.push_back (i.getItem());

    return items;
}

/** The texts of menuItems(), those of disabled items in square brackets. */
inline std::vector<std::string> menuTexts()
{
    std::vector<std::string> texts;

    for (const auto& item : menuItems())
        texts.push_back ((item.isEnabled ? item.text : "[" + item.text + "]").toStdString());

    return texts;
}

inline void answerMenu (const juce::String& itemText)
{
    for (const auto& item : menuItems())
        if (item.text == itemText && item.isEnabled)
            return OwnerBound::findNewest<PendingMenu>()->finish (item.itemID);

    FAIL() << "no enabled menu item " << itemText;
}

inline void dismissMenu()
{
    auto* menu = OwnerBound::findNewest<PendingMenu>();
    ASSERT_NE (menu, nullptr) << "no menu is open";
    menu->finish (0);
}

inline const FileRequest* openFileRequest()
{
    const auto* choice = OwnerBound::findNewest<PendingFileChoice>();
    return choice != nullptr ? &choice->getRequest() : nullptr;
}

/** An empty file cancels. */
inline void answerFileChooser (const juce::File& file)
{
    auto* choice = OwnerBound::findNewest<PendingFileChoice>();
    ASSERT_NE (choice, nullptr) << "no file chooser is open";
    choice->finish (file);
}

/** The content of the open call-out box, or null. */
inline juce::Component* openCallOut()
{
    auto* callOut = OwnerBound::findNewest<PendingCallOut>();
    return callOut != nullptr ? &callOut->getContent() : nullptr;
}

} // namespace Thudmesh::Test
