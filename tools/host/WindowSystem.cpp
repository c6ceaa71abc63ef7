#include "tools/host/WindowSystem.h"

#include <juce_core/juce_core.h>

#if JUCE_LINUX
#include <X11/Xlib.h>

#include <array>
#include <cstdlib>
#include <memory>
#endif

namespace Thudmesh::Host
{
#if JUCE_LINUX
namespace
{
constexpr std::array windowManagerAtoms { "WM_PROTOCOLS", "WM_TAKE_FOCUS", "WM_DELETE_WINDOW",    "WM_CHANGE_STATE",
                                          "WM_STATE",     "_NET_WM_PING",  "_NET_WM_WINDOW_TYPE", "_NET_WM_STATE" };

// Open until the program ends: a server started without -noreset forgets its atoms when its last client leaves,
// which would be now, before the framework has connected.
Display* atomKeeper = nullptr;

void internWindowManagerAtoms (Display* display)
{
    for (const auto* name : windowManagerAtoms)
        XInternAtom (display, name, False);

    XSync (display, False);
}
} // namespace

bool prepareDesktop()
{
    if (atomKeeper != nullptr)
        return true;

    if (juce::SystemStats::getEnvironmentVariable ("DISPLAY", {}).isEmpty())
        return false;

    atomKeeper = XOpenDisplay (nullptr);

    if (atomKeeper == nullptr)
        return false;

    internWindowManagerAtoms (atomKeeper);
    return true;
}

bool createWindowManagerAtoms (const char* name)
{
    const std::unique_ptr<Display, int (*) (Display*)> display (XOpenDisplay (name), XCloseDisplay);

    if (display != nullptr)
        internWindowManagerAtoms (display.get());

    return display != nullptr;
}

void stayOffDesktop()
{
    // An empty name would send the framework to the first display. A name without a colon fails before any
    // connection is tried.
    setenv ("DISPLAY", "none", 1);
}
#else
bool prepareDesktop()
{
    return true;
}

bool createWindowManagerAtoms (const char*)
{
    return false;
}

void stayOffDesktop() {}
#endif
} // namespace Thudmesh::Host
