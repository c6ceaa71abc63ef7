/*
 * Runs the bar with the bank box, the preset box and the buttons around them. The current bank and
 * preset live in the store; the controls change them there and then refill the boxes from it, so
 * the store decides what is shown. Refilling is silent, which keeps a refresh from being taken for
 * a choice by the user. Loading also tells the owner through onPresetLoaded. Menu commands and
 * dialogs finish in callbacks, which carry the names they need, warn if the store reports failure
 * and refresh the lists.
 */
#include "ui/shell/presets/PresetControls.h"

#include "ui/shell/presets/PresetWarnings.h"

namespace Thudmesh
{

namespace
{
enum MenuItem
{
    // Starts at 1 because a popup menu returns 0 when it is dismissed.
    renameItem = 1,
    deleteItem,
    factoryNoteItem,
    exportItem,
    importItem
};

constexpr auto bankExtension = ".tmesh-bank";
constexpr auto bankPattern = "*.tmesh-bank";

// Replaces the items without calling onChange, which for the preset box could load a preset during
// a refresh. Item ids start at 1, since a combo box keeps 0 for no selection. The shown text
// needn't be among the items: the preset box goes on naming the current preset after a change to a
// bank that lacks it.
void fill (juce::ComboBox& box, const juce::StringArray& items, const juce::String& shown)
{
    box.clear (juce::dontSendNotification);
    box.addItemList (items, 1);
    box.setText (shown, juce::dontSendNotification);
}
} // namespace

PresetControls::PresetControls (PresetStore& storeToUse) : store (storeToUse)
{
    addChildAndSetID (&bankBox, "bankBox");
    addChildAndSetID (&presetBox, "presetBox");
    addChildAndSetID (&favouriteButton, "favouriteButton");
    addChildAndSetID (&presetMenuButton, "presetMenuButton");
    addChildAndSetID (&previousButton, "previousButton");
    addChildAndSetID (&nextButton, "nextButton");
    addChildAndSetID (&saveAsButton, "saveAsButton");
    addChildAndSetID (&browseButton, "browseButton");

    bankBox.onChange = [this] { bankChosen(); };
    presetBox.onChange = [this] { presetChosen(); };
    favouriteButton.onClick = [this] { toggleFavourite(); };
    presetMenuButton.onClick = [this] { showPresetMenu(); };
    saveAsButton.onClick = [this] { showSavePresetDialog(); };
    browseButton.onClick = [this] { juce::NullCheckedInvocation::invoke (onBrowse); };

    previousButton.onClick = [this]
    {
        store.loadPreviousPreset();
        // Tells the owner and refills the preset box, as after a choice from the list.
        presetLoaded();
    };

    nextButton.onClick = [this]
    {
        store.loadNextPreset();
        presetLoaded();
    };

    refreshLists();
}

void PresetControls::resized()
{
    // Positions and widths are fixed and end at 488 pixels; the height alone follows the
    // component.
    bankBox.setBounds (0, 0, 88, getHeight());
    presetBox.setBounds (94, 0, 148, getHeight());
    favouriteButton.setBounds (246, 0, 26, getHeight());
    presetMenuButton.setBounds (276, 0, 26, getHeight());
    previousButton.setBounds (308, 0, 24, getHeight());
    nextButton.setBounds (334, 0, 24, getHeight());
    saveAsButton.setBounds (364, 0, 58, getHeight());
    browseButton.setBounds (426, 0, 62, getHeight());
}

//==============================================================================
void PresetControls::refreshLists()
{
    refreshBankList();
    refreshPresetList();
}

void PresetControls::refreshBankList()
{
    fill (bankBox, store.getBankNames(), store.currentBank);
}

void PresetControls::refreshPresetList()
{
    // Lists the current bank without a search text, unlike the browser.
    fill (presetBox, store.getPresetNames (store.currentBank), store.currentPreset);
    updateFavouriteButton();
}

void PresetControls::updateFavouriteButton()
{
    // A preset without a file can't be made a favourite, so its button is disabled.
    favouriteButton.setEnabled (store.hasFile (store.currentPreset));

    const auto isFavourite = store.isFavourite (store.currentPreset);
    favouriteButton.setButtonText (juce::String::charToString (isFavourite ? filledStar : hollowStar));
    favouriteButton.setTooltip (isFavourite ? "Remove from favourites" : "Add to favourites");
}

void PresetControls::bankChosen()
{
    // Choosing a bank changes the list of presets but loads none of them. Empty text and the bank
    // already in use are ignored.
    if (const auto bank = bankBox.getText(); bank.isNotEmpty() && bank != store.currentBank)
    {
        store.currentBank = bank;
        refreshPresetList();
    }
}

void PresetControls::presetChosen()
{
    // Choosing the current preset again doesn't reload it, so edits to the patch stay.
    if (const auto name = presetBox.getText(); name.isNotEmpty() && name != store.currentPreset)
    {
        store.loadPreset (name);
        presetLoaded();
    }
}

void PresetControls::presetLoaded()
{
    // The owner is told first, so the box is refilled from whatever the store holds after the
    // callback.
    juce::NullCheckedInvocation::invoke (onPresetLoaded);
    refreshPresetList();
}

void PresetControls::toggleFavourite()
{
    const auto& name = store.currentPreset;

    // The file may have gone since the button was last refreshed.
    if (store.hasFile (name) && ! store.setFavourite (name, ! store.isFavourite (name)))
        warnOfFavouritesFailure (*this);

    refreshLists();
}

//==============================================================================
bool PresetControls::isFixedPreset (const juce::String& name) const
{
    // A name that isn't a factory one still counts as fixed while it has no file, as there is
    // nothing to rename or delete.
    return isFactoryPresetName (name) || ! store.hasFile (name);
}

void PresetControls::showPresetMenu()
{
    const auto name = store.currentPreset;
    const auto isFixed = isFixedPreset (name);

    juce::PopupMenu menu;
    menu.addItem (renameItem, "Rename...", ! isFixed);
    menu.addItem (deleteItem, "Delete", ! isFixed);

    if (isFixed)
        menu.addItem (factoryNoteItem, "(Factory preset -- can't rename/delete)", false);

    menu.addSeparator();
    menu.addItem (exportItem, "Export Bank...");
    menu.addItem (importItem, "Import Bank...");

    // The name is copied into the callback, so Delete applies to the preset for which the menu was
    // opened.
    showMenu (*this, menu, [this, name] (int result) { handlePresetMenuResult (name, result); });
}

void PresetControls::handlePresetMenuResult (const juce::String& name, int result)
{
    switch (result)
    {
        case renameItem: showRenamePresetDialog(); break;
        case exportItem: showExportBankDialog(); break;

        case importItem:
            chooseFile (*this, { "Import bank...", bankPattern },
                        [this] (const juce::File& file) { importBank (file); });
            break;

        case deleteItem:
            askToDeletePreset (*this, name,
                               [this, name]
                               {
                                   store.deletePreset (name);
                                   refreshLists();
                               });
            break;

        // Reached with 0 when the menu was closed without a choice.
        default: break;
    }
}

void PresetControls::showRenamePresetDialog()
{
    const auto name = store.currentPreset;
    const TextPrompt prompt { "Rename preset", "New name:", { { "name", presetLeafName (name) } }, "Rename" };

    const auto rename = [this, name, title = prompt.title] (const juce::StringArray& typed)
    {
        // The tests run from left to right: an empty or unchanged name stops before the store is
        // called, so a warning appears after a real attempt that failed.
        if (typed[0].isNotEmpty() && typed[0] != presetLeafName (name) && ! store.renamePreset (name, typed[0]))
            warnOfRenameFailure (*this, title, name);

        refreshPresetList();
    };

    // Checked here as well as in the menu, so the dialog guards itself however it is reached.
    if (! isFixedPreset (name))
        askForText (*this, prompt, rename);
}

void PresetControls::showSavePresetDialog()
{
    const TextPrompt prompt { "Save preset",
                              "Preset name and bank:",
                              { { "name", store.currentPreset }, { "bank", presetFolderPart (store.currentPreset) } },
                              "Save" };

    // The title is copied because the prompt is a local that is gone once this method returns.
    const auto save = [this, title = prompt.title] (const juce::StringArray& typed)
    {
        if (typed[0].isNotEmpty() && ! store.savePreset (typed[0], typed[1]))
            warnOfSaveFailure (*this, title, typed[0]);

        // Both boxes are refilled, since saving can add a bank as well as a preset.
        refreshLists();
    };

    askForText (*this, prompt, save);
}

//==============================================================================
void PresetControls::showExportBankDialog()
{
    // With a bank that isn't a folder, the current preset's folder is exported instead; that is
    // empty for a preset in the root.
    const auto bank = isFolderBank (store.currentBank) ? store.currentBank : presetFolderPart (store.currentPreset);
    const auto documents = juce::File::getSpecialLocation (juce::File::userDocumentsDirectory);
    // A nested bank's name holds slashes, which would read as folders in a path. They are removed:
    // "Kicks/Deep" suggests "KicksDeep.tmesh-bank".
    const auto suggested = fileInside (documents, juce::File::createLegalFileName (bank) + bankExtension);

    const auto exportTo = [this, bank] (const juce::File& chosen)
    {
        // Replaces another extension or adds a missing one: both "drums" and "drums.zip" become
        // "drums.tmesh-bank".
        const auto file = chosen.withFileExtension (bankExtension);

        // The chooser's own warning was about the name as it was typed.
        if (file != chosen && file.exists())
            askToConfirm (*this, "Export bank", "\"" + file.getFileName() + "\" already exists. Replace it?", "Replace",
                          [this, bank, file] { exportBank (bank, file); });
        else
            exportBank (bank, file);
    };

    chooseFile (*this, { "Export bank...", bankPattern, FileRequest::Mode::save, suggested }, exportTo);
}

void PresetControls::exportBank (const juce::String& bank, const juce::File& file)
{
    const juce::String title ("Export bank");
    const auto outcome = store.exportBank (bank, file);

    if (outcome == BankOutcome::done)
        showMessage (*this, juce::MessageBoxIconType::InfoIcon, title, "Bank \"" + bank + "\" exported.");
    else if (outcome == BankOutcome::noPresets)
        showWarning (*this, title, "No presets found in bank \"" + bank + "\".");
    else
        showWarning (*this, title, "\"" + file.getFullPathName() + "\" couldn't be written.");
}

void PresetControls::importBank (const juce::File& file)
{
    const juce::String title ("Import bank");
    // The returned bank is used when the outcome is done; any other outcome leaves the current
    // bank alone.
    const auto [outcome, bank] = store.importBank (file);

    if (outcome == BankOutcome::done)
        store.currentBank = bank;
    else if (outcome == BankOutcome::notABank)
        showWarning (*this, title, "That file isn't a valid .tmesh-bank.");
    else if (outcome == BankOutcome::noPresets)
        showWarning (*this, title, "That bank holds no presets.");
    else if (outcome == BankOutcome::nameTooDeep)
        showWarning (*this, title, "That bank's name holds more folders than the Presets folder can take.");
    else
        showWarning (*this, title, "The bank couldn't be written to the Presets folder.");

    refreshLists();
}

} // namespace Thudmesh
