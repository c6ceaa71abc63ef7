#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

/** A zero at DC and a pole just beside it. */
struct DcBlocker
{
    static float poleFor (float cutoffHz, double sampleRate) noexcept
    {
        return (float) std::exp (-twoPi * cutoffHz / sampleRate);
    }

    void reset() noexcept { *this = {}; }

    Stereo x1 {}, y1 {};
};

inline Stereo processDcFilter (DcBlocker& state, Stereo x, float pole) noexcept
{
    state = { x, pole * state.y1 + (x - state.x1) };
    recoverIfNotFinite (state.y1, state.x1);
    return state.y1;
}

} // namespace Thudmesh
