/*
 * Runs the sums of some patches as plain loops, giving timings something to be compared with. Each
 * class works out its coefficients on construction; process() then overwrites both channels in
 * place and carries its filter memory into the next call, so a fresh start takes a new object. The
 * two biquad cascades keep their signals in double precision and round to float once per frame,
 * after the last section.
 */
#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/EqBand.h"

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
        // A trapezoidal state-variable step: a1 solves the feedback in closed form, so both
        // integrators move only once band and low are known. With g = tan (pi / 6) = 0.577 and a
        // damping of 1 / 0.93875 = 1.065, a1 is 1 / (1 + 0.577 * 1.643) = 0.513.
        const auto band = a1 * state.ic1 + g * a1 * (x - state.ic2);
        const auto low = state.ic2 + g * band;
        state.ic1 = 2 * band - state.ic1;
        state.ic2 = 2 * low - state.ic2;

        // Taking away tanh (0.25) removes the offset that the bias adds, so a low of 0 gives a y
        // of 0.
        const auto y = 0.8f * (0.5f * low + 0.5f * (std::tanh (4 * low + 0.25f) - shapedBias));
        const auto target = std::abs (y) > ceiling ? ceiling / std::abs (y) : 1.0f;
        // A gain above its target falls with a time constant of 1 ms and recovers with 50 ms. For
        // y = 1.932 the target is 0.5, yet one sample takes the gain from 1 only to 0.99, so the
        // clamp below holds the peak meanwhile.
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
            // 6 dB up to i = 57, then a straight fall to 55 % of that, 3.3 dB, at i = 95. The
            // division is by 40 because a peak's gain at its centre is a squared.
            const auto a = std::pow (10.0, 6 * std::min (1.0, 1 - (i / 95.0 - 0.6) / 0.4 * 0.45) / 40);
            // Q is twice the harmonic's number, which makes each peak baseHz / 2 wide until Q
            // stops at 100 from the 50th on. The last centre is 96 * baseHz, below half the rate
            // only for a baseHz under 250.
            const auto alpha = std::sin (w) / (2 * std::min (2 * (i + 1), 100)), a0 = 1 + alpha / a,
                       a1 = -2 * std::cos (w) / a0;
            sections[(std::size_t) i] = { (1 + alpha * a) / a0, a1, (1 - alpha * a) / a0, a1, (1 - alpha / a) / a0 };
        }
    }

    void process (float* left, float* right, int numFrames) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
        {
            Frame x { left[i], right[i] };
            auto in = history.front();

            for (std::size_t k = 0; k < sections.size(); ++k)
            {
                const auto& c = sections[k];
                // history[k + 1] is both what section k last gave and what section k + 1 last
                // took. It is copied here because the next pass overwrites it, while that pass
                // still needs the old pair as its `in`.
                const auto out = history[k + 1];
                history[k] = { x, in.last };
                x = (c.b1 * in.last + c.b2 * in.beforeLast - c.a2 * out.beforeLast - c.a1 * out.last) + c.b0 * x;
                in = out;
            }

            history.back() = { x, in.last };
            left[i] = (float) x.left;
            right[i] = (float) x.right;
        }
    }

private:
    using Frame = BasicStereo<double>;

    struct History
    {
        Frame last, beforeLast;
    };

    std::array<BiquadCoefficients, numPeaks> sections {};
    std::array<History, numPeaks + 1> history {}; // one section's output is the next one's input
};
/** Bells of the given gains at the given frequencies, all of one Q: each band's sections in double precision, the
    coefficients made by the EQ's own design once.
*/
class EqBells
{
public:
    EqBells (std::span<const float> hz, std::span<const float> gainsDb, float q)
    {
        for (std::size_t band = 0; band < hz.size(); ++band)
        {
            const auto made = EqBandCoefficients::make (
                { .type = EqBandType::bell, .hz = hz[band], .gainDb = gainsDb[band], .q = q }, rate);
            std::array<ChainSection, EqBandCoefficients::maxChainSections> chain;

            for (const auto& section : std::span (chain).first (made.toSections (chain, 0)))
                sections.push_back (section.coefficients);
        }

        states.resize (sections.size());
    }

    void process (float* left, float* right, int numFrames) noexcept
    {
        for (int i = 0; i < numFrames; ++i)
        {
            Frame x { left[i], right[i] };

            for (std::size_t k = 0; k < sections.size(); ++k)
            {
                const auto& c = sections[k];
                auto& s = states[k];
                const auto y = (c.b1 * s.x1 + c.b2 * s.x2 - c.a2 * s.y2 - c.a1 * s.y1) + c.b0 * x;
                // The braces are evaluated before the assignment, so x1 and y1 are still the old
                // values as they move down to x2 and y2.
                s = { x, s.x1, y, s.y1 };
                x = y;
            }

            left[i] = (float) x.left;
            right[i] = (float) x.right;
        }
    }

private:
    using Frame = BasicStereo<double>;

    struct State
    {
        Frame x1, x2, y1, y2;
    };

    std::vector<BiquadCoefficients> sections;
    std::vector<State> states;
};
} // namespace Thudmesh::Bare
