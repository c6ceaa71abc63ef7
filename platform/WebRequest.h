#pragma once

#include <juce_core/juce_core.h>

#include <stop_token>

namespace Thudmesh
{

/** Blocks until a GET request has its reply. Gives the body, or nothing unless the status is 200 and the body is small.
    A stop request ends it at once, whatever it is waiting for.
*/
juce::MemoryBlock fetchUrl (const juce::String& url, std::stop_token);

} // namespace Thudmesh
