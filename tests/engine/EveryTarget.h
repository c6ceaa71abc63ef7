#pragma once

#include "engine/dsp/simd/LinkedGroups.h"
#include "engine/dsp/simd/Targets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace Thudmesh
{

/** Runs `check` with each instruction set that the processor has, the plain one last, then lets the best be chosen
    again.
*/
template <typename Check>
void onEveryTarget (Check check)
{
    for (const auto target : Simd::availableTargets())
    {
        SCOPED_TRACE (Simd::nameOf (target));
        Simd::useOnly (target);
        check();
    }

    Simd::useOnly (0);
}

/** Holds every kernel to the plain instruction set, which every processor has, while it lives. */
struct OnThePlainPath
{
    OnThePlainPath() { Simd::useOnly (Simd::availableTargets().back()); }
    ~OnThePlainPath() { Simd::useOnly (0); }
    OnThePlainPath (const OnThePlainPath&) = delete;
    OnThePlainPath& operator= (const OnThePlainPath&) = delete;
};

/** Expects `samples` to be `expected`, which the plain path gave: the same where the chosen instruction set rounds as
    that does, and within 1e-6 of full scale where it fuses products into sums.
*/
inline void expectSameSound (std::span<const float> samples, std::span<const float> expected)
{
    ASSERT_EQ (samples.size(), expected.size());

    if (! Simd::fusesProducts())
    {
        EXPECT_TRUE (std::ranges::equal (samples, expected));
        return;
    }

    // Far beyond full scale, where a long resonance has lifted the roundings of each pass's single precision, the
    // bound is a share of the sample.
    for (std::size_t i = 0; i < samples.size(); ++i)
    {
        const auto level = std::abs (expected[i]);
        ASSERT_LE (std::abs (samples[i] - expected[i]), level <= 1.0f ? 1e-6f : 1e-5f * level) << i;
    }
}

template <std::size_t numChannels>
void expectSameSound (const std::array<std::vector<float>, numChannels>& samples,
                      const std::array<std::vector<float>, numChannels>& expected)
{
    for (std::size_t i = 0; i < numChannels; ++i)
        expectSameSound (samples[i], expected[i]);
}

} // namespace Thudmesh
