#pragma once

namespace Thudmesh::Host
{
/** Makes the desktop ready for the framework's windows, before the framework first connects to it. False where
    there is none: on Linux, when DISPLAY is empty or names no X server that answers.

    On X the framework uses the window manager's atoms without creating them, so on a server that runs no window
    manager its first window would be refused with BadAtom. This creates them. Elsewhere it does nothing.
*/
bool prepareDesktop();

/** Creates those atoms on the X server of the display named, and lets go of it at once: only a server started with
    -noreset keeps them then. False where it does not answer, and elsewhere than on X.
*/
bool createWindowManagerAtoms (const char* display);

/** Keeps this program, and the plug-ins that it loads, from connecting to any desktop: a program whose X server goes
    away while it is connected ends.
*/
void stayOffDesktop();
} // namespace Thudmesh::Host
