#pragma once

#include <array>

namespace Thudmesh
{

template <typename Real>
struct SinCos
{
    Real sin, cos;
};

/** Both at once, for an angle in -pi..pi, within a few units in the last place of a double: a fraction of the cost of
    the two library calls, for designs that are made again in every frame. `Real` is a double or a pair of them.
*/
template <typename Real>
constexpr SinCos<Real> sinCos (Real angle) noexcept
{
    // Taylor series of a quarter of the angle (at most pi/4, where the first term left out is below 1e-16), then the
    // double-angle formulas twice. The series go in pairs of terms, which halves the chain of dependent sums.
    constexpr std::array<double, 8> sinTerms { -1.0 / 6,        1.0 / 120,        -1.0 / 5040,          1.0 / 362880,
                                               -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000, 0.0 };
    constexpr std::array<double, 8> cosTerms {
        -1.0 / 2,       1.0 / 24,        -1.0 / 720,         1.0 / 40320,
        -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200, 1.0 / 20922789888000
    };

    const auto t = 0.25 * angle, t2 = t * t, t4 = t2 * t2, t8 = t4 * t4;
    const auto series = [&] (const std::array<double, 8>& a)
    {
        const auto low = (a[0] + a[1] * t2) + t4 * (a[2] + a[3] * t2);
        const auto high = (a[4] + a[5] * t2) + t4 * (a[6] + a[7] * t2);
        return t2 * (low + t8 * high);
    };

    auto s = series (sinTerms), c = series (cosTerms);

    s = t + s * t;
    c = 1.0 + c;

    for (int doubling = 0; doubling < 2; ++doubling)
    {
        const auto twice = 2.0 * s * c;
        c = (c - s) * (c + s);
        s = twice;
    }

    return { s, c };
}

} // namespace Thudmesh
