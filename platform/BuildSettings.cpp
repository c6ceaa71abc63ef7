/*
 * Turns build-time macros into strings; only the update address is assembled, from a host.
 */
#include "platform/BuildSettings.h"

namespace Thudmesh::BuildSettings
{

juce::String version()
{
    return THUDMESH_VERSION;
}

juce::String updateEndpoint()
{
    // Must be a bare host, since scheme and path are added around it.
    const juce::String host (THUDMESH_UPDATE_HOST);
    return host.isEmpty() ? juce::String() : "https://" + host + "/api/latest_version.php";
}

juce::String homePage()
{
    return THUDMESH_HOME_PAGE;
}

juce::String manualUrl()
{
    return THUDMESH_MANUAL_URL;
}

} // namespace Thudmesh::BuildSettings
