/*
 * Finds, lists, searches and loads the presets below one root folder. Text from outside first goes
 * through addressFolder() or addressPreset(), which settle on an exact path, and folderAt() or
 * presetAt() then turn that path into a file. Lists are read from disk at each call, while
 * descriptions are cached until forgetInfo(). A successful load ends in becomeCurrent(), and the
 * current preset it records is where stepping to the next or previous one starts.
 */
#include "ui/shell/presets/PresetStore.h"

#include "platform/SafeReaders.h"
#include "platform/UserFolders.h"
#include "plugin/WholePatch.h"

namespace Thudmesh
{

namespace
{
const juce::String presetExtension { ".xml" };

juce::Array<juce::File> findBelow (const juce::File& folder, int whatToFind, const juce::String& pattern)
{
    return folder.findChildFiles (whatToFind, true, pattern, juce::File::FollowSymlinks::noCycles);
}

// Counts up from 1, and numberedName() leaves the first try bare: with "Kick" and "Kick (2)"
// taken, the result is "Kick (3)".
template <typename IsTaken>
juce::String firstFreeName (const juce::String& wanted, IsTaken isTaken)
{
    int number = 1;

    while (isTaken (numberedName (wanted, number)))
        ++number;

    return numberedName (wanted, number);
}
} // namespace

PresetStore::PresetStore (WholePatch& patchToUse)
    : patch (patchToUse), presetsRoot (getUserFolder().getChildFile ("Presets")),
      favourites (getUserFolder().getChildFile ("favorites.txt"))
{
    presetsRoot.createDirectory();
    migrateLoosePresets();

    if (listPresetFiles().isEmpty())
    {
        // A new editor begins at "Init" but leaves the host the name of the patch that is playing.
        const juce::ScopedValueSetter<juce::String> keepCurrent (currentPreset, currentPreset);
        // The patch holds this name itself, out of reach of the setter above, so it is read before
        // the write and put back by hand.
        const auto playing = patch.getPresetName();
        writePresetFile ("Init", Banks::factory, {});
        patch.setPresetName (playing);
    }
}

// The store keeps the whole path, which stepThroughBank() looks up in its list, but the patch gets
// only the leaf: "Drums/Kick" is shown as "Kick".
void PresetStore::becomeCurrent (const juce::String& name)
{
    currentPreset = name;
    patch.setPresetName (presetLeafName (name));
}

//==============================================================================
juce::File PresetStore::folderAt (const juce::String& path) const
{
    return path.isEmpty() ? presetsRoot : fileInside (presetsRoot, path);
}

// An empty name is caught first, as adding the extension would turn it into a file called ".xml".
juce::File PresetStore::presetAt (const juce::String& name) const
{
    return name.isEmpty() ? juce::File() : fileInside (presetsRoot, name + presetExtension);
}

// The file must lie below the root, since the root's length and one separator are cut off
// unchecked. The extension stays on.
juce::String PresetStore::pathOf (const juce::File& file) const
{
    return file.getFullPathName()
        .substring (presetsRoot.getFullPathName().length() + 1)
        .replaceCharacter (juce::File::getSeparatorChar(), '/');
}

// Goes down one part at a time, because whether a part exists depends on the folder found so far.
// An existing folder keeps its exact name, another part is cleaned, and one that cleans to nothing
// is dropped, so "Drums//Sub" leads to "Drums/Sub".
juce::String PresetStore::addressFolder (const juce::String& path) const
{
    juce::String address;

    for (const auto& part : juce::StringArray::fromTokens (path, "/", {}))
    {
        const auto exists = fileInside (folderAt (address), part).isDirectory();

        if (const auto child = exists ? part : resolvePresetPath (part); child.isNotEmpty())
            address = joinPresetPath (address, child);
    }

    return address;
}

juce::String PresetStore::addressPreset (const juce::String& name) const
{
    const auto folder = addressFolder (presetFolderPart (name));
    const auto leaf = presetLeafName (name);

    if (const auto exact = joinPresetPath (folder, leaf); presetAt (exact).existsAsFile())
        return exact;

    // An empty leaf must not be joined to the folder, or the folder's own path would pass for a
    // preset's name.
    const auto cleaned = resolvePresetPath (leaf);
    return cleaned.isEmpty() ? cleaned : joinPresetPath (folder, cleaned);
}

// Tests with exists() rather than existsAsFile(), so that a folder named "Kick.xml" also makes
// "Kick" taken.
juce::String PresetStore::makeUniqueName (const juce::String& folder, const juce::String& leaf) const
{
    return firstFreeName (joinPresetPath (folder, leaf),
                          [this] (const auto& name) { return presetAt (name).exists(); });
}

bool PresetStore::isFreeFolderName (const juce::String& path) const
{
    // A folder named like one of the two views could never be selected.
    return isFolderBank (path) && ! folderAt (path).exists();
}

juce::String PresetStore::makeUniqueFolder (const juce::String& path) const
{
    return firstFreeName (path, [this] (const auto& name) { return ! isFreeFolderName (name); });
}

// A name that cleans to nothing still gets a file, "Untitled.xml" in the root, whereas hasFile()
// answers false for it.
juce::File PresetStore::getPresetFile (const juce::String& name) const
{
    const auto address = addressPreset (name);
    return presetAt (address.isEmpty() ? "Untitled" : address);
}

bool PresetStore::hasFile (const juce::String& name) const
{
    const auto address = addressPreset (name);
    return address.isNotEmpty() && presetAt (address).existsAsFile();
}

juce::File PresetStore::getBankFolder (const juce::String& bank) const
{
    return isFolderBank (bank) ? folderAt (addressFolder (bank)) : presetsRoot;
}

//==============================================================================
juce::StringArray PresetStore::listPresetFiles (const juce::String& folder) const
{
    juce::StringArray names;

    // Names are relative to the presets root even when a single folder is listed, so they can go
    // straight back to presetAt().
    for (const auto& file : findBelow (folderAt (addressFolder (folder)), juce::File::findFiles, "*" + presetExtension))
    {
        // The pattern also matches ".XML", which a name cannot address where case counts.
        if (const auto name = pathOf (file).dropLastCharacters (presetExtension.length());
            ! name.startsWith ("..") && presetAt (name) == file)
            names.add (name);
    }

    names.sort (true);
    return names;
}

juce::StringArray PresetStore::getBankNames() const
{
    juce::StringArray names;

    for (const auto& folder : findBelow (presetsRoot, juce::File::findDirectories, "*"))
        if (const auto path = pathOf (folder); ! path.startsWith (".."))
            names.add (path);

    names.sort (true);
    // The views go in after the sort, which keeps them at the top whatever the folders are called.
    names.insert (0, Banks::all);
    names.insert (1, Banks::favourites);
    return names;
}

juce::StringArray PresetStore::getPresetNames (const juce::String& bank) const
{
    auto names = listPresetFiles (isFolderBank (bank) ? bank : juce::String());

    if (bank == Banks::favourites)
        names.strings.removeIf ([this] (const auto& name) { return ! isFavourite (name); });

    return names;
}

juce::StringArray PresetStore::searchPresets (const juce::String& query, const juce::String& bank)
{
    const auto wanted = query.trim();

    // The name is tried first because it costs no file access; the description may have to be read
    // from disk.
    const auto isMatch = [&] (const juce::String& name)
    {
        if (name.containsIgnoreCase (wanted))
            return true;

        const auto& info = getDescription (name);
        return info.artist.containsIgnoreCase (wanted) || info.genre.containsIgnoreCase (wanted)
               || info.tags.containsIgnoreCase (wanted);
    };

    auto names = getPresetNames (bank);

    if (wanted.isNotEmpty())
        names.strings.removeIf (std::not_fn (isMatch));

    return names;
}

//==============================================================================
PresetInfo PresetStore::getPresetInfo (const juce::String& name)
{
    // Keyed by the address, so different spellings of one preset share an entry. A file that
    // cannot be read is cached as well, as empty info.
    const auto [entry, isNew] = infoCache.try_emplace (addressPreset (name));

    if (isNew)
        entry->second = PresetXml::getInfo (PresetXml::read (presetAt (entry->first)).get());

    return entry->second;
}

// Takes an exact name, as getPresetNames() gives, and does no addressing. The reference lasts only
// until forgetInfo() clears the map.
const PresetInfo& PresetStore::getDescription (const juce::String& name)
{
    const auto [entry, isNew] = descriptionCache.try_emplace (name);

    if (isNew)
        entry->second = PresetXml::getInfo (PresetXml::readRoot (presetAt (name)).get());

    return entry->second;
}

// Needed after a change to preset files, as importBank() does, because neither cache checks
// whether its files have changed.
void PresetStore::forgetInfo()
{
    infoCache.clear();
    descriptionCache.clear();
}

//==============================================================================
bool PresetStore::loadPreset (const juce::String& name)
{
    // The current preset changes only once the patch has accepted the tree, so a failed load
    // leaves the old name in place.
    const auto address = addressPreset (name);
    const auto preset = PresetXml::read (presetAt (address));

    if (preset == nullptr || ! patch.loadStateTree (treeFromXmlSafely (*preset), true, true))
        return false;

    becomeCurrent (address);
    return true;
}

void PresetStore::loadNextPreset()
{
    stepThroughBank (1);
}

void PresetStore::loadPreviousPreset()
{
    stepThroughBank (-1);
}

void PresetStore::stepThroughBank (int direction)
{
    // An empty bank, such as the favourites when none are marked, falls back to the whole library.
    // If that is empty too, the loop below does not run.
    auto names = getPresetNames (currentBank);

    if (names.isEmpty())
        names = listPresetFiles();

    // From outside the list, forwards starts at the first and backwards at the last.
    const auto current = names.indexOf (currentPreset);
    // With five names and none current, the index is -1. Forwards, -1 + 1 gives 0, the first.
    // Backwards, the start is raised to 0, and 0 - 1 wraps to 4, the last; from -1 it would wrap
    // to 3 and skip one.
    const auto start = direction < 0 ? std::max (current, 0) : current;

    // Steps over unreadable files, which would otherwise bar the way for good.
    for (int step = 1; step <= names.size(); ++step)
        if (loadPreset (names[juce::negativeAwareModulo (start + step * direction, names.size())]))
            return;
}

} // namespace Thudmesh
