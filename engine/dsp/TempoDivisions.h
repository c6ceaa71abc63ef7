#pragma once

#include "engine/dsp/Math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Thudmesh
{

/** Length of a tempo division in quarter notes; an index outside the list counts as one quarter. */
constexpr float tempoDivisionQuarters (int division) noexcept
{
    constexpr std::array quarters { 4.0f,        2.0f,        1.0f,        0.5f, 0.25f, 0.125f,
                                    2.0f / 3.0f, 1.0f / 3.0f, 1.0f / 6.0f, 1.5f, 0.75f, 0.375f };

    return division >= 0 && division < (int) quarters.size() ? quarters[(std::size_t) division] : 1.0f;
}

constexpr float tempoDivisionMs (int division, double bpm) noexcept
{
    return (float) (60000.0 / std::max (bpm, 1.0)) * tempoDivisionQuarters (division);
}

/** The rate of an LFO that takes one division for each cycle. */
constexpr float tempoDivisionHz (int division, double bpm) noexcept
{
    return 1000.0f / std::max (tempoDivisionMs (division, bpm), 1.0f);
}

/** How far the song position (in quarter notes) has come through the current division, 0..1. */
inline double tempoDivisionPhase (int division, double ppq) noexcept
{
    const auto cycles = ppq / (double) tempoDivisionQuarters (division);
    return std::isfinite (cycles) ? fractionOfCycle (cycles) : 0.0;
}

} // namespace Thudmesh
