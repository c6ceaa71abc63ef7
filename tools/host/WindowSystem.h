#pragma once

namespace Thudmesh::Host
{
/** Makes the desktop ready for the framework's windows, before the framework first connects to it. False where
    there is none: on Linux, when DISPLAY is empty or names no X server that answers.

    On X the framework uses the window manager's atoms without creating them, so on a server that runs no window
    manager its first window would be refused with BadAtom. This creates them. Elsewhere it does nothing.
*/
bool prepareDesktop();

/** Keeps this program, and the plug-ins that it loads, from connecting to any desktop. Each copy of the framework
    connects to the X server as soon as it starts, and one whose server goes away ends the program.
*/
void stayOffDesktop();
} // namespace Thudmesh::Host
