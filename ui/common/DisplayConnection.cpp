#include "ui/common/DisplayConnection.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{
void letGoOfTheDisplayOnceNoWindowIsLeft()
{
#if JUCE_LINUX || JUCE_BSD
    // Later, when the window that is closing has gone too.
    juce::MessageManager::callAsync (
        []
        {
            if (juce::ComponentPeer::getNumPeers() == 0 && juce::XWindowSystem::getInstanceWithoutCreating() != nullptr)
                juce::XWindowSystem::deleteInstance();
        });
#endif
}
} // namespace Thudmesh
