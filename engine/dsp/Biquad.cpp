/*
 * Turns a frequency, Q and gain into biquad coefficients already divided by a0. Each design clamps
 * its cutoff, takes the sine and cosine of the angle per frame, and derives from them the poles
 * and the zeros of its type. The templates take a double or a stereo pair, so one formula serves
 * both. `PeakingShape` keeps what does not depend on frequency, so that a sweep repeats only the
 * rest.
 */
#include "engine/dsp/Biquad.h"
#include "engine/Run.h"
#include "engine/dsp/SinCos.h"
#include "engine/dsp/simd/VectorMath.h"

#include <algorithm>
#include <type_traits>

namespace Thudmesh
{

namespace
{
constexpr float lowestQ = 0.1f;
constexpr float highestQ = 100.0f;
constexpr float highestAllpassQ = 24.0f;
constexpr float ln2 = std::numbers::ln2_v<float>;

/** The two terms that every cookbook design starts from, of one design or of two side by side. */
template <typename Real>
struct BasicPrototype
{
    using Coefficients = std::conditional_t<std::is_same_v<Real, double>, BiquadCoefficients, StereoBiquadCoefficients>;

    /** `w` is the cutoff, clamped, as an angle per frame. */
    BasicPrototype (Real w, float q) noexcept : BasicPrototype (sinCos (w), q) {}

    // The limit on Q keeps the divisor above 0: a Q of 0 counts as 0.1 and gives alpha = sin /
    // 0.2.
    BasicPrototype (SinCos<Real> terms, float q) noexcept
        : cosW (terms.cos), alpha (terms.sin / (2.0 * limit (q, lowestQ, highestQ)))
    {}

    /** The poles that lowpass, highpass, band-pass and allpass share, under the given zeros. */
    Coefficients withZeros (Real b0, Real b1, Real b2) const noexcept
    {
        const auto a0 = 1.0 + alpha;
        // In the order b0, b1, b2, a1, a2. The filter subtracts the last two, so they keep the
        // sign they have in the denominator.
        return { b0 / a0, b1 / a0, b2 / a0, -2.0 * cosW / a0, (1.0 - alpha) / a0 };
    }

