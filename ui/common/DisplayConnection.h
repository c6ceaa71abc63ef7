#pragma once

namespace Thudmesh
{
/** On Linux the framework keeps its connection to the X server once it has shown a window, and Xlib ends the whole
    host when that server goes away: a render or an export would be lost with it. So the connection is let go once
    the last window has gone, and made again when one is next shown. Elsewhere this does nothing.
*/
void letGoOfTheDisplayOnceNoWindowIsLeft();
} // namespace Thudmesh
