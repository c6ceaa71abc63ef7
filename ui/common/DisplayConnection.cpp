#include "ui/common/DisplayConnection.h"

#define JUCE_GUI_BASICS_INCLUDE_XHEADERS 1
#include <juce_gui_basics/juce_gui_basics.h>

#if JUCE_LINUX || JUCE_BSD
#include <poll.h>
#endif

namespace Thudmesh
{
#if JUCE_LINUX || JUCE_BSD
namespace
{
void letGoOnceQuiet()
{
    auto* windows = juce::XWindowSystem::getInstanceWithoutCreating();

    if (windows == nullptr || juce::ComponentPeer::getNumPeers() > 0)
        return;

    // The framework's event loop takes a round's callbacks at once, so the connection's own may be due later in this
    // round, and would find its owner gone. It is due only while the connection has something to be read.
    if (auto* display = windows->getDisplay())
    {
        pollfd connection { juce::X11Symbols::getInstance()->xConnectionNumber (display), POLLIN, 0 };

        if (poll (&connection, 1, 0) > 0)
        {
            juce::MessageManager::callAsync ([] { letGoOnceQuiet(); });
            return;
        }
    }

    juce::XWindowSystem::deleteInstance();
}
} // namespace
#endif

void letGoOfTheDisplayOnceNoWindowIsLeft()
{
#if JUCE_LINUX || JUCE_BSD
    // Later, when the window that is closing has gone too.
    juce::MessageManager::callAsync ([] { letGoOnceQuiet(); });
#endif
}
} // namespace Thudmesh
