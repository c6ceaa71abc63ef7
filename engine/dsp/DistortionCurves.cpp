/*
 * Shapes samples with distortion curves and limits them with clipper curves, one at a time or over
 * a span in place. `visitTanhCurve` sorts the distortion curves into two kinds: those built around
 * a tanh, each a type with a step before and after it, and the rest, which `plainCurve` works out
 * directly. Both forms of `applyDistortionCurve` go through it, so they choose alike. Over a span,
 * the tanh itself is taken in vector passes.
 */
#include "engine/dsp/DistortionCurves.h"

#include "engine/Run.h"
#include "engine/dsp/Math.h"
#include "engine/dsp/simd/VectorMath.h"

namespace Thudmesh
{

namespace
{
// The limit also ends the loops for an infinite input, which no number of folds would bring into
// range.
constexpr int maxFolds = 8; // a signal that needs more stays outside -1..1

float clip (float x, float ceiling = 1.0f) noexcept
{
    return std::clamp (x, -ceiling, ceiling);
}

// Reflects the signal at ±1, so the curve stays continuous: 1.5 becomes 0.5. One pass can reflect
// at both ends, as 3.5 goes to -1.5 and then to -0.5.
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
    // Multiplying by the magnitude keeps the sign. The result reaches ±1 at an input of about
    // ±1.41, well inside the first limit.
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
    // Taking away the clipped part leaves 0 inside the dead zone and starts from 0 at its edge,
    // without a jump: 0.2 gives 6 * 0.12 = 0.72.
    return clip (6.0f * (x - clip (x, deadZone)));
}

/** The curves that are a tangent: of the input as `before` makes it, then as `after` makes it of the input and that.
    Each is a type of its own, so that a loop over many values is made for each curve with its steps inlined.
*/
struct SoftClipCurve
{
    static float before (float x) noexcept { return x; }
    static float after (float, float tangent) noexcept { return tangent; }
    // `applyTanhCurve` skips a step whose flag is false, while the single-sample form calls both
    // steps regardless. A curve that redefines a step must therefore set its flag too, or the two
    // forms would differ.
    static constexpr bool hasBefore = false, hasAfter = false;
};

struct TubeAmpCurve : SoftClipCurve
{
    // Less drive below 0 makes the curve lopsided, but both halves meet at 0.
    static float before (float x) noexcept { return x >= 0.0f ? x : 0.75f * x; }
    static constexpr bool hasBefore = true;
};

struct PresenceCurve : SoftClipCurve
{
    // The factor is 1 at an input of 0, 0.85 at ±2, and falls towards 0.7 as the input grows.
    static float after (float x, float tangent) noexcept { return tangent * (0.3f / (0.25f * x * x + 1.0f) + 0.7f); }
    static constexpr bool hasAfter = true;
};

struct RectifyCurve : SoftClipCurve
{
    // The negative half keeps its sign and gets 15% of the positive half's drive.
    static float before (float x) noexcept { return (x > 0.0f ? 1.5f : 0.225f) * x; }
    static constexpr bool hasBefore = true;
};

struct DiodeCurve
{
    static float before (float x) noexcept { return 1.2f * x; }
    // Below 0 the tangent is dropped for a straight line from the original input, which flattens
    // at -0.85 from about -0.45 down.
    static float after (float x, float tangent) noexcept { return x < 0.0f ? 0.85f * clip (2.2f * x) : tangent; }
    static constexpr bool hasBefore = true, hasAfter = true;
};

struct ZeroSquareCurve : SoftClipCurve
{
    static float before (float x) noexcept
    {
        constexpr float deadZone = 0.1f;
        // The division makes up for the width of the dead zone, so an input of 1 still drives the
        // tanh with 8.
        return 8.0f * (x - clip (x, deadZone)) / (1.0f - deadZone);
    }

