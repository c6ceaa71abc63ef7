/*
 * Builds the help and update dialogs and acts on the button that closed them. Each hands its
 * window and a callback to showAlert; the callback compares the result with the button constants
 * and opens an address, stores the graphics engine or skips a version. The update dialog works on
 * an Info that it shares with its caller, so the caller can read the outcome there.
 */
#include "ui/shell/InfoDialogs.h"

#include "platform/SystemOpen.h"
#include "ui/common/Dialogs.h"
#include "ui/shell/MachineSettings.h"

namespace Thudmesh
{

namespace
{
// These are results of two separate dialogs, so both may use 1. Within one dialog the values must
// differ from each other and from dialogCancelled.
constexpr int openManual = 1;
constexpr int visitWebsite = 1, skipThisVersion = 2;

class HelpWindow final : public juce::AlertWindow
{
public:
    HelpWindow (const juce::Image& logo, bool offersEngineChoice, bool offersManual)
        : AlertWindow ("THUDMESH", {}, juce::MessageBoxIconType::NoIcon)
    {
        if (logo.isValid())
        {
            // The window makes room by the component's size, so the bounds are set before it is
            // added. The window does not own it, which is why it is a member.
            helpLogoComponent.setImage (logo, juce::RectanglePlacement::centred);
            helpLogoComponent.setBounds (logo.getBounds());
            addCustomComponent (&helpLogoComponent);
        }

        addTextBlock ("Version:  " + BuildSettings::version());

        if (offersEngineChoice)
            addEngineChoice();

        if (offersManual)
            addButton ("Open Manual", openManual);

        addButton ("Close", dialogCancelled, juce::KeyPress (juce::KeyPress::escapeKey));
    }

private:
    void addEngineChoice()
    {
        addTextBlock ("If the THUDMESH window flickers or tears, switch the graphics engine. "
                      "This is a setting for this computer only and takes effect when you reopen the plugin window.");
        addComboBox (rendererKey, { "Automatic", "GDI (compatibility)", "Direct2D (default)" }, "Graphics engine");
        // The items follow the settings in order from automaticRenderer: -1 is item 0, 0 is item 1
        // and 1 is item 2. storeEngineChoice reverses this, so items cannot be reordered on their
        // own.
        getComboBoxComponent (rendererKey)
            ->setSelectedItemIndex (readMachineSetting() - automaticRenderer, juce::dontSendNotification);
    }

    juce::ImageComponent helpLogoComponent;
};

void storeEngineChoice (juce::Component& editor, const juce::ComboBox& box)
{
    const auto chosen = box.getSelectedItemIndex() + automaticRenderer;

    if (chosen == readMachineSetting())
        return;

    // Written first, because applyRendererSetting reads the setting back from the file. If the
    // choice is automatic, that call leaves the window's current engine as it is.
    writeMachineSetting (rendererKey, juce::String (chosen));
    applyRendererSetting (editor);
    editor.repaint();
}

juce::String describeUpdate (const UpdateChecker::Info& info)
{
    return "A new version of THUDMESH is available.\n\nYou have " + info.currentVersion + ".  Latest is "
           + info.latestVersion + "." + (info.notes.isEmpty() ? juce::String() : "\n\n" + info.notes);
}
} // namespace

void showHelpDialog (juce::Component& editor, const juce::Image& logo, int numRenderingEngines,
                     const juce::String& manualAddress)
{
    auto onClosed = [&editor, manualAddress] (int result, juce::AlertWindow& window)
    {
        // The box exists only if the choice was offered. It is read whatever the result, so the
        // engine is stored even when the manual is opened.
        if (const auto* box = window.getComboBoxComponent (rendererKey))
            storeEngineChoice (editor, *box);

        if (result == openManual)
            openWebAddress (manualAddress);
    };

    showAlert (editor, std::make_unique<HelpWindow> (logo, numRenderingEngines > 1, manualAddress.isNotEmpty()),
               onClosed);
}

void showUpdateDialog (juce::Component& editor, std::shared_ptr<UpdateChecker::Info> info,
                       std::function<void()> onSkipped)
{
    auto window = std::make_unique<juce::AlertWindow> ("Update available", describeUpdate (*info),
                                                       juce::MessageBoxIconType::NoIcon);
    if (info->downloadUrl.isNotEmpty())
        window->addButton ("Visit website", visitWebsite);

    window->addButton ("Skip for now", dialogCancelled, juce::KeyPress (juce::KeyPress::escapeKey));
    window->addButton ("Skip this version", skipThisVersion);

    // Holding the shared pointer keeps the Info alive for as long as the callback exists.
    auto onClosed = [info, onSkipped] (int result, juce::AlertWindow&)
    {
        if (result == visitWebsite)
        {
            openWebAddress (info->downloadUrl);
        }
        else if (result == skipThisVersion)
        {
            writeSkipVersion (info->latestVersion);
            // Cleared before the call, because the editor's callback decides by this flag whether
            // to hide its button. "Skip for now" leaves it set, so the button stays. onSkipped
            // must not be empty.
            info->updateAvailable = false;
            onSkipped();
        }
    };

    showAlert (editor, std::move (window), onClosed);
}

} // namespace Thudmesh
