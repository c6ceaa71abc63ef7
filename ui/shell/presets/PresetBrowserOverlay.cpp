/*
 * Connects the browser's lists, info fields and keys to the preset store. Selecting a row fills
 * the info fields and remembers their text in shownInfo; later the fields are compared with it to
 * find out whether the user has typed anything. Typed text belongs to the preset in selectedRow,
 * so it has to be saved before the row, the bank or the list of names changes. The current
 * preset's notes are the project's own, held in the patch layout, and are read from and written to
 * it as well as to the store.
 */
#include "ui/shell/presets/PresetBrowserOverlay.h"

#include "model/LayoutKeys.h"
#include "plugin/PatchLayout.h"
#include "ui/common/MouseGestures.h"
#include "ui/shell/presets/PresetWarnings.h"

namespace Thudmesh
{

namespace
{
constexpr int rowsPerWheelStep = 3;
} // namespace

PresetBrowserOverlay::PresetBrowserOverlay (PatchLayout& layoutToUse, PresetStore& storeToUse)
    : OverlayPanel ({ .maxWidth = 1040, .maxHeight = 620, .accent = ThemeColours::accentViolet }), layout (layoutToUse),
      store (storeToUse)
{
    addField (searchBox, "Search name, artist, genre, tags...");
    addField (artistField, "Artist");
    addField (genreField, "Genre");
    addField (tagsField, "Tags (comma separated)");
    addField (notesField, "Notes");

    notesField.setMultiLine (true, true);
    notesField.setReturnKeyStartsNewLine (true);

    searchBox.onTextChange = [this]
    {
        presets.scroll = 0;
        refreshLists();
    };

    for (auto* field : { &artistField, &genreField, &tagsField, &notesField })
        field->onReturnKey = field->onFocusLost = [this] { saveInfoFields(); };

    addButton (loadButton, &PresetBrowserOverlay::loadSelected);
    addButton (favouriteButton, &PresetBrowserOverlay::toggleFavourite);
    addButton (newFolderButton, &PresetBrowserOverlay::showNewFolderDialog);
    addButton (renameButton, &PresetBrowserOverlay::showRenameDialog);
    addButton (deleteButton, &PresetBrowserOverlay::showDeleteDialog);
    addButton (saveButton, &PresetBrowserOverlay::showSaveDialog);
    addButton (openFolderButton, &PresetBrowserOverlay::revealCurrentFolder);
}

void PresetBrowserOverlay::addField (juce::TextEditor& field, const juce::String& placeholder)
{
    field.setTitle (placeholder);
    field.setFont (plainFont (13.0f));
    field.setTextToShowWhenEmpty (placeholder, ThemeColours::textDim);
    field.onEscapeKey = [this] { close(); }; // a text editor keeps the key to itself
    addAndMakeVisible (field);
}

void PresetBrowserOverlay::addButton (juce::TextButton& button, void (PresetBrowserOverlay::*action)())
{
    button.onClick = [this, action]
    {
        // Saved first, while selectedRow still stands for the preset that the text was typed for.
        saveInfoFields();
        (this->*action)();
    };

    addAndMakeVisible (button);
}

void PresetBrowserOverlay::layOutContent()
{
    // This local hides the member of the same name, which is the patch layout.
    const PresetBrowserLayout layout (getPanelBounds());

    folders.area = layout.folders;
    presets.area = layout.presets;
    searchBox.setBounds (layout.searchBox);
    artistField.setBounds (layout.artist);
    genreField.setBounds (layout.genre);
    tagsField.setBounds (layout.tags);
    notesField.setBounds (layout.notes);
    loadButton.setBounds (layout.loadButton);
    favouriteButton.setBounds (layout.favouriteButton);

    auto area = layout.bottomButtons.begin();

    // The buttons are placed from left to right in this order. Their number must match the size of
    // bottomButtons, as the iterator isn't checked.
    for (auto* button : { &newFolderButton, &renameButton, &deleteButton, &saveButton, &openFolderButton })
        button->setBounds (*area++);
}

void PresetBrowserOverlay::open()
{
    show();
    refreshAndSelectCurrent();
}

void PresetBrowserOverlay::closing()
{
    saveInfoFields();
    juce::NullCheckedInvocation::invoke (onClosed);
}

//==============================================================================
void PresetBrowserOverlay::refreshLists()
{
    folders.names = store.getBankNames();

    // The bank may have been deleted or renamed, so this comes before the search that uses it.
    if (! folders.names.contains (store.currentBank))
        store.currentBank = Banks::all;

    presets.names = store.searchPresets (searchBox.getText(), store.currentBank);
    // Row 5 of a list cut to three names becomes row 2, and an empty list gives -1, which means
    // nothing is selected.
    selectedRow = std::min (selectedRow, presets.names.size() - 1);

    // A list that has shrunk must not stay scrolled past its end.
    folders.scrollBy (0);
    presets.scrollBy (0);
    showSelectedInfo();
}

void PresetBrowserOverlay::refreshAndSelectCurrent()
{
    selectedRow = -1;
    refreshLists();
    // The index is -1 if the search or the bank leaves out the current preset; the info then shows
    // no selection.
    selectedRow = presets.names.indexOf (store.currentPreset);
    showSelectedInfo();
}

void PresetBrowserOverlay::selectFolder (const juce::String& bank)
{
    // Must come before the refresh, which replaces the names that selectedRow points into.
    saveInfoFields();
    store.currentBank = bank;
    presets.scroll = 0;
    refreshAndSelectCurrent();
}

void PresetBrowserOverlay::selectRow (int index, bool load)
{
    // The down key on the last row ends here. Callers pass an index of 0 or more, so the lower end
    // isn't checked.
    if (index >= presets.names.size())
        return;

    saveInfoFields();
    selectedRow = index;
    presets.scrollTo (index);

    if (load)
        loadSelected();
    else
        showSelectedInfo();
}

void PresetBrowserOverlay::loadSelected()
{
    if (selectedRow < 0)
        return;

    // When selectRow has just moved from another row, the fields still show that earlier preset.
    // Its save has already brought shownInfo level with the fields, so this call finds nothing
    // typed and doesn't store the old text under the new name.
    saveInfoFields();
    store.loadPreset (getSelectedPreset());
    showSelectedInfo(); // the load has replaced the project notes
    juce::NullCheckedInvocation::invoke (onPresetChanged);
}

void PresetBrowserOverlay::toggleFavourite()
{
    if (selectedRow < 0)
        return;

    if (const auto name = getSelectedPreset(); ! store.setFavourite (name, ! store.isFavourite (name)))
        warnOfFavouritesFailure (*this);

    refreshLists();
}

//==============================================================================
PresetInfo PresetBrowserOverlay::getSelectedInfo()
{
    const auto name = getSelectedPreset();
    auto info = store.getPresetInfo (name);

    // For the current preset the notes come from the project, which may have been edited since the
    // preset was stored.
    if (name == store.currentPreset)
        info.notes = layout.getLayout()[LayoutKeys::projectNotes].toString();

    return info;
}

PresetInfo PresetBrowserOverlay::getTypedInfo() const
{
    return { artistField.getText(), genreField.getText(), tagsField.getText(), notesField.getText() };
}

void PresetBrowserOverlay::showSelectedInfo()
{
    const auto info = getSelectedInfo();
    artistField.setText (info.artist, false);
    genreField.setText (info.genre, false);
    tagsField.setText (info.tags, false);
    notesField.setText (info.notes, false);
    // Read back from the editors rather than copied from info, so that text an editor has altered
    // on its own doesn't pass for typing.
    shownInfo = getTypedInfo();
    repaint();
}

// Stores what was typed since the fields were filled. Suppose the notes were shown as "a", the
// user edits the tags, and the host meanwhile loads a state with the notes "b". The typed notes
// still equal the shown "a", so "b" is fetched and stored with the new tags. shownInfo is updated
// before the save, so a return key followed by a loss of focus stores the text once.
void PresetBrowserOverlay::saveInfoFields()
{
    auto typed = getTypedInfo();

    if (selectedRow < 0 || typed == shownInfo)
        return;

    // Notes that were left alone may be stale: the host can load a state while the browser is open.
    if (std::exchange (shownInfo, typed).notes == typed.notes)
        typed.notes = getSelectedInfo().notes;

    const auto name = getSelectedPreset();

    // Written when the text differs, and without an undo manager, so this edit is no undo step.
    if (name == store.currentPreset && typed.notes != getSelectedInfo().notes)
        layout.getLayout().setProperty (LayoutKeys::projectNotes, typed.notes, nullptr);

    if (! store.setPresetInfo (name, typed))
        showWarning (*this, "Preset Info", "The info of \"" + name + "\" couldn't be saved.");
}

//==============================================================================
bool PresetBrowserOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    const auto folderRow = folders.rowAt (e.getPosition());
    const auto presetRow = presets.rowAt (e.getPosition());

