#pragma once

#include "engine/dsp/OnePole.h"

namespace Thudmesh
{

/** The tone control behind a shaper: a gently smoothed signal at `tone` 0, the signal itself at 1. */
template <typename Sample>
inline Sample applyTone (BasicOnePoleState<Sample>& smoother, Sample shaped, float tone) noexcept
{
    constexpr OnePoleCoefficients gentle { 0.65f };
    return crossfade (processOnePoleLowpass (smoother, shaped, gentle), shaped, tone);
}

} // namespace Thudmesh
