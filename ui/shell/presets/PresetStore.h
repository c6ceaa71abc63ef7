#pragma once

#include "ui/shell/presets/FavouritePresets.h"
#include "ui/shell/presets/PresetFile.h"
#include "ui/shell/presets/PresetNames.h"

namespace Thudmesh
{

class WholePatch;

enum class BankOutcome
{
    done,
    noPresets,
    notABank,
    nameTooDeep, ///< a bank named with more folders than a preset's path may have
    writeFailed
};

struct BankImport
{
    BankOutcome outcome;
    juce::String bank {}; // the new folder, when done
};

/** The user's library of presets: a tree of folders (banks) and XML files. Needs no window.

    A name that is in the library addresses its own file, whatever characters it has; any other is
    cleaned with resolvePresetPath(). An operation that returns false has changed nothing.
*/
class PresetStore
{
public:
    /** Files away presets that lie loose in the root, and gives an empty library "Factory/Init". */
    explicit PresetStore (WholePatch&);

    juce::File getPresetFile (const juce::String& name) const;

    /** False for a name that only the editor shows, such as "Init" of a new instance. */
    bool hasFile (const juce::String& name) const;

    /** The root for a bank that is no folder. */
    juce::File getBankFolder (const juce::String& bank) const;

    /** The presets anywhere below the folder (empty: the root), sorted ignoring case. */
    juce::StringArray listPresetFiles (const juce::String& folder = {}) const;
    juce::StringArray getBankNames() const;
    juce::StringArray getPresetNames (const juce::String& bank) const;

    /** Looks in names, artists, genres and tags. */
    juce::StringArray searchPresets (const juce::String& query, const juce::String& bank);

    PresetInfo getPresetInfo (const juce::String& name);
    bool setPresetInfo (const juce::String& name, const PresetInfo&);

    bool isFavourite (const juce::String& name) const { return favourites.contains (name); }
    bool setFavourite (const juce::String& name, bool on);

    bool loadPreset (const juce::String& name);
    void loadNextPreset();
    void loadPreviousPreset();

    /** Without a bank folder, a bare name goes beside the current preset. */
    bool savePreset (const juce::String& name, const juce::String& bank);

    /** Saves the patch into the bank's folder, or into the root for a bank that is no folder.
        Where the info is blank, a preset being overwritten keeps its artist, genre and tags.
    */
    bool writePresetFile (const juce::String& name, const juce::String& bank, const PresetInfo&);

    bool renamePreset (const juce::String& oldName, const juce::String& newLeaf);
    bool deletePreset (const juce::String& name);

    bool createFolder (const juce::String& name);
    bool renameFolder (const juce::String& oldName, const juce::String& newLeaf);

    /** Refuses while any file lies below it. */
    bool deleteFolder (const juce::String& name);

    /** Bundles the bank's presets with the samples that they use from the Samples folder. */
    BankOutcome exportBank (const juce::String& bank, const juce::File& destination) const;

    /** Always into a new folder; never overwrites a sample. */
    BankImport importBank (const juce::File& source);

    juce::String currentPreset { "Init" }; // last loaded or saved
    juce::String currentBank { Banks::all };

private:
    // Any text to the exact path that it addresses; empty when it cleans to nothing.
    juce::String addressFolder (const juce::String& path) const;
    juce::String addressPreset (const juce::String& name) const;

    // An exact path to its place on disk.
    juce::File folderAt (const juce::String& path) const;
    juce::File presetAt (const juce::String& name) const;

    juce::String pathOf (const juce::File&) const;
    juce::String makeUniqueName (const juce::String& folder, const juce::String& leaf) const;
    bool isFreeFolderName (const juce::String& path) const;
    juce::String makeUniqueFolder (const juce::String& path) const;

    const PresetInfo& getDescription (const juce::String& name);
    void forgetInfo();

    /** Also names the host's program after it. */
    void becomeCurrent (const juce::String& name);

    void stepThroughBank (int direction);
    void migrateLoosePresets();
    void followMove (const std::function<juce::String (const juce::String&)>& newNameOf);

    WholePatch& patch;
    juce::File presetsRoot;
    FavouritePresets favourites;
    std::map<juce::String, PresetInfo> infoCache;
    std::map<juce::String, PresetInfo> descriptionCache; // without notes, which lie deep in the file
};

} // namespace Thudmesh
