#pragma once

#include "engine/dsp/Math.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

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

/** Where the song position lies among the cycles of a division: how many have ended, and how far it has come
    through the current one, 0..1.
*/
struct DivisionPosition
{
    double cycles = 0.0, phase = 0.0;
};

/** From a song position in quarter notes. One within rounding of a cycle's end counts as past it, so that a host's
    sums and this program's fall on the same side of a beat that falls on a frame.
*/
inline DivisionPosition tempoDivisionPosition (int division, double ppq) noexcept
{
    constexpr auto rounding = 64.0 * std::numeric_limits<double>::epsilon();
    const auto cycles = ppq / (double) tempoDivisionQuarters (division);

    if (! std::isfinite (cycles))
        return {};

    const auto whole = std::floor (cycles + rounding * std::max (1.0, std::abs (cycles)));
    return { whole, std::max (cycles - whole, 0.0) };
}

inline double tempoDivisionPhase (int division, double ppq) noexcept
{
    return tempoDivisionPosition (division, ppq).phase;
}

} // namespace Thudmesh
