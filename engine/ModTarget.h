#pragma once

#include "engine/Relaxed.h"
#include "engine/Run.h"

namespace Thudmesh
{

/** One destination that the matrix moves, over the current run. */
struct ModTarget
{
    /** Makes the sum of a frame the offset that modules and editor see; true if that is a change. */
    bool publish (std::size_t frame) const noexcept
    {
        if (*offset == sums[frame])
            return false;

        *offset = sums[frame];
        return true;
    }

    int destModule;
    Relaxed<float>* offset;
    PerFrame<float> sums;
};

} // namespace Thudmesh
