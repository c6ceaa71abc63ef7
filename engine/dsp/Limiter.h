#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

struct LimiterCoefficients
{
    static LimiterCoefficients make (float ceilingDb, float releaseMs, double sampleRate) noexcept
    {
        constexpr float attackMs = 1.0f;
        return { dbToGain (ceilingDb), timeCoefficient (attackMs, sampleRate),
                 timeCoefficient (releaseMs, sampleRate) };
    }

    float ceiling, attack, release;
};

/** One channel; `gain` starts at 1 and `x` is finite. Without look-ahead, a clip holds the ceiling while the gain
    is still falling.
*/
inline float processLimiter (float& gain, float x, const LimiterCoefficients& c) noexcept
{
    const auto level = std::abs (x);
    const auto target = level > c.ceiling ? c.ceiling / level : 1.0f;

    gain = crossfade (target, gain, gain > target ? c.attack : c.release);
    return std::clamp (x * gain, -c.ceiling, c.ceiling);
}

} // namespace Thudmesh
