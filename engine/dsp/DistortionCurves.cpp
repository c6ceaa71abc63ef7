#include "engine/dsp/DistortionCurves.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

namespace
{
constexpr int maxFolds = 8; // a signal that needs more stays outside -1..1

float clip (float x, float ceiling = 1.0f) noexcept
{
    return std::clamp (x, -ceiling, ceiling);
}

float foldback (float x) noexcept
{
    for (int fold = 0; fold < maxFolds && std::abs (x) > 1.0f; ++fold)
    {
        if (x > 1.0f)
            x = 2.0f - x;

        if (x < -1.0f)
            x = -2.0f - x;
    }

    return x;
}

float wavewrap (float x) noexcept
{
    for (int fold = 0; fold < maxFolds && std::abs (x) > 1.0f; ++fold)
        x -= std::copysign (2.0f, x);

    return x;
}

float square (float x) noexcept
{
    const auto u = clip (x, 3.0f);
    return clip (0.5f * u * std::abs (u));
}

float cubic (float x) noexcept
{
    const auto u = clip (x, 1.6f);
    return clip (0.4f * u * u * u);
}

/** The louder the signal, the fewer bits it keeps: from 16 down to 2. */
float bitcrush (float x) noexcept
{
    const auto levels = std::exp2 (16.0f - std::min (0.7f * std::abs (x), 14.0f));
    return std::round (levels * clip (x)) / levels;
}

float fuzz (float x) noexcept
{
    constexpr float deadZone = 0.08f;
    return clip (6.0f * (x - clip (x, deadZone)));
}

float zeroSquare (float x) noexcept
{
    constexpr float deadZone = 0.1f;
    return std::tanh (8.0f * (x - clip (x, deadZone)) / (1.0f - deadZone));
}
} // namespace

float applyDistortionCurve (float x, DistCurveType curve) noexcept
{
    switch (curve)
    {
        case DistCurveType::hardClip: return clip (x);
        case DistCurveType::tubeAmp: return std::tanh (x >= 0.0f ? x : 0.75f * x);
        case DistCurveType::foldback: return foldback (x);
        case DistCurveType::wavewrap: return wavewrap (x);
        case DistCurveType::square: return square (x);
        case DistCurveType::cubic: return cubic (x);
        case DistCurveType::bitcrush: return bitcrush (x);
        case DistCurveType::presence: return std::tanh (x) * (0.3f / (0.25f * x * x + 1.0f) + 0.7f);
        case DistCurveType::waveshape: return std::sin (clip (x, halfPi));
        case DistCurveType::rectify: return std::tanh ((x > 0.0f ? 1.5f : 0.225f) * x);
        case DistCurveType::diode: return x < 0.0f ? 0.85f * clip (2.2f * x) : std::tanh (1.2f * x);
        case DistCurveType::fuzz: return fuzz (x);
        case DistCurveType::zeroSquare: return zeroSquare (x);
        default: return std::tanh (x);
    }
}

float applyClipperCurve (float x, float ceiling, ClipperType type) noexcept
{
    if (type == ClipperType::hard)
        return std::clamp (x, -ceiling, ceiling);

    if (type == ClipperType::soft)
        return ceiling * std::tanh (x / ceiling);

    // The square term makes the curve lopsided, for even harmonics.
    const auto u = std::clamp (x / ceiling, -1.5f, 1.5f);
    return ceiling * (u - u * u * u / 3.0f + 0.08f * u * u);
}

} // namespace Thudmesh
