#pragma once

#include "tests/support/Patch.h"

#include <numbers>

// The textbook's analogue prototypes under the bilinear transform: a second road to what the filters should do.

namespace Thudmesh::Textbook
{
using Complex = std::complex<double>;
using Response = std::function<Complex (double hz)>;

inline Complex delayOf (double frames, double hz)
{
    return std::polar (1.0, -2.0 * std::numbers::pi * hz * frames / testRate);
}

/** The frequency as a multiple of the corner, warped as the bilinear transform warps it. */
inline double warped (double hz, double corner)
{
    return std::tan (std::numbers::pi * hz / testRate) / std::tan (std::numbers::pi * corner / testRate);
}

/** (high s^2 + band s + low) / (s^2 + s / q + 1) */
inline Complex section (double hz, double corner, double q, double high, double band, double low)
{
    const Complex s (0.0, warped (hz, corner));
    return (high * s * s + band * s + low) / (s * s + s / q + 1.0);
}

// clang-format off
inline Complex lowpass (double hz, double corner, double q)  { return section (hz, corner, q, 0, 0, 1); }
inline Complex highpass (double hz, double corner, double q) { return section (hz, corner, q, 1, 0, 0); }
inline Complex allpass (double hz, double corner, double q)  { return section (hz, corner, q, 1, -1 / q, 1); }
// clang-format on

inline Complex peak (double hz, double centre, double gainDb, double q)
{
    const auto a = std::pow (10.0, gainDb / 40.0);
    return section (hz, centre, a * q, 1, a / q, 1);
}

inline Complex onePole (double hz, double corner)
{
    const auto pole = std::exp (-2.0 * std::numbers::pi * corner / testRate);
    return (1.0 - pole) / (1.0 - pole * delayOf (1, hz));
}

/** Peaks of Q 8 on the given multiples of a base, fully open. */
inline Complex harmonics (double hz, double base, std::initializer_list<double> multiples)
{
    Complex product = 1.0;
    auto k = 0;

    for (const auto multiple : multiples)
        product *= peak (hz, base * multiple, 18.0 * std::pow (0.7, std::max (k++ - 1, 0)), 8.0);

    return product;
}

/** Compares the level of a patch's response to a quiet impulse with `expected`, across the band, on both channels. */
inline void expectResponse (Patch& patch, const Response& expected)
{
    constexpr float height = 0.001f;
    constexpr int length = 24000;
    const auto output = patch.render ({ impulse (length, height), impulse (length, -height) });

    for (const auto hz : { 60.0, 230.0, 500.0, 770.0, 1000.0, 1480.0, 2000.0, 3000.0, 5100.0, 11000.0, 17000.0 })
    {
        const auto level = std::abs (expected (hz));

        for (const auto& channel : output.channels)
            EXPECT_NEAR (std::abs (spectrumAt (channel, hz)) / height, level, 1e-3 * level + 1e-4) << hz << " Hz";
    }
}
} // namespace Thudmesh::Textbook
