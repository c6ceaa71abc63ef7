#pragma once

#include <juce_core/juce_core.h>

/*  A preset's name is its path below the presets root, with "/" between folders and without ".xml". */
namespace Thudmesh
{

inline constexpr juce::juce_wchar filledStar = 0x2605, hollowStar = 0x2606;

namespace Banks
{
// Two views of the library, not folders.
inline const juce::String all { "All" };
inline const juce::String favourites { juce::String::charToString (filledStar) + " Favorites" };

inline const juce::String user { "User" }; // takes presets that have no bank
inline const juce::String factory { "Factory" };
} // namespace Banks

/** False for the empty name and for the two views. */
bool isFolderBank (const juce::String& bank);

bool isFactoryPresetName (const juce::String& name);

juce::String joinPresetPath (const juce::String& folder, const juce::String& leaf);

/** What is tried in turn for a free name: the name itself, then "name (2)", "name (3)" and so on. */
juce::String numberedName (const juce::String& name, int number);
juce::String presetFolderPart (const juce::String& path);
juce::String presetLeafName (const juce::String& path);

/** The path as it reads from inside the bank. */
juce::String presetNameInBank (const juce::String& bank, const juce::String& path);

/** Makes typed or imported text a path of legal file names that cannot leave the root. May be empty. */
juce::String resolvePresetPath (const juce::String& path);

/** The most parts that fileInside() takes: creating the folders recurses once for each. */
inline constexpr int maxPresetPathDepth = 64;

/** Whether Windows takes the name for a device whatever its extension, as it does CON, NUL or COM1.txt. */
bool isDeviceName (const juce::String& fileName);

/** The file at exactly this relative path, or File() if the path is empty, deeper than maxPresetPathDepth or could
    lead out of the folder. Unlike File::getChildFile it gives "~", ".." and a leading "/" no meaning.
*/
juce::File fileInside (const juce::File& folder, const juce::String& relativePath);

} // namespace Thudmesh
