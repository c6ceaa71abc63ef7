#pragma once

namespace Thudmesh
{

class LiveParameters;

/** Raises or lowers the slot's stack by one, stopping at its ends. */
void stepStack (const LiveParameters&, int slot, int direction);

/** The wheel over an unlocked, expanded card: steps its stack, slope, range, mode or tempo sync. */
void applyCardWheel (const LiveParameters&, int slot, float deltaY, bool ctrlIsDown);

} // namespace Thudmesh
