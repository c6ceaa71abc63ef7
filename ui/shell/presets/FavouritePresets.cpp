/*
 * Keeps a list of preset names in memory and in a text file, one name per line. Setting or
 * renaming rereads the file, edits a copy and writes that back, so names stored by another
 * instance survive.
 */
#include "ui/shell/presets/FavouritePresets.h"

#include "platform/SafeWriters.h"

namespace Thudmesh
{

FavouritePresets::FavouritePresets (juce::File file) : favouritesFile (std::move (file))
{
    reload();
}

bool FavouritePresets::set (const juce::String& name, bool isFavourite)
{
    reload();
    auto newNames = names;

    if (isFavourite)
        newNames.addIfNotAlreadyThere (name);
    else
        newNames.removeString (name);

    return saveFavourites (newNames);
}

bool FavouritePresets::rename (const std::function<juce::String (const juce::String&)>& newNameOf)
{
    reload();
    auto newNames = names;

    for (auto& name : newNames)
        name = newNameOf (name);

    return saveFavourites (newNames);
}

void FavouritePresets::reload()
{
    names = juce::StringArray::fromLines (favouritesFile.loadFileAsString());
    names.removeEmptyStrings();
}

bool FavouritePresets::saveFavourites (const juce::StringArray& newNames)
{
    // An unchanged list counts as saved without touching the file.
    if (newNames == names)
        return true;

    const auto text = newNames.joinIntoString ("\r\n");

    if (! writeFileSafely (favouritesFile, text.toRawUTF8(), text.getNumBytesAsUTF8()))
        return false;

    // Taken over after the write has succeeded, so a failed save leaves the names as they were
    // read.
    names = newNames;
    return true;
}

} // namespace Thudmesh
