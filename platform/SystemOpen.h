#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{

/** Opens an http or https address in the default browser. Anything else is refused. */
bool openWebAddress (const juce::String& address);

/** Shows an existing folder in the system's file browser. */
bool revealFolder (const juce::File& folder);

} // namespace Thudmesh
