/*
 * Runs the browser's prompts for creating, renaming, deleting and saving. Each dialog fixes its
 * target when it opens and passes a callback that holds its own copy of it, so a later change of
 * bank or selection doesn't redirect the answer. The callbacks check the typed text, ask the store
 * to do the work, warn if it fails and bring the lists up to date.
 */
#include "platform/SystemOpen.h"
#include "ui/shell/presets/PresetBrowserOverlay.h"
#include "ui/shell/presets/PresetWarnings.h"

namespace Thudmesh
{

void PresetBrowserOverlay::presetChanged()
{
    // The lists are refreshed before the callback runs, so whoever listens finds the browser
    // already showing the new state.
    refreshAndSelectCurrent();
    juce::NullCheckedInvocation::invoke (onPresetChanged);
}

void PresetBrowserOverlay::showNewFolderDialog()
{
    // A bank that isn't a folder can't hold a new one, so the parent is then empty and the folder
    // goes into the root.
    const auto parent = isFolderBank (store.currentBank) ? store.currentBank : juce::String();
    const auto message =
        parent.isEmpty() ? "Creates a folder in the Presets root." : "Creates a folder inside \"" + parent + "\".";

    const auto create = [this, parent] (const juce::StringArray& typed)
    {
        if (typed[0].isNotEmpty() && ! store.createFolder (joinPresetPath (parent, typed[0])))
            showWarning (*this, "New Folder",
                         "\"" + typed[0] + "\" couldn't be created. The name must be a free file name.");

        refreshLists();
    };

    askForText (*this, { "New Folder", message, { { "name" } }, "Create" }, create);
}

void PresetBrowserOverlay::showRenameDialog()
{
    // With no preset row selected, the command applies to the current folder instead.
    const auto isFolder = selectedRow < 0;
    const auto target = isFolder ? store.currentBank : getSelectedPreset();

    if (isFolder ? ! isFolderBank (target) : isFactoryPresetName (target))
        return;

    const juce::String title (isFolder ? "Rename Folder" : "Rename Preset");

    const auto rename = [this, isFolder, target, title] (const juce::StringArray& typed)
    {
        // An empty or unchanged name ends the dialog silently, with neither a rename nor a
        // warning.
        if (typed[0].isEmpty() || typed[0] == presetLeafName (target))
            return;

        if (isFolder ? store.renameFolder (target, typed[0]) : store.renamePreset (target, typed[0]))
            presetChanged();
        else
            warnOfRenameFailure (*this, title, target);
    };

    askForText (*this, { title, {}, { { "name", presetLeafName (target) } }, "Rename" }, rename);
}

void PresetBrowserOverlay::showDeleteDialog()
{
    // The same rule as for renaming: a selected row means the preset, no row means the folder.
    // Factory presets and banks that aren't folders open no dialog.
    if (const auto folder = store.currentBank; selectedRow < 0 && isFolderBank (folder))
    {
        const auto question = "Delete the folder \"" + folder + "\"? Only an empty folder can be deleted.";
        askToConfirm (*this, "Delete Folder", question, "Delete", [this, folder] { deleteFolder (folder); });
    }
    else if (const auto name = getSelectedPreset(); selectedRow >= 0 && ! isFactoryPresetName (name))
    {
        askToDeletePreset (*this, name,
                           [this, name]
                           {
                               store.deletePreset (name);
                               // The refresh keeps the row number within the shorter list: after
                               // deleting row 4 of five presets, row 3 is selected.
                               refreshLists();
                           });
    }
}

void PresetBrowserOverlay::deleteFolder (const juce::String& folder)
{
    if (! store.deleteFolder (folder))
        showWarning (*this, "Delete Folder",
                     store.listPresetFiles (folder).isEmpty()
                         ? "That folder couldn't be deleted. It may hold files other than presets."
                         : "That folder still contains presets, so it wasn't deleted. Delete or move those first.");

    refreshLists();
}

void PresetBrowserOverlay::showSaveDialog()
{
    const auto bank = store.currentBank;
    const TextPrompt prompt { "Save Preset",
                              "Saves the current patch into "
                                  + (isFolderBank (bank) ? "\"" + bank + "\"." : "the Presets root."),
                              { { "name", presetLeafName (store.currentPreset), "Name:" },
                                { "artist", {}, "Artist:" },
                                { "genre", {}, "Genre:" },
                                { "tags", {}, "Tags:" } },
                              "Save" };

    const auto save = [this, bank, title = prompt.title] (const juce::StringArray& typed)
    {
        if (typed[0].isEmpty())
            return;

        // The indices follow the order of the prompt's fields: name, artist, genre, tags. Moving a
        // field there means changing its index here.
        if (store.writePresetFile (typed[0], bank, { .artist = typed[1], .genre = typed[2], .tags = typed[3] }))
            presetChanged();
        else
            warnOfSaveFailure (*this, title, typed[0]);
    };

    askForText (*this, prompt, save);
}

void PresetBrowserOverlay::revealCurrentFolder()
{
    revealFolder (store.getBankFolder (store.currentBank));
}

} // namespace Thudmesh
