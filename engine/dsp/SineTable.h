#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Thudmesh
{

inline constexpr int sineTableSteps = 2048;

/** One cycle, closed by a last point so that interpolation never wraps. */
using SineTable = std::array<float, sineTableSteps + 1>;

/** Built on first use; safe on any thread. */
inline const SineTable& getSineTable() noexcept
{
    static const auto sineTable = []
    {
        SineTable values {};

        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = (float) std::sin (2.0 * std::numbers::pi * (double) i / sineTableSteps);

        return values;
    }();

    return sineTable;
}

/** The Sub Generator's wave at a phase in cycles: a sine whose phase is warped by `bend` cycles at most. */
inline float subGeneratorWave (double phase, float bend) noexcept
{
    const auto warped = phase + std::sin (2.0 * std::numbers::pi * phase) * (double) bend;
    const auto position = (warped - std::floor (warped)) * sineTableSteps;
    const auto cell = (std::size_t) std::clamp ((int) position, 0, sineTableSteps - 1);
    const auto& table = getSineTable();

    return table[cell] + (float) (position - (double) cell) * (table[cell + 1] - table[cell]);
}

} // namespace Thudmesh
