/*
 * Smooths with a one-pole lowpass and takes the highpass as the input less that lowpass, so either
 * call advances `y1` by one frame.
 */
#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

struct OnePoleCoefficients
{
    static OnePoleCoefficients make (float cutoffHz, double sampleRate) noexcept
    {
        constexpr float lowestRatio = 0.0001f;
        // Keeps the pole between about 0.046 and 0.9994; a NaN ratio becomes the lowest.
        const auto ratio = limit (cutoffHz / (float) sampleRate, lowestRatio, highestCutoffRatio);
        return { std::exp (-twoPi * ratio) };
    }

    float pole;
};

template <typename Sample>
struct BasicOnePoleState
{
    void reset() noexcept { *this = {}; }

    Sample y1 {};
};

using OnePoleState = BasicOnePoleState<float>;
using StereoOnePoleState = BasicOnePoleState<Stereo>;

template <typename Sample>
inline Sample processOnePoleLowpass (BasicOnePoleState<Sample>& state, Sample x, OnePoleCoefficients c) noexcept
{
    // The pole weights the old output: at 0.75, input 1 after 0 gives 0.25.
    return state.y1 = finiteOrZero (crossfade (x, state.y1, c.pole));
}

template <typename Sample>
inline Sample processOnePoleHighpass (BasicOnePoleState<Sample>& state, Sample x, OnePoleCoefficients c) noexcept
{
    return x - processOnePoleLowpass (state, x, c);
}

} // namespace Thudmesh
