#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

constexpr float dbPerDoubling = 6.0205999f;

/** A level raised to -120 dB, where silence reads, so that its logarithm is finite. */
constexpr float aboveSilence (float level) noexcept
{
    constexpr float floorLevel = 1.0e-6f;
    return level > floorLevel ? level : floorLevel;
}

/** A level in dB. Silence reads -120. */
inline float levelToDb (float level) noexcept
{
    return dbPerDoubling * std::log2 (aboveSilence (level));
}

/** The one-pole coefficients with which a level rises and falls. */
struct Ballistics
{
    static Ballistics make (float attackMs, float releaseMs, double sampleRate) noexcept
    {
        return { timeCoefficient (attackMs, sampleRate), timeCoefficient (releaseMs, sampleRate) };
    }

    float attack, release;
};

/** Moves `envelope` one frame towards `level` and returns it. */
inline float followEnvelope (float& envelope, float level, Ballistics ballistics) noexcept
{
    return envelope =
               finiteOrZero (crossfade (level, envelope, level > envelope ? ballistics.attack : ballistics.release));
}

/** The one-pole step of a glide whose knob runs from 0 % (none) to 100 % (40 ms). */
inline float glideCoefficient (float smoothPercent, double sampleRate) noexcept
{
    constexpr float longestMs = 40.0f;
    const auto milliseconds = fromPercent (smoothPercent) * longestMs;
    return milliseconds > 0.0f ? static_cast<float> (1.0 - timeCoefficient<double> (milliseconds, sampleRate)) : 1.0f;
}

} // namespace Thudmesh
