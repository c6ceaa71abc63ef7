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
    // double-angle formulas twice.
    constexpr std::array<double, 7> sinTerms { -1.0 / 6,        1.0 / 120,        -1.0 / 5040,         1.0 / 362880,
                                               -1.0 / 39916800, 1.0 / 6227020800, -1.0 / 1307674368000 };
    constexpr std::array<double, 8> cosTerms {
        -1.0 / 2,       1.0 / 24,        -1.0 / 720,         1.0 / 40320,
        -1.0 / 3628800, 1.0 / 479001600, -1.0 / 87178291200, 1.0 / 20922789888000
    };

    const auto t = 0.25 * angle, t2 = t * t;
    Real s {}, c {};

    for (auto k = sinTerms.size(); k-- > 0;)
        s = (s + sinTerms[k]) * t2;

    for (auto k = cosTerms.size(); k-- > 0;)
        c = (c + cosTerms[k]) * t2;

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
