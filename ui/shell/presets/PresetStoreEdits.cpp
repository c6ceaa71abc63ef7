/*
 * Carries out edits to presets and folders on disk, then brings the favourites, current preset and
 * current bank into line. Typed names first become addresses, which are checked before the disk is
 * touched. The current preset and bank change only after the disk step has succeeded, so a refused
 * edit leaves them alone. Renames and the migration of loose files share followMove, which applies
 * one old-to-new mapping to the stored names.
 */
#include "platform/SafeWriters.h"
#include "plugin/WholePatch.h"
#include "ui/shell/presets/PresetStore.h"

namespace Thudmesh
{

namespace
{
/** The path with a new last part; empty if that cleans to nothing or would move it to another folder. */
juce::String withNewLeaf (const juce::String& path, const juce::String& typedLeaf)
{
    // The slash test runs on the resolved text, so a leaf such as "Kits/Deep" is refused rather
    // than moving the preset into another folder.
    const auto leaf = resolvePresetPath (typedLeaf);
    return leaf.isEmpty() || leaf.containsChar ('/') ? juce::String() : joinPresetPath (presetFolderPart (path), leaf);
}

bool isAtOrBelow (const juce::String& path, const juce::String& folder)
{
    // The added slash keeps siblings out: "Kits2/Deep" starts with "Kits" but is not below it.
    return path == folder || path.startsWith (folder + "/");
}

bool holdsAnyFile (const juce::File& folder)
{
    // Links count as files and are not followed, so a folder passes as empty only if it holds
    // nothing but real subfolders, at any depth.
    for (const auto& entry : juce::RangedDirectoryIterator (folder, true, "*", juce::File::findFilesAndDirectories,
                                                            juce::File::FollowSymlinks::no))
        if (! entry.isDirectory() || entry.getFile().isSymbolicLink())
            return true;

    return false;
}

PresetInfo withBlanksFilled (PresetInfo info, const PresetInfo& fallback)
{
    // A field of spaces alone counts as blank. Notes are not filled in from the fallback.
    for (const auto field : { &PresetInfo::artist, &PresetInfo::genre, &PresetInfo::tags })
        if (! (info.*field).containsNonWhitespaceChars())
            info.*field = fallback.*field;

    return info;
}
} // namespace

bool PresetStore::setPresetInfo (const juce::String& name, const PresetInfo& info)
{
    const auto file = presetAt (addressPreset (name));
    const auto preset = PresetXml::read (file);

    if (preset == nullptr)
        return false;

    PresetXml::setDescription (*preset, info);
    PresetXml::setNotes (*preset, info.notes);
    forgetInfo();
    return writeXmlSafely (file, *preset);
}

bool PresetStore::setFavourite (const juce::String& name, bool on)
{
    return name.isNotEmpty() && favourites.set (name, on);
}

bool PresetStore::savePreset (const juce::String& name, const juce::String& bank)
{
    // A folder bank, a name with a slash or an existing preset already settles where to write. Any
    // other name is new and lands beside the current preset: with "Kits/Deep" current, "Hard"
    // becomes "Kits/Hard".
    if (isFolderBank (bank) || name.containsChar ('/') || presetAt (addressPreset (name)).existsAsFile())
        return writePresetFile (name, bank, {});

    const auto folder = presetFolderPart (currentPreset);
    return writePresetFile (joinPresetPath (folder.isEmpty() ? Banks::user : folder, name), {}, {});
}

bool PresetStore::writePresetFile (const juce::String& name, const juce::String& bank, const PresetInfo& info)
{
    // A folder bank replaces the folder in the name: bank "Kits" with "Old/Deep" gives
    // "Kits/Deep".
    const auto address = addressPreset (isFolderBank (bank) ? joinPresetPath (bank, presetLeafName (name)) : name);

    if (address.isEmpty())
        return false;

    const auto file = presetAt (address);
    const auto preset = patch.createStateTree().createXml();
    // The old file must be read before it is overwritten. savePreset passes empty info, so this is
    // what keeps the artist, genre and tags when saving over a preset.
    PresetXml::setDescription (*preset, withBlanksFilled (info, PresetXml::getInfo (PresetXml::readRoot (file).get())));

    if (! writeXmlSafely (file, *preset))
        return false;

    forgetInfo();
    becomeCurrent (address);
    return true;
}

bool PresetStore::renamePreset (const juce::String& oldName, const juce::String& newLeaf)
{
    const auto from = addressPreset (oldName);
    const auto to = withNewLeaf (from, newLeaf);

    // The target must not exist in any form, because moveFileTo would first try to delete what is
    // there.
    if (isFactoryPresetName (from) || to.isEmpty() || ! presetAt (from).existsAsFile() || presetAt (to).exists())
        return false;

    if (! presetAt (from).moveFileTo (presetAt (to)))
        return false;

    followMove ([&] (const juce::String& name) { return name == from ? to : name; });
    return true;
}

bool PresetStore::deletePreset (const juce::String& name)
{
    const auto address = addressPreset (name);

    // deleteFile also reports success for a missing file, so existence is tested separately.
    if (isFactoryPresetName (address) || ! presetAt (address).existsAsFile() || ! presetAt (address).deleteFile())
        return false;

    forgetInfo();
    favourites.set (address, false);

    // The patch plays on, but it is no preset any more: naming another one would misstate it.
    if (currentPreset == address)
        currentPreset = {};

    return true;
}

//==============================================================================
bool PresetStore::createFolder (const juce::String& name)
{
    const auto address = addressFolder (name);
    return isFreeFolderName (address) && folderAt (address).createDirectory().wasOk();
}

bool PresetStore::renameFolder (const juce::String& oldName, const juce::String& newLeaf)
{
    const auto from = addressFolder (oldName);
    const auto to = withNewLeaf (from, newLeaf);

    if (from.isEmpty() || from == Banks::factory || ! folderAt (from).isDirectory() || ! isFreeFolderName (to))
        return false;

    if (! folderAt (from).moveFileTo (folderAt (to)))
        return false;

    // Swaps the leading folder only: from "Kits" to "Drums", "Kits/Deep" keeps "/Deep" and becomes
    // "Drums/Deep".
    const auto moved = [&] (const juce::String& path) { return to + path.substring (from.length()); };
    followMove ([&] (const juce::String& name) { return name.startsWith (from + "/") ? moved (name) : name; });

    if (isAtOrBelow (currentBank, from))
        currentBank = moved (currentBank);

    return true;
}

bool PresetStore::deleteFolder (const juce::String& name)
{
    const auto address = addressFolder (name);
    const auto folder = folderAt (address);

    // The emptiness test must come before deleteRecursively, which would take presets with it. As
    // no file is lost, the favourites need no change.
    if (address.isEmpty() || address == Banks::factory || ! folder.isDirectory() || holdsAnyFile (folder)
        || ! folder.deleteRecursively())
        return false;

    if (isAtOrBelow (currentBank, address))
        currentBank = Banks::all;

    return true;
}

//==============================================================================
void PresetStore::migrateLoosePresets()
{
    std::map<juce::String, juce::String> newNames;

    // Only files directly in the root are taken, so presets already in folders stay put.
    for (const auto& file : presetsRoot.findChildFiles (juce::File::findFiles, false, "*.xml"))
    {
        const auto root = PresetXml::readRoot (file);
        const auto bank = root != nullptr
                              ? resolvePresetPath (root->getStringAttribute (PresetXml::legacyBankAttribute))
                              : juce::String();
        const auto oldName = file.getFileNameWithoutExtension();
        const auto leaf = resolvePresetPath (oldName);
        const auto newName = makeUniqueName (bank.isEmpty() ? Banks::user : bank, leaf.isEmpty() ? "Untitled" : leaf);
        const auto target = presetAt (newName);

        // A file that can't be moved gets no entry in the map, so references to it keep the old
        // name.
        if (target.getParentDirectory().createDirectory().wasOk() && file.moveFileTo (target))
            newNames[oldName] = newName;
    }

    if (! newNames.empty())
        followMove ([&] (const juce::String& name) { return newNames.contains (name) ? newNames[name] : name; });
}

// The mapping is called for names that did not move too, and must return those unchanged.
void PresetStore::followMove (const std::function<juce::String (const juce::String&)>& newNameOf)
{
    favourites.rename (newNameOf);
    becomeCurrent (newNameOf (currentPreset));
    forgetInfo();
}

} // namespace Thudmesh
