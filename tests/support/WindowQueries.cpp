/*
 * Runs the message loop for a time or until something holds, and reads what components and menus
 * show. `pumpUntil` repeats `pumpMessages`, and the menu and timer helpers wait through it. All of
 * this has to run on the message thread, because the loop is dispatched from here.
 */
#include "tests/support/Window.h"

namespace Thudmesh
{

namespace
{
/** Menus keep their items private, but describe them to screen readers. */
std::vector<juce::AccessibilityHandler*> openMenuItems()
{
    std::vector<juce::AccessibilityHandler*> items;

    // Polled until it finds something, so the list is filled by one successful round and holds no
    // item twice. If no menu opens before the timeout, the list stays empty.
    const auto collect = [&]
    {
        if (auto* menu = juce::Component::getCurrentlyModalComponent())
            for (auto* child : findAll<juce::Component> (*menu))
                if (auto* handler = child->getAccessibilityHandler())
                    if (handler->getRole() == juce::AccessibilityRole::menuItem)
                        items.push_back (handler);

        return ! items.empty();
    };

    pumpUntil (collect);
    return items;
}
} // namespace

void pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);

    // On a busy machine the time can be up before a message's turn has come.
    bool isCaughtUp = false;
    // The flag is captured by reference, which is sound because the function does not return
    // before the call has run.
    juce::MessageManager::callAsync ([&isCaughtUp] { isCaughtUp = true; });

    while (! isCaughtUp)
        juce::MessageManager::getInstance()->runDispatchLoopUntil (1);
}

bool pumpUntil (const std::function<bool()>& condition, int timeoutMs)
{
    const auto deadline = juce::Time::getMillisecondCounterHiRes() + timeoutMs;

    // The condition is tested before the clock, so one that already holds succeeds even with a
    // timeout of 0.
    while (! condition())
    {
        if (juce::Time::getMillisecondCounterHiRes() > deadline)
            return false;

        pumpMessages (2);
    }

    return true;
}

void pumpPastTimersDueWithin (int milliseconds)
{
    // The framework calls timers in the order they fall due, so one that falls due later comes after them all.
    bool hasTicked = false;
    juce::TimedCallback later { [&hasTicked] { hasTicked = true; } };
    later.startTimer (milliseconds);
    pumpUntil ([&hasTicked] { return hasTicked; });
}

juce::String textOf (const juce::Component& component)
{
    if (const auto* button = dynamic_cast<const juce::Button*> (&component))
        return button->getButtonText();

    if (const auto* label = dynamic_cast<const juce::Label*> (&component))
        return label->getText();

    if (const auto* box = dynamic_cast<const juce::ComboBox*> (&component))
        return box->getText();

    if (const auto* editor = dynamic_cast<const juce::TextEditor*> (&component))
        return editor->getText();

    return component.getName();
}

bool chooseMenuItem (const juce::String& text)
{
    for (auto* item : openMenuItems())
    {
        // The title must match exactly, and the first match decides the result.
        if (item->getTitle() != text)
            continue;

        const auto& actions = item->getActions();

        // An item with a submenu opens it; any other is pressed. If neither action is available,
        // as for a disabled item, nothing is chosen.
        if (! actions.invoke (juce::AccessibilityActionType::showMenu)
            && ! actions.invoke (juce::AccessibilityActionType::press))
            return false;

        pumpMessages();
        return true;
    }

    return false;
}

juce::Image snapshotOf (juce::Component& component, float scale)
{
    return component.createComponentSnapshot (component.getLocalBounds(), true, scale);
}

void saveScreenshot (juce::Component& component, const juce::String& name, float scale)
{
    const auto folder = juce::SystemStats::getEnvironmentVariable ("THUDMESH_SCREENSHOTS", {});

    if (folder.isEmpty())
        return;

    // A relative folder counts from the working directory, while an absolute path is taken as it
    // is.
    const auto file = juce::File::getCurrentWorkingDirectory().getChildFile (folder).getChildFile (name + ".png");
    // Without this, the stream would append the new image to an old one.
    file.deleteFile();
    file.create();

    juce::FileOutputStream stream (file);
    juce::PNGImageFormat().writeImageToStream (snapshotOf (component, scale), stream);
}

} // namespace Thudmesh
