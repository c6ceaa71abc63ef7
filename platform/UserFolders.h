#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** Names a folder to use in place of the user's own. Tests set it, also for the bundle that they load. */
inline constexpr const char* userFolderVariable = "THUDMESH_USER_FOLDER";

/** "Thudmesh" in the user's application-data folder. It may not exist yet. */
juce::File getUserFolder();

/** Where imported samples are kept. Creates the folder. */
juce::File getSamplesFolder();

/** The file that a stored sample path names: an absolute path as it is, any other inside the samples folder.
    Gives no file for a relative path that leaves that folder.
*/
juce::File resolveSamplePath (const juce::String& path);
} // namespace Thudmesh
