#pragma once

#include "engine/dsp/Math.h"

#include <span>

namespace Thudmesh
{

/** Already divided by a0. Double, because a float cannot place the poles of a bass band at a high sample rate; a
    stereo pair of doubles is still one vector register.
*/
struct BiquadCoefficients
{
    double b0, b1, b2, a1, a2;
};

/** Sections of a series that take other coefficients in every frame of a run: those at the rising positions `at`,
    whose coefficients in frame i are the `at.size()` from `perFrame[i * at.size()]` on, in the same order.
*/
struct MovingSections
{
    std::span<const std::size_t> at;
    std::span<const BiquadCoefficients> perFrame;

    const BiquadCoefficients& of (std::size_t frame, std::size_t k) const noexcept
    {
        return perFrame[frame * at.size() + k];
    }
};

/** A design of each channel's own, side by side. */
struct StereoBiquadCoefficients
{
    BiquadCoefficients operator[] (std::size_t channel) const noexcept
    {
        return { b0[channel], b1[channel], b2[channel], a1[channel], a2[channel] };
    }

    BasicStereo<double> b0, b1, b2, a1, a2;
};

enum class BiquadType
{
    peaking,
    lowpass,
    highpass
};

/** The designs of the Audio EQ Cookbook. Lowpass and highpass ignore the gain. */
BiquadCoefficients computeBiquadCoefficients (BiquadType, float hz, float gainDb, float q, double sampleRate) noexcept;
BiquadCoefficients computePeakingCoefficients (float hz, float gainDb, float q, double sampleRate) noexcept;
BiquadCoefficients computeAllpassCoefficients (float hz, float q, double sampleRate) noexcept;

/** The designs of two channels at once: the same as one for each. */
StereoBiquadCoefficients computeAllpassCoefficients (Stereo hz, float q, double sampleRate) noexcept;

/** The designs of many frames at once, their sines in vector passes: within rounding of one at a time. */
void computeAllpassCoefficients (std::span<const Stereo> hz, float q, double sampleRate,
                                 std::span<StereoBiquadCoefficients> designs) noexcept;

/** The band-pass whose peak is at 0 dB. */
BiquadCoefficients computeBandpassCoefficients (float hz, float q, double sampleRate) noexcept;

/** What a peak keeps while its frequency moves, worked out from its gain, Q and rate. */
struct PeakingShape
{
    static PeakingShape make (float gainDb, float q, double sampleRate) noexcept;

    /** The design of `computePeakingCoefficients` at `hz`, to within rounding, with one division. */
    BiquadCoefficients at (float hz) const noexcept;

    /** The designs at two frequencies at once: the same as one for each. */
    StereoBiquadCoefficients at (Stereo hz) const noexcept;

    double amplitude, inverseAmplitude, inverseTwoQ, radiansPerHz, sampleRate;
};

/** The distance in octaves from the centre of a band to either edge. */
float qToBandwidthOctaves (float q) noexcept;

/** The Q of a band that is `octaves` wide from edge to edge. */
float bandwidthOctavesToQ (float octaves) noexcept;

/** Direct form I, whose state stays meaningful when the coefficients jump. */
template <typename Sample>
struct BasicBiquadState
{
    using Wide = decltype (widen (Sample {}));

    void reset() noexcept { *this = {}; }

    /** The next output; the state stays as it is. */
    template <typename Coefficients = BiquadCoefficients>
    Wide respond (Wide x, const Coefficients& c) const noexcept
    {
        // The input enters last: in a cascade, only that one product has to wait for the section before.
        return (c.b1 * x1 + c.b2 * x2 - c.a2 * y2 - c.a1 * y1) + c.b0 * x;
    }

    /** One step with no guard against values that are not finite. */
    template <typename Coefficients = BiquadCoefficients>
    Wide advance (Wide x, const Coefficients& c) noexcept
    {
        const auto y = respond (x, c);
        *this = { x, x1, y, y1 };
        return y;
    }

    Wide x1 {}, x2 {}, y1 {}, y2 {};
};

using BiquadState = BasicBiquadState<float>;
using StereoBiquadState = BasicBiquadState<Stereo>;

template <typename Sample, typename Coefficients = BiquadCoefficients>
inline Sample processBiquadDf1 (BasicBiquadState<Sample>& state, Sample x, const Coefficients& c) noexcept
{
    auto y = narrow (state.advance (widen (x), c));
    recoverIfNotFinite (y, state.x1, state.x2, state.y1, state.y2);
    return y;
}

} // namespace Thudmesh
