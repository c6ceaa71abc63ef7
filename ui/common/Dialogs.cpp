/*
 * Builds the editor's dialogs, menus, choosers and delayed calls and ties each to an owner
 * component through OwnerBound::create. Text prompts, confirmations and messages all end in
 * showAlert, which takes over the finished window, so fields, buttons and key handlers are added
 * before that. The prompts wrap the caller's callback in one that first checks the result code,
 * and so the caller hears only of a confirmation. askForName is a text prompt with a single field.
 */
#include "ui/common/Dialogs.h"

#include "ui/common/OwnerBound.h"

namespace Thudmesh
{

namespace
{
/** The framework's message box hangs its icon over its top-left corner, where the box's edges cut it. This one keeps
    the icon whole in the column that the box leaves for it. */
class MessageLook final : public juce::LookAndFeel_V4
{
public:
    // The text area that the framework passes in is ignored: box, icon and text are placed from
    // the window's own bounds, so the constants here have to agree with the layout that sized the
    // window.
    void drawAlertBox (juce::Graphics& g, juce::AlertWindow& alert, const juce::Rectangle<int>&,
                       juce::TextLayout& text) override
    {
        constexpr float corner = 4.0f;
        constexpr int iconColumn = 80, textTop = 30; // where the framework's layout leaves room

        const auto bounds = alert.getLocalBounds().toFloat();
        g.setColour (alert.findColour (juce::AlertWindow::outlineColourId));
        // The stroke is centred on the window's edge, so only the inner one of its two pixels is
        // visible. The fill is drawn in by one pixel and starts where that ends.
        g.drawRoundedRectangle (bounds, corner, 2.0f);
        g.setColour (alert.findColour (juce::AlertWindow::backgroundColourId));
        g.fillRoundedRectangle (bounds.reduced (1.0f), corner);

        // The icon spans x from 14 to 66, which leaves 14 pixels on either side of it in the
        // 80-pixel column.
        drawIcon (g, alert.getAlertType(), { 14.0f, 22.0f, 52.0f, 52.0f });

        g.setColour (alert.findColour (juce::AlertWindow::textColourId));
        // The text keeps clear of the icon column even for a box without an icon, and ends above
        // the space for the buttons.
        text.draw (g, bounds.withTrimmedLeft ((float) iconColumn)
                          .withTop ((float) textTop)
                          .withTrimmedBottom ((float) getAlertWindowButtonHeight() + 20.0f));
    }

private:
    static void drawIcon (juce::Graphics& g, juce::MessageBoxIconType type, juce::Rectangle<float> area)
    {
        if (type == juce::MessageBoxIconType::NoIcon)
            return;

        juce::Path shape;
        const bool warns = type == juce::MessageBoxIconType::WarningIcon;

        // A triangle stands for a warning, a disc for every other type that has an icon.
        if (warns)
            shape.addTriangle (area.getCentreX(), area.getY(), area.getRight(), area.getBottom(), area.getX(),
                               area.getBottom());
        else
            shape.addEllipse (area);

        g.setColour (warns ? juce::Colour (0xccff5a1f) : juce::Colour (0xaa00b0b9));
        g.fillPath (warns ? shape.createPathWithRoundedCorners (5.0f) : shape);

        // Any type that is neither a warning nor an information gets the question mark.
        const auto sign = warns ? "!" : type == juce::MessageBoxIconType::InfoIcon ? "i" : "?";
        g.setColour (juce::Colours::white);
        g.setFont (juce::FontOptions (area.getHeight() * 0.6f, juce::Font::bold));
        // A triangle is narrow at the top, so its sign is centred in the lower four fifths: of 52
        // pixels 10.4 are trimmed, which moves the sign down by 5.2.
        g.drawText (sign, area.withTrimmedTop (warns ? area.getHeight() * 0.2f : 0.0f), juce::Justification::centred);
    }
};

/** A message box in that look, which lasts as long as any such box does. */
class MessageWindow final : public juce::AlertWindow
{
public:
    MessageWindow (const juce::String& title, const juce::String& message, juce::MessageBoxIconType icon)
        : juce::AlertWindow (title, message, icon)
    {
        setLookAndFeel (&look.get());
    }

