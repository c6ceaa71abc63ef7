#pragma once

/*  What the mouse does to a band's dot, the same on an EQ's card and in its editor. */
namespace Thudmesh
{

class LiveParameters;

/** Gives the band the next type. The bands of an Easy EQ keep theirs. */
void stepEqBandType (const LiveParameters&, int slot, int band);

/** Changes the band's Q or, with Ctrl, steps its slope. */
void applyEqDotWheel (const LiveParameters&, int slot, int band, float deltaY, bool ctrlIsDown);

} // namespace Thudmesh
