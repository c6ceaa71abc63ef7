#include "platform/UserFolders.h"

namespace Thudmesh
{
juce::File getUserFolder()
{
    const auto chosen = juce::SystemStats::getEnvironmentVariable (userFolderVariable, {});

    if (juce::File::isAbsolutePath (chosen))
        return chosen;

    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory).getChildFile ("Thudmesh");
}

juce::File getSamplesFolder()
{
    const auto folder = getUserFolder().getChildFile ("Samples");
    folder.createDirectory();
    return folder;
}

juce::File resolveSamplePath (const juce::String& path)
{
    // The framework reads a leading tilde as a home folder, but it may just as well begin the name of a copy.
    if (juce::File::isAbsolutePath (path) && ! path.startsWithChar ('~'))
        return path;

    // The framework resolves ".." only at the start of a path, so the steps are walked here.
    const auto folder = getSamplesFolder();
    auto file = folder;

    for (const auto& step : juce::StringArray::fromTokens (path, "/\\", ""))
    {
        if (step == "..")
            file = file.getParentDirectory();
        else if (step.isNotEmpty() && step != ".")
            file = file.getFullPathName() + juce::File::getSeparatorString() + step;
    }

    return file.isAChildOf (folder) ? file : juce::File();
}
} // namespace Thudmesh
