#pragma once

#include "engine/Run.h"
#include "engine/dsp/Math.h"
#include "engine/dsp/simd/VectorMath.h"

#include <algorithm>

namespace Thudmesh
{

/** The saturator behind a filter: it blends in as it gets harder, and leaves full scale at full scale. */
struct FilterDriveCoefficients
{
    static FilterDriveCoefficients make (float drivePercent) noexcept
    {
        constexpr float inaudible = 0.0001f;
        const auto amount = fromPercent (drivePercent);

        if (amount <= inaudible)
            return {};

        const auto gain = 4.0f * amount + 1.0f;
        return { amount, gain, 1.0f / std::tanh (gain) };
    }

    float amount = 0.0f, gain = 1.0f, makeup = 1.0f;
};

inline Stereo applyFilterDrive (Stereo x, const FilterDriveCoefficients& c) noexcept
{
    if (c.amount == 0.0f)
        return x;

    return finiteOrZero (crossfade (x, softClip (c.gain * x) * c.makeup, c.amount));
}

/** The same of a run in place, its tangents in vector passes. */
inline void applyFilterDrive (std::span<Stereo> frames, const FilterDriveCoefficients& c) noexcept
{
    if (c.amount == 0.0f)
        return;

    PerFrame<Stereo> driven;
    const auto run = std::span (driven).first (frames.size());
    std::ranges::transform (frames, run.begin(), [&] (Stereo x) { return c.gain * x; });
    VectorMath::tanhEach (run);

    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = finiteOrZero (crossfade (frames[i], run[i] * c.makeup, c.amount));
}

} // namespace Thudmesh
