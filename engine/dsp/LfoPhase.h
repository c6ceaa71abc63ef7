#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

/** The position, 0..1, `offset` cycles on from `phase`. */
inline float cyclePosition (double phase, float offset) noexcept
{
    return static_cast<float> (fractionOfCycle (phase + (double) offset));
}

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

        value = fractionOfCycle (value);
        return true;
    }

    /** The position `offset` cycles further on. */
    float at (float offset = 0.0f) const noexcept { return cyclePosition (value, offset); }

    float sine (float offset = 0.0f) const noexcept { return std::sin (twoPi * at (offset)); }

    double value = 0.0;
};

/** Rises from -1 to 1 in the first half of the cycle and falls back in the second. */
constexpr float triangleWave (float phase) noexcept
{
    return phase < 0.5f ? 4.0f * phase - 1.0f : 3.0f - 4.0f * phase;
}

} // namespace Thudmesh
