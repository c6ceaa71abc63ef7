#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

/** A position in a cycle, 0..1. In single precision the slowest rates would run audibly off at high sample rates. */
struct LfoPhase
{
    void reset() noexcept { value = 0.0; }

    /** Moves on by a rate in Hz over the sample rate; true when a cycle has ended. */
    bool advance (double cyclesPerFrame) noexcept
    {
        value += cyclesPerFrame;

        if (value < 1.0)
            return false;

        value = fraction (value);
        return true;
    }

    /** The position `offset` cycles further on. */
    float at (float offset = 0.0f) const noexcept { return static_cast<float> (fraction (value + (double) offset)); }

    float sine (float offset = 0.0f) const noexcept { return std::sin (twoPi * at (offset)); }

    double value = 0.0;

private:
    /** What lies beyond the whole cycles, without a call to `floor` where at most one cycle has to go. */
    static double fraction (double cycles) noexcept
    {
        if (cycles >= 0.0 && cycles < 2.0)
            return cycles < 1.0 ? cycles : cycles - 1.0;

        return cycles - std::floor (cycles);
    }
};

/** Rises from -1 to 1 in the first half of the cycle and falls back in the second. */
constexpr float triangleWave (float phase) noexcept
{
    return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
}

} // namespace Thudmesh
