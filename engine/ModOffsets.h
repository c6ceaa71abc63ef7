#pragma once

#include "model/Limits.h"
#include "model/ModDestinations.h"

#include <array>

namespace Thudmesh
{

using SlotOffsets = std::array<float, numModDestinations>;

/** The matrix's sums as the engine has them in the frame at hand: the slots and the master read them here, and the
    editor sees a copy of them in `EngineDisplay`.

    By slot and destination row: the share of the way from the parameter's value to the top (+) or the bottom (-) of
    its normalised range. 0 while unmodulated.
*/
struct ModOffsets
{
    std::array<SlotOffsets, numSlots> slots {};
    float master = 0.0f; // added to the normalised output gain
};

} // namespace Thudmesh
