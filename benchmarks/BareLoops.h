#pragma once

#include "engine/dsp/Biquad.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

// The arithmetic of two patches with every coefficient worked out beforehand: what the engine is measured against.

namespace Thudmesh::Bare
{
inline constexpr double rate = 48000.0;

/** Lowpass, soft clip, output gain and limiter. */
class DefaultPatch
{
public:
    void process (float* left, float* right, int numFrames) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
        {
            left[i] = tick (channels[0], left[i]);
            right[i] = tick (channels[1], right[i]);
        }
    }

private:
    struct Channel
    {
        float ic1 = 0, ic2 = 0, gain = 1;
    };

    float tick (Channel& state, float x) const noexcept
    {
        const auto band = a1 * state.ic1 + g * a1 * (x - state.ic2);
        const auto low = state.ic2 + g * band;
        state.ic1 = 2 * band - state.ic1;
        state.ic2 = 2 * low - state.ic2;

        const auto y = 0.8f * (0.5f * low + 0.5f * (std::tanh (4 * low + 0.25f) - shapedBias));
        const auto target = std::abs (y) > ceiling ? ceiling / std::abs (y) : 1.0f;
        const auto keep = state.gain > target ? attack : release;
        state.gain = (1 - keep) * target + keep * state.gain;
        return std::clamp (y * state.gain, -ceiling, ceiling);
    }

    const float g = (float) std::tan (std::numbers::pi * 8000 / rate);
    const float a1 = 1 / (1 + g * (g + 1 / (0.15f * 0.15f * 19.5f + 0.5f)));
    const float shapedBias = std::tanh (0.25f);
    const float ceiling = std::pow (10.0f, -0.3f / 20);
    const float attack = (float) std::exp (-1 / (0.001 * rate)), release = (float) std::exp (-1 / (0.05 * rate));
    std::array<Channel, 2> channels;
};

/** 96 peaks on the harmonics of `baseHz`, at resonance 0, with both channels side by side. */
class Comb
{
public:
    static constexpr int numPeaks = 96;

    explicit Comb (double baseHz)
    {
        for (int i = 0; i < numPeaks; ++i)
        {
            const auto w = 2 * std::numbers::pi * baseHz * (i + 1) / rate;
            const auto a = std::pow (10.0, 6 * std::min (1.0, 1 - (i / 95.0 - 0.6) / 0.4 * 0.45) / 40);
            const auto alpha = std::sin (w) / (2 * std::min (2 * (i + 1), 100)), a0 = 1 + alpha / a,
                       a1 = -2 * std::cos (w) / a0;
            sections.push_back ({ (1 + alpha * a) / a0, a1, (1 - alpha * a) / a0, a1, (1 - alpha / a) / a0 });
        }
    }

    void process (float* left, float* right, int numFrames) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
        {
            auto x = widen (Stereo { left[i], right[i] });

            for (std::size_t k = 0; k < sections.size(); ++k)
                x = states[k].advance (x, sections[k]);

            const auto y = narrow (x);
            left[i] = y.left;
            right[i] = y.right;
        }
    }

private:
    std::vector<BiquadCoefficients> sections;
    std::vector<StereoBiquadState> states = std::vector<StereoBiquadState> (numPeaks);
};
} // namespace Thudmesh::Bare
