/*
 * Points two environment variables at folders under a uniquely named root, then restores the old
 * values and deletes the root when the object goes. The root is picked before either variable
 * changes, so it lies in the temporary folder of the surrounding environment.
 */
#include "tests/support/TemporaryUser.h"

#include "platform/UserFolders.h"

namespace Thudmesh
{
namespace
{
#if JUCE_WINDOWS
constexpr const char* tempFolderVariable = "TMP";
#else
constexpr const char* tempFolderVariable = "TMPDIR";
#endif

void setVariable (const char* name, const juce::String& value)
{
#if JUCE_WINDOWS
    // An empty value removes the variable, just as `unsetenv` does in the other branch.
    _putenv_s (name, value.toRawUTF8());
#else
    value.isEmpty() ? unsetenv (name) : setenv (name, value.toRawUTF8(), 1);
#endif
}
} // namespace

TemporaryUser::TemporaryUser() : root (scratchFile ("thudmesh-" + juce::Uuid().toString()))
{
    root.getChildFile ("tmp").createDirectory();

    for (const auto& [name, folder] : { std::pair { userFolderVariable, "Thudmesh" }, { tempFolderVariable, "tmp" } })
    {
        previousVariables.emplace_back (name, juce::SystemStats::getEnvironmentVariable (name, {}));
        setVariable (name, root.getChildFile (folder).getFullPathName());
    }
}

TemporaryUser::~TemporaryUser()
{
    for (const auto& [name, value] : previousVariables)
        setVariable (name, value);

    root.deleteRecursively();
}

juce::File scratchFile (const juce::String& name)
{
    return juce::File::getSpecialLocation (juce::File::tempDirectory).getChildFile (name);
}
} // namespace Thudmesh