    static constexpr bool hasBefore = true;
};

/** `withTangent (curve)` with the type of a curve that is a tangent, or `without()` for one that has none. */
template <typename WithTangent, typename Without>
decltype (auto) visitTanhCurve (DistCurveType curve, WithTangent&& withTangent, Without&& without)
{
    switch (curve)
    {
        case DistCurveType::hardClip:
        case DistCurveType::foldback:
        case DistCurveType::wavewrap:
        case DistCurveType::square:
        case DistCurveType::cubic:
        case DistCurveType::bitcrush:
        case DistCurveType::waveshape:
        case DistCurveType::fuzz: return without();
        case DistCurveType::tubeAmp: return withTangent (TubeAmpCurve {});
        case DistCurveType::presence: return withTangent (PresenceCurve {});
        case DistCurveType::rectify: return withTangent (RectifyCurve {});
        case DistCurveType::diode: return withTangent (DiodeCurve {});
        case DistCurveType::zeroSquare: return withTangent (ZeroSquareCurve {});
        // A curve not listed above counts as a tangent. One without a tangent needs a case here
        // and one in `plainCurve`, where it would otherwise come out as `fuzz`.
        default: return withTangent (SoftClipCurve {});
    }
}

float plainCurve (float x, DistCurveType curve) noexcept
{
    switch (curve)
    {
        case DistCurveType::hardClip: return clip (x);
        case DistCurveType::foldback: return foldback (x);
        case DistCurveType::wavewrap: return wavewrap (x);
        case DistCurveType::square: return square (x);
        case DistCurveType::cubic: return cubic (x);
        case DistCurveType::bitcrush: return bitcrush (x);
        // Held to a quarter cycle either way, the sine stays at ±1 for louder input instead of
        // turning back.
        case DistCurveType::waveshape: return std::sin (clip (x, halfPi));
        default: return fuzz (x);
    }
}

/** The tangents of a stretch in one vector pass, between what each curve does before and after. */
template <typename Curve>
void applyTanhCurve (std::span<float> values) noexcept
{
    const auto beforeEach = [] (std::span<float> part)
    {
        if constexpr (Curve::hasBefore)
            std::ranges::transform (part, part.begin(), Curve::before);
    };

    if constexpr (! Curve::hasAfter)
    {
        // With no step after the tangent the original inputs are not needed, so the whole span
        // goes through without a copy.
        beforeEach (values);
        VectorMath::tanhEach (values);
    }
    else
    {
        // `after` needs the input as it was before the passes overwrite it. The copy has a fixed
        // size, so longer spans go in several parts, the last of which may be shorter.
        std::array<float, 2 * maxRunLength> inputs;

        for (std::size_t start = 0; start < values.size(); start += inputs.size())
        {
            const auto part = values.subspan (start, std::min (inputs.size(), values.size() - start));
            std::ranges::copy (part, inputs.begin());
            beforeEach (part);
            VectorMath::tanhEach (part);

            for (std::size_t i = 0; i < part.size(); ++i)
                part[i] = Curve::after (inputs[i], part[i]);
        }
    }
}
} // namespace

float applyDistortionCurve (float x, DistCurveType curve) noexcept
{
    return visitTanhCurve (
        curve, [x]<typename Curve> (Curve) { return Curve::after (x, std::tanh (Curve::before (x))); },
        [=] { return plainCurve (x, curve); });
}

void applyDistortionCurve (std::span<float> values, DistCurveType curve) noexcept
{
    visitTanhCurve (
        curve, [values]<typename Curve> (Curve) { applyTanhCurve<Curve> (values); },
        [=]
        {
            for (auto& x : values)
                x = plainCurve (x, curve);
        });
}

// The ceiling must be above 0, as the soft curve divides by it. That curve is split into three
// passes here so that its tangents can go through `tanhEach` together.
void applyClipperCurve (std::span<Stereo> frames, float ceiling, ClipperType type) noexcept
{
    if (type != ClipperType::soft)
    {
        for (auto& frame : frames)
            frame = eachSample (frame, [=] (float x) { return applyClipperCurve (x, ceiling, type); });

        return;
    }

    for (auto& frame : frames)
        frame = frame / ceiling;

    VectorMath::tanhEach (frames);

    for (auto& frame : frames)
        frame = ceiling * frame;
}

float applyClipperCurve (float x, float ceiling, ClipperType type) noexcept
{
    if (type == ClipperType::hard)
        return std::clamp (x, -ceiling, ceiling);

    if (type == ClipperType::soft)
        return ceiling * std::tanh (x / ceiling);

    // The square term makes the curve lopsided, for even harmonics.
    const auto u = std::clamp (x / ceiling, -1.5f, 1.5f);
    // The square term adds the same amount on both sides: at full ceiling, u = 1 gives about 0.75
    // of the ceiling and u = -1 about -0.59. The curve turns back a little beyond that, and the
    // limit of 1.5 stops it there.
    return ceiling * (u - u * u * u / 3.0f + 0.08f * u * u);
}

} // namespace Thudmesh
