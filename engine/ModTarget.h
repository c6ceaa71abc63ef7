#pragma once

#include "engine/Relaxed.h"
#include "engine/Run.h"

namespace Thudmesh
{

/** One destination that the matrix moves, over the current run. */
struct ModTarget
{
    /** Makes the sum of a frame the offset that the engine reads; true if that is a change. */
    bool publish (std::size_t frame) const noexcept
    {
        if (*offset == sums[frame])
            return false;

        *offset = sums[frame];
        return true;
    }

    /** Publishes a frame's sum and shows it to the editor. */
    void show (std::size_t frame) const noexcept
    {
        publish (frame);
        *shown = *offset;
    }

    /** The destination is no longer moved. */
    void withdraw() const noexcept
    {
        *offset = 0.0f;
        *shown = 0.0f;
    }

    int destModule;
    float* offset;         // in the engine's ModOffsets
    Relaxed<float>* shown; // in EngineDisplay
    PerFrame<float> sums;
};

} // namespace Thudmesh
