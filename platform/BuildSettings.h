#pragma once

#include <juce_core/juce_core.h>

/** What the build was configured with. An address that was not set is empty. */
namespace Thudmesh::BuildSettings
{

juce::String version();
juce::String updateEndpoint();
juce::String homePage();
juce::String manualUrl();

} // namespace Thudmesh::BuildSettings
