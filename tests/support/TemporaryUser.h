#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{
/** While this lives, the user folder and the system's temporary folder are new and empty. Every test runs in one. */
class TemporaryUser
{
public:
    TemporaryUser();
    ~TemporaryUser();

private:
    juce::File root;
    std::vector<std::pair<const char*, juce::String>> previousVariables;

    JUCE_DECLARE_NON_COPYABLE (TemporaryUser)
};

/** A file outside the user folder that is deleted when the test ends. */
juce::File scratchFile (const juce::String& name);
} // namespace Thudmesh
