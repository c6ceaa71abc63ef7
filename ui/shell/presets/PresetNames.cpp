/*
 * Takes preset names apart, joins them and turns them into files, without checking what exists on
 * disk. resolvePresetPath() repairs text by dropping the parts that it cannot use, whereas
 * fileInside() repairs nothing and refuses the whole path if one part fails. Both judge the parts
 * with namesAChild().
 */
#include "ui/shell/presets/PresetNames.h"

namespace Thudmesh
{

namespace
{

juce::StringArray partsOf (const juce::String& path)
{
    return juce::StringArray::fromTokens (path, "/", {});
}

// Windows ignores dots and spaces at the end of a name, so a part made only of them would not name
// an entry of its own.
bool namesAChild (const juce::String& part)
{
#if JUCE_WINDOWS
    if (part.containsAnyOf ("\\:") || part.containsOnly (". "))
        return false;
#endif

    return part.isNotEmpty() && part != "." && part != "..";
}
} // namespace

bool isFolderBank (const juce::String& bank)
{
    return bank.isNotEmpty() && bank != Banks::all && bank != Banks::favourites;
}

bool isFactoryPresetName (const juce::String& name)
{
    return name.startsWith (Banks::factory + "/") || presetLeafName (name).startsWith (Banks::factory + ": ");
}

juce::String joinPresetPath (const juce::String& folder, const juce::String& leaf)
{
    return folder.isEmpty() ? leaf : folder + "/" + leaf;
}

juce::String numberedName (const juce::String& name, int number)
{
    return number < 2 ? name : name + " (" + juce::String (number) + ")";
}

// Without a slash the index is -1, which leaves the folder empty here and makes presetLeafName()
// return the whole path.
juce::String presetFolderPart (const juce::String& path)
{
    return path.substring (0, path.lastIndexOfChar ('/'));
}

juce::String presetLeafName (const juce::String& path)
{
    return path.substring (path.lastIndexOfChar ('/') + 1);
}

juce::String presetNameInBank (const juce::String& bank, const juce::String& path)
{
    // The added slash keeps the bank "Drums" from claiming "Drums2/Kick", while "Drums/Sub/Deep"
    // becomes "Sub/Deep".
    return isFolderBank (bank) && path.startsWith (bank + "/") ? path.substring (bank.length() + 1) : path;
}

juce::String resolvePresetPath (const juce::String& path)
{
    juce::StringArray kept;

    // Cleaned before it is judged: ".:." cleans to "..".
    for (const auto& part : partsOf (path.replaceCharacter ('\\', '/')))
        if (const auto cleaned = juce::File::createLegalFileName (part.trim()).trim(); namesAChild (cleaned))
            kept.add (cleaned);

    return kept.joinIntoString ("/");
}

bool isDeviceName (const juce::String& fileName)
{
    static const juce::StringArray devices { "CON", "PRN", "AUX", "NUL" };
    // "nul .txt" gives "NUL": case, the spaces before the first dot and all that follows it do not
    // count.
    const auto stem = fileName.upToFirstOccurrenceOf (".", false, false).trimEnd().toUpperCase();
    const auto digit = stem.getLastCharacter();
    const auto isNumbered = (stem.startsWith ("COM") || stem.startsWith ("LPT")) && stem.length() == 4
                            && ((digit >= '0' && digit <= '9') || digit == 0xb9 || digit == 0xb2 || digit == 0xb3);

    return devices.contains (stem) || isNumbered;
}

juce::File fileInside (const juce::File& folder, const juce::String& relativePath)
{
    // Empty parts are kept, so "/Kick" and "Drums//Kick" each have one and are refused below.
    const auto parts = partsOf (relativePath);

    if (parts.isEmpty() || parts.size() > maxPresetPathDepth || ! std::all_of (parts.begin(), parts.end(), namesAChild))
        return {};

    return juce::File (juce::File::addTrailingSeparator (folder.getFullPathName())
                       + parts.joinIntoString (juce::File::getSeparatorString()));
}

} // namespace Thudmesh