    // The look has to be let go of here: the member that holds it is destroyed before the base
    // class, which would otherwise still refer to it.
    ~MessageWindow() override { setLookAndFeel (nullptr); }

private:
    juce::SharedResourcePointer<MessageLook> look;
};
} // namespace

// The callback can be empty, as it is for showMessage.
void showAlert (juce::Component& owner, std::unique_ptr<juce::AlertWindow> window, AlertCallback onResult)
{
    OwnerBound::create<PendingAlert> (owner, std::move (window), std::move (onResult)).show();
}

void askForText (juce::Component& owner, const TextPrompt& prompt,
                 std::function<void (const juce::StringArray&)> onConfirmed)
{
    auto window = std::make_unique<juce::AlertWindow> (prompt.title, prompt.message, juce::MessageBoxIconType::NoIcon);
    juce::StringArray names;

    for (const auto& field : prompt.fields)
    {
        window->addTextEditor (field.name, field.text, field.label);
        names.add (field.name);
    }

    window->addButton (prompt.confirmText, dialogConfirmed, juce::KeyPress (juce::KeyPress::returnKey));
    window->addButton ("Cancel", dialogCancelled, juce::KeyPress (juce::KeyPress::escapeKey));
    // Return in a field ends the dialog with the same result as the confirming button, so both
    // pass the check in readFields.
    confirmDialogOnReturnKey (*window, names, dialogConfirmed);

    // Holds its own copy of the names, because the prompt is only a reference and may be gone by
    // the time the dialog closes.
    auto readFields = [names, onConfirmed = std::move (onConfirmed)] (int result, juce::AlertWindow& closed)
    {
        if (result != dialogConfirmed)
            return;

        juce::StringArray texts;

        // Texts are looked up by name, so the fields of a prompt need different names: two that
        // share one would both give the first field's text.
        for (const auto& name : names)
            texts.add (closed.getTextEditorContents (name).trim());

        onConfirmed (texts);
    };

    // Fetched before the move, which leaves `window` null. A prompt without fields has no first
    // name and finds no editor, hence the null check further down.
    auto* firstField = window->getTextEditor (names[0]);
    showAlert (owner, std::move (window), std::move (readFields));

    // The window would give the focus to a button.
    if (firstField != nullptr)
        firstField->grabKeyboardFocus();
}

void askForName (juce::Component& owner, const juce::String& title, const juce::String& currentName,
                 std::function<void (const juce::String&)> onConfirmed)
{
    // There is one text for each field, so a confirmed prompt with one field has a texts[0].
    askForText (owner, { title, "Name:", { { "name", currentName } } },
                [onConfirmed = std::move (onConfirmed)] (const juce::StringArray& texts) { onConfirmed (texts[0]); });
}

void askToConfirm (juce::Component& owner, const juce::String& title, const juce::String& message,
                   const juce::String& confirmText, std::function<void()> onConfirmed)
{
    auto window = std::make_unique<juce::AlertWindow> (title, message, juce::MessageBoxIconType::NoIcon);
    window->addButton (confirmText, dialogConfirmed);
    window->addButton ("Cancel", dialogCancelled, juce::KeyPress (juce::KeyPress::escapeKey));

    auto act = [onConfirmed = std::move (onConfirmed)] (int result, juce::AlertWindow&)
    {
        if (result == dialogConfirmed)
            onConfirmed();
    };

    showAlert (owner, std::move (window), std::move (act));
}

void showMessage (juce::Component& owner, juce::MessageBoxIconType icon, const juce::String& title,
                  const juce::String& message)
{
    auto window = std::make_unique<MessageWindow> (title, message, icon);
    // Both keys close the box through its one button. Nothing listens for the result, so its code
    // makes no difference here.
    window->addButton ("OK", dialogCancelled, juce::KeyPress (juce::KeyPress::escapeKey),
                       juce::KeyPress (juce::KeyPress::returnKey));
    showAlert (owner, std::move (window), nullptr);
}

void showMenu (juce::Component& owner, juce::PopupMenu menu, std::function<void (int)> onResult,
               const juce::PopupMenu::Options& options)
{
    OwnerBound::create<PendingMenu> (owner, std::move (menu), std::move (onResult)).show (options);
}

void chooseFile (juce::Component& owner, const FileRequest& request, std::function<void (const juce::File&)> onChosen)
{
    // The earlier chooser is released before the new one exists, so the search cannot come upon
    // the new one.
    if (auto* previous = OwnerBound::findNewest<PendingFileChoice> (&owner))
        previous->release();

    OwnerBound::create<PendingFileChoice> (owner, request, std::move (onChosen)).show();
}

void showCallOut (juce::Component& owner, std::unique_ptr<juce::Component> content, juce::Rectangle<int> target)
{
    OwnerBound::create<PendingCallOut> (owner, std::move (content), target, owner).show();
}

void callAfterDelay (juce::Component& owner, int milliseconds, std::function<void()> action)
{
    // Creating the call is enough. Unlike the windows and menus, it has no show to follow.
    OwnerBound::create<PendingCall> (owner, milliseconds, std::move (action));
}

void confirmDialogOnReturnKey (juce::AlertWindow& window, const juce::StringArray& textEditorNames, int result)
{
    // Names without an editor are skipped. The handlers may refer to the window because the
    // editors belong to it, and their handlers go with them.
    for (const auto& name : textEditorNames)
        if (auto* editor = window.getTextEditor (name))
            editor->onReturnKey = [&window, result] { window.exitModalState (result); };
}

} // namespace Thudmesh
