#pragma once

#include <cstdint>

namespace Thudmesh
{

/** The linear congruential generator of Numerical Recipes. A fixed seed makes every render the same. */
struct RandomGenerator
{
    /** 0 up to, but not including, 1. */
    float nextUniform() noexcept { return static_cast<float> (next() >> 8) * 0x1p-24f; }

    /** -1..1, both included, from the top 15 bits. */
    float nextBipolar() noexcept { return 2.0f * static_cast<float> (next() >> 17) / 32767.0f - 1.0f; }

    std::uint32_t next() noexcept { return state = state * 1664525u + 1013904223u; }

    std::uint32_t state = 0x2545f491u;
};

} // namespace Thudmesh