    if (folderRow >= 0)
        selectFolder (folders.names[folderRow]);
    else if (presetRow >= 0)
        selectRow (presetRow, false);

    return folderRow >= 0 || presetRow >= 0;
}

void PresetBrowserOverlay::mouseDoubleClick (const juce::MouseEvent& e)
{
    if (const auto row = presets.rowAt (e.getPosition()); isOpen() && row >= 0)
        selectRow (row, true);
}

void PresetBrowserOverlay::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto direction = wheelDirectionOf (wheel);

    if (! isOpen() || direction == 0)
        return;

    for (auto* list : { &folders, &presets })
        if (list->area.contains (e.getPosition()))
            list->scrollBy (-direction * rowsPerWheelStep);

    repaint (getPanelBounds());
}

bool PresetBrowserOverlay::keyPressed (const juce::KeyPress& key)
{
    if (! isOpen())
        return false;

    // The arrow keys load the preset they reach. With nothing selected, both go to row 0: down
    // gives -1 + 1, and up is held at 0.
    if (key == juce::KeyPress::downKey)
        selectRow (selectedRow + 1, true);
    else if (key == juce::KeyPress::upKey)
        selectRow (std::max (selectedRow - 1, 0), true);
    else if (key == juce::KeyPress::returnKey)
        loadSelected();
    else
        return OverlayPanel::keyPressed (key);

    return true;
}

} // namespace Thudmesh
