#pragma once

#include "engine/dsp/Math.h"

namespace Thudmesh
{

constexpr float lowestSvfQ = 0.5f;
constexpr float svfQSpan = 19.5f;

/** Resonance 0..1 as Q 0.5..20. */
constexpr float resonanceToQ (float resonance) noexcept
{
    return resonance * resonance * svfQSpan + lowestSvfQ;
}

/** The resonance whose Q is `factor` times as high, as far as 0..1 allows. */
inline float scaleResonanceQ (float resonance, float factor) noexcept
{
    return std::sqrt (limit ((resonanceToQ (resonance) * factor - lowestSvfQ) / svfQSpan, 0.0f, 1.0f));
}

enum class SvfMode
{
    lowpass,
    highpass,
    bandpass,
    notch
};

/** Trapezoidal state-variable filter; stays stable under audio-rate cutoff changes. */
struct SvfCoefficients
{
    static SvfCoefficients make (float cutoffHz, float resonance, double sampleRate) noexcept
    {
        const auto g = std::tan (pi * clampCutoff (cutoffHz, sampleRate) / (float) sampleRate);
        const auto k = 1.0f / resonanceToQ (resonance);
        return { g, k, 1.0f / (1.0f + g * (g + k)) };
    }

    float g, k, a1;
};

template <typename Sample>
struct SvfState
{
    void reset() noexcept { *this = {}; }

    Sample ic1 {}, ic2 {};
};

using StereoSvfState = SvfState<Stereo>;

template <typename Sample>
inline Sample processSvf (SvfState<Sample>& state, Sample x, const SvfCoefficients& c, SvfMode mode) noexcept
{
    const auto band = c.a1 * state.ic1 + c.g * c.a1 * (x - state.ic2);
    const auto low = state.ic2 + c.g * band;
    auto ic1 = 2.0f * band - state.ic1;
    auto ic2 = 2.0f * low - state.ic2;

    auto y = mode == SvfMode::lowpass    ? low
             : mode == SvfMode::highpass ? x - c.k * band - low
             : mode == SvfMode::bandpass ? band
                                         : x - c.k * band;

    // A sum is finite only if all of its terms are.
    auto sum = y + ic1 + ic2;
    recoverIfNotFinite (sum, y, ic1, ic2);
    state = { ic1, ic2 };
    return y;
}

} // namespace Thudmesh
