#pragma once

#include "ui/common/OverlayPanel.h"
#include "ui/shell/presets/PresetBrowserLayout.h"
#include "ui/shell/presets/PresetStore.h"
#include "ui/shell/presets/RowList.h"

namespace Thudmesh
{

class PatchLayout;

/** Folders on the left, their presets in the middle, the selected preset's info on the right.
    The current bank and preset belong to the store.
*/
class PresetBrowserOverlay final : public OverlayPanel
{
public:
    PresetBrowserOverlay (PatchLayout&, PresetStore&);

    void open();

    const RowList& getFolderList() const noexcept { return folders; }
    const RowList& getPresetList() const noexcept { return presets; }

    /** Empty when nothing is selected. */
    juce::String getSelectedPreset() const { return presets.names[selectedRow]; }

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;
    bool keyPressed (const juce::KeyPress&) override;

    /** After a preset was loaded, saved or renamed from here. */
    std::function<void()> onPresetChanged;
    std::function<void()> onClosed;

private:
    // PresetBrowserOverlay.cpp
    void addField (juce::TextEditor&, const juce::String& placeholder);
    void addButton (juce::TextButton&, void (PresetBrowserOverlay::*action)());
    void layOutContent() override;
    bool contentMouseDown (const juce::MouseEvent&) override;
    void closing() override;

    void refreshLists();
    void refreshAndSelectCurrent();
    void selectFolder (const juce::String& bank);
    void selectRow (int index, bool load);
    void loadSelected();
    void toggleFavourite();

    PresetInfo getSelectedInfo();
    PresetInfo getTypedInfo() const;
    void showSelectedInfo();
    void saveInfoFields();

    // PresetBrowserDialogs.cpp
    void showNewFolderDialog();
    void showRenameDialog();
    void showDeleteDialog();
    void showSaveDialog();
    void revealCurrentFolder();
    void deleteFolder (const juce::String& folder);
    void presetChanged();

    // PresetBrowserPainting.cpp
    void paintContent (juce::Graphics&) override;
    void paintFolderRow (juce::Graphics&, int row) const;
    void paintPresetRow (juce::Graphics&, int row) const;
    void paintSelection (juce::Graphics&, const PresetBrowserLayout&) const;

    PatchLayout& layout;
    PresetStore& store;

    RowList folders, presets;
    int selectedRow = -1;
    PresetInfo shownInfo; // the fields as they were filled, to tell what the user has typed since

    juce::TextEditor searchBox, artistField, genreField, tagsField, notesField;
    juce::TextButton loadButton { "Load" }, favouriteButton { "Favourite" };
    juce::TextButton newFolderButton { "New Folder" }, renameButton { "Rename" }, deleteButton { "Delete" };
    juce::TextButton saveButton { "Save Here" }, openFolderButton { "Open Folder" };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PresetBrowserOverlay)
};

} // namespace Thudmesh
