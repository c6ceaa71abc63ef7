#pragma once

#include "engine/dsp/Stereo.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace Thudmesh
{

constexpr float pi = std::numbers::pi_v<float>;
constexpr float twoPi = 2.0f * pi;
constexpr float halfPi = 0.5f * pi;

constexpr float lowestAudibleHz = 20.0f;
constexpr float highestAudibleHz = 20000.0f;
constexpr float highestCutoffRatio = 0.49f; // of the sample rate: just under Nyquist

/** Clamps, and turns NaN into `low`, so that the result is safe to use as an index. */
template <typename Number>
constexpr Number limit (Number value, Number low, Number high) noexcept
{
    return value > low ? (value < high ? value : high) : low;
}

/** 0..100 as 0..1. */
constexpr float fromPercent (float percent) noexcept
{
    return limit (percent, 0.0f, 100.0f) / 100.0f;
}

/** `dry` at 0 and `wet` at 1, both exactly. */
template <typename Sample>
constexpr Sample crossfade (Sample dry, Sample wet, float amount) noexcept
{
    return (1.0f - amount) * dry + amount * wet;
}

/** What lies beyond the whole cycles, 0..1; without a call to `floor` where at most one cycle has to go. */
inline double fractionOfCycle (double cycles) noexcept
{
    if (cycles >= 0.0 && cycles < 2.0)
        return cycles < 1.0 ? cycles : cycles - 1.0;

    return cycles - std::floor (cycles);
}

inline float clampAudible (float hz) noexcept
{
    return limit (hz, lowestAudibleHz, highestAudibleHz);
}

/** Keeps a frequency where a filter design is stable. */
inline float clampCutoff (float hz, double sampleRate) noexcept
{
    return limit (hz, lowestAudibleHz, highestCutoffRatio * (float) sampleRate);
}

inline float dbToGain (float decibels) noexcept
{
    return std::pow (10.0f, decibels / 20.0f);
}

inline float semitonesToRatio (float semitones) noexcept
{
    return std::exp2 (semitones / 12.0f);
}

constexpr double msToFrames (float milliseconds, double sampleRate) noexcept
{
    return milliseconds * sampleRate / 1000.0;
}

/** The whole frames in a stretch of time. */
constexpr int framesIn (double seconds, double sampleRate) noexcept
{
    constexpr double roundingSlack = 1.0e-6; // 2.05 s at 48 kHz is 98400 frames, not 98399.99...
    return (int) (seconds * sampleRate + roundingSlack);
}

/** A drive knob's position 0..1 as a gain of 1..10. */
constexpr float driveGain (float amount) noexcept
{
    return 1.0f + 9.0f * amount;
}

/** The share of its distance from the target that a one-pole smoother keeps in each frame. */
template <typename Real = float>
Real timeCoefficient (float milliseconds, double sampleRate) noexcept
{
    constexpr float shortestMs = 0.01f;
    const auto frames =
        static_cast<double> (milliseconds > shortestMs ? milliseconds : shortestMs) * sampleRate * 0.001;
    return static_cast<Real> (std::exp (-1.0 / frames));
}

inline Stereo softClip (Stereo frame) noexcept
{
    return { std::tanh (frame.left), std::tanh (frame.right) };
}

inline Stereo hardClip (Stereo frame, float ceiling = 1.0f) noexcept
{
    return { std::clamp (frame.left, -ceiling, ceiling), std::clamp (frame.right, -ceiling, ceiling) };
}

inline bool isFinite (float value) noexcept
{
    return std::abs (value) <= std::numeric_limits<float>::max();
}

inline bool isFinite (Stereo frame) noexcept
{
    return isFinite (frame.left) && isFinite (frame.right);
}

inline float finiteOrZero (float value) noexcept
{
    return isFinite (value) ? value : 0.0f;
}

inline Stereo finiteOrZero (Stereo frame) noexcept
{
    if (isFinite (frame)) [[likely]]
        return frame;

    return { finiteOrZero (frame.left), finiteOrZero (frame.right) };
}

/** Zeroes `watched` and the `state` behind it when `watched` is not finite. A recursive block would otherwise keep
    one NaN for ever.
*/
template <typename... State>
inline void recoverIfNotFinite (float& watched, State&... state) noexcept
{
    if (! isFinite (watched)) [[unlikely]]
    {
        watched = 0.0f;
        ((state = {}), ...);
    }
}

template <typename... State>
inline void recoverIfNotFinite (Stereo& watched, State&... state) noexcept
{
    recoverIfNotFinite (watched.left, state.left...);
    recoverIfNotFinite (watched.right, state.right...);
}

} // namespace Thudmesh