    Real cosW, alpha;
};

double peakAmplitude (float gainDb) noexcept
{
    // By 40 and not 20, because a peak multiplies by this amplitude above and divides by it below,
    // which squares it at the centre. For 12 dB it is about 1.995, whose square 3.98 is 12 dB.
    return std::pow (10.0, gainDb / 40.0);
}

double angleOf (float hz, double sampleRate) noexcept
{
    return 2.0 * std::numbers::pi * clampCutoff (hz, sampleRate) / sampleRate;
}

struct Prototype : BasicPrototype<double>
{
    Prototype (float hz, float q, double sampleRate) noexcept : BasicPrototype (angleOf (hz, sampleRate), q) {}
};

template <typename Real>
auto allpass (const BasicPrototype<Real>& p) noexcept
{
    // The zeros are the poles' coefficients in reverse order, which leaves every frequency at gain
    // 1 and turns only its phase.
    return p.withZeros (1.0 - p.alpha, -2.0 * p.cosW, 1.0 + p.alpha);
}

/** The cookbook's peak of amplitude `a`, with one division where its form takes seven: a sweep makes it again in
    every frame. Of one design or of two side by side.
*/
template <typename Real>
auto peak (Real cosW, Real alpha, double a, double inverseA) noexcept
{
    using Coefficients = typename BasicPrototype<Real>::Coefficients;
    // Adding to a zero `Real` gives a 1 for each channel when `Real` is a stereo pair.
    const auto one = Real {} + 1.0;
    const auto scale = one / (1.0 + alpha * inverseA);
    const auto a1 = -2.0 * cosW * scale;
    // In a peak b1 equals a1. At 0 dB `a` and `inverseA` are both 1, so b2 equals a2 as well, b0
    // is 1 to within rounding, and the signal passes unchanged.
    return Coefficients { (1.0 + alpha * a) * scale, a1, (1.0 - alpha * a) * scale, a1,
                          (1.0 - alpha * inverseA) * scale };
}
} // namespace

BiquadCoefficients computeBiquadCoefficients (BiquadType type, float hz, float gainDb, float q,
                                              double sampleRate) noexcept
{
    const Prototype p (hz, q, sampleRate);

    switch (type)
    {
        // The zeros sum to 2 (1 - cosW), as the denominator does at 0 Hz, so the gain there is 1.
        // The highpass has the same balance at half the sample rate.
        case BiquadType::lowpass: return p.withZeros ((1.0 - p.cosW) / 2.0, 1.0 - p.cosW, (1.0 - p.cosW) / 2.0);
        case BiquadType::highpass: return p.withZeros ((1.0 + p.cosW) / 2.0, -(1.0 + p.cosW), (1.0 + p.cosW) / 2.0);
        // Only a peak needs the gain, so the power is left until after the switch.
        case BiquadType::peaking: break;
    }

    const auto a = peakAmplitude (gainDb);
    return peak (p.cosW, p.alpha, a, 1.0 / a);
}

BiquadCoefficients computePeakingCoefficients (float hz, float gainDb, float q, double sampleRate) noexcept
{
    return computeBiquadCoefficients (BiquadType::peaking, hz, gainDb, q, sampleRate);
}

PeakingShape PeakingShape::make (float gainDb, float q, double sampleRate) noexcept
{
    const auto amplitude = peakAmplitude (gainDb);
    // These hold for this gain, Q and rate alone; a change in one of them needs a new shape.
    return { amplitude, 1.0 / amplitude, 1.0 / (2.0 * limit (q, lowestQ, highestQ)),
             2.0 * std::numbers::pi / sampleRate, sampleRate };
}

BiquadCoefficients PeakingShape::at (float hz) const noexcept
{
    const auto terms = sinCos (clampCutoff (hz, sampleRate) * radiansPerHz);
    return peak (terms.cos, terms.sin * inverseTwoQ, amplitude, inverseAmplitude);
}

StereoBiquadCoefficients PeakingShape::at (Stereo hz) const noexcept
{
    const BasicStereo<double> w { clampCutoff (hz.left, sampleRate) * radiansPerHz,
                                  clampCutoff (hz.right, sampleRate) * radiansPerHz };
    const auto terms = sinCos (w);
    return peak (terms.cos, terms.sin * inverseTwoQ, amplitude, inverseAmplitude);
}

BiquadCoefficients computeAllpassCoefficients (float hz, float q, double sampleRate) noexcept
{
    // An allpass Q of 50 is designed as 24. The other overloads must keep the same cap for their
    // designs to agree.
    return allpass (Prototype (hz, std::min (q, highestAllpassQ), sampleRate));
}

StereoBiquadCoefficients computeAllpassCoefficients (Stereo hz, float q, double sampleRate) noexcept
{
    const BasicStereo<double> w { angleOf (hz.left, sampleRate), angleOf (hz.right, sampleRate) };
    return allpass (BasicPrototype (w, std::min (q, highestAllpassQ)));
}

void computeAllpassCoefficients (std::span<const Stereo> hz, float q, double sampleRate,
                                 std::span<StereoBiquadCoefficients> designs) noexcept
{
    // Left and right alternate, so frame i has its values at 2i and 2i + 1. Nothing is
    // initialised, and only the first 2 * `count` values of a pass may be read.
    std::array<double, 2 * maxRunLength> angles, sines, cosines;

    // Works in pieces that fit the arrays, the last one perhaps shorter. `designs` must be at
    // least as long as `hz`.
    for (std::size_t start = 0; start < hz.size(); start += maxRunLength)
    {
        const auto count = std::min (maxRunLength, hz.size() - start);

        for (std::size_t i = 0; i < count; ++i)
        {
            angles[2 * i] = angleOf (hz[start + i].left, sampleRate);
            angles[2 * i + 1] = angleOf (hz[start + i].right, sampleRate);
        }

        const auto all = std::span (angles).first (2 * count);
        VectorMath::sinCosEach (all, sines, cosines);

        for (std::size_t i = 0; i < count; ++i)
        {
            const SinCos<BasicStereo<double>> terms { { sines[2 * i], sines[2 * i + 1] },
                                                      { cosines[2 * i], cosines[2 * i + 1] } };
            designs[start + i] = allpass (BasicPrototype (terms, std::min (q, highestAllpassQ)));
        }
    }
}

BiquadCoefficients computeBandpassCoefficients (float hz, float q, double sampleRate) noexcept
{
    const Prototype p (hz, q, sampleRate);
    // The outer zeros cancel at 0 Hz and at half the sample rate, while at the centre they match
    // the denominator and give a gain of 1.
    return p.withZeros (p.alpha, 0.0, -p.alpha);
}

float qToBandwidthOctaves (float q) noexcept
{
    // A Q of 1 gives asinh (0.5) / ln2, about 0.69 octaves to each side.
    return std::asinh (1.0f / (2.0f * std::max (q, 0.05f))) / ln2;
}

float bandwidthOctavesToQ (float octaves) noexcept
{
    // Takes the full width, so a result of `qToBandwidthOctaves` must be doubled first. One octave
    // gives a Q of about 1.41, and the limits on `octaves` hold the result between about 0.27 and
    // 28.9.
    return limit (1.0f / (2.0f * std::sinh (limit (octaves, 0.05f, 4.0f) * ln2 / 2.0f)), lowestQ, 60.0f);
}

} // namespace Thudmesh
