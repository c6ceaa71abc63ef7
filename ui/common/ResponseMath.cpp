/*
 * Works out decibel curves by evaluating filter transfer functions at points on the unit circle. A
 * ResponseGrid computes the one-sample delay of its frequencies once, so the curves drawn over it
 * need no trigonometry for that. The peak, comb and resonator responses build a list of peaks,
 * which become biquad sections; the one-pole response is written as a biquad too. The phaser and
 * the feedback comb have loops of their own and use a closed formula. Either way the result is a
 * power that evaluate() turns into decibels.
 */
#include "ui/common/ResponseMath.h"

#include <algorithm>

namespace Thudmesh
{

namespace
{
using Complex = std::complex<double>;

constexpr double fullCircle = 2.0 * std::numbers::pi;
// Keeps log10 away from zero at a perfect notch, and the biquad division away from a zero
// denominator.
constexpr double lowestPower = 1.0e-60; // -600 dB

/** The function gives the squared magnitude at one point. */
template <typename PowerAt>
Decibels evaluate (const ResponseGrid& grid, PowerAt powerAt)
{
    // This gives the right number of levels; the loop overwrites all of them.
    auto levels = grid.flat();

    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i] = (float) (10.0 * std::log10 (std::max (lowestPower, powerAt (grid.points[i]))));

    return levels;
}

Complex numerator (const BiquadCoefficients& c, Complex delay) noexcept
{
    // Horner's form of b0 + b1 z^-1 + b2 z^-2. The denominator does the same with a leading 1, so
    // the coefficients must already be normalised.
    return (c.b2 * delay + c.b1) * delay + c.b0;
}

Complex denominator (const BiquadCoefficients& c, Complex delay) noexcept
{
    return (c.a2 * delay + c.a1) * delay + 1.0;
}
} // namespace

float positionToFrequency (float position) noexcept
{
    // Equal steps in position are equal ratios in frequency: 0.5 gives 20 * sqrt (1000), about 632
    // Hz.
    return lowestAudibleHz * std::pow (highestAudibleHz / lowestAudibleHz, limit (position, 0.0f, 1.0f));
}

ResponseGrid::ResponseGrid (const std::vector<float>& frequencies, double rate) : sampleRate (rate)
{
    points.reserve (frequencies.size());

    // One sample of delay turns the phase by -2 pi hz / rate, so at a quarter of the rate the
    // delay is -i.
    for (const auto hz : frequencies)
        points.push_back ({ hz, std::polar (1.0, -fullCircle * hz / rate) });
}

ResponseGrid ResponseGrid::logarithmic (int numSegments, double rate)
{
    std::vector<float> frequencies;

    // Both ends are included, hence <=. numSegments must be at least 1, as it is the divisor.
    for (int i = 0; i <= numSegments; ++i)
        frequencies.push_back (positionToFrequency ((float) i / (float) numSegments));

    return { frequencies, rate };
}

Decibels biquadMagnitudeDb (const ResponseGrid& grid, const BiquadCoefficients& section)
{
    return biquadMagnitudeDb (grid, std::span (&section, 1));
}

Decibels biquadMagnitudeDb (const ResponseGrid& grid, std::span<const BiquadCoefficients> inSeries)
{
    return evaluate (grid,
                     [&] (const ResponseGrid::Point& point)
                     {
                         auto power = 1.0;

                         // Multiplying powers is adding decibels. An empty list leaves the power
                         // at 1, a flat line at 0 dB.
                         for (const auto& section : inSeries)
                             power *= std::norm (numerator (section, point.delay))
                                      / std::max (lowestPower, std::norm (denominator (section, point.delay)));

                         return power;
                     });
}

Decibels peakingFilterResponseDb (const ResponseGrid& grid, const FilterPeak& peak)
{
    return peakingFilterResponseDb (grid, std::span (&peak, 1));
}

Decibels peakingFilterResponseDb (const ResponseGrid& grid, std::span<const FilterPeak> inSeries)
{
    std::vector<BiquadCoefficients> sections;

    for (const auto& peak : inSeries)
        sections.push_back (computePeakingCoefficients (peak.hz, peak.gainDb, peak.q, grid.sampleRate));

    return biquadMagnitudeDb (grid, sections);
}

Decibels onePoleResponseDb (const ResponseGrid& grid, OnePoleCoefficients onePole, bool highpass)
{
    const double pole = onePole.pole;

    // At 0 Hz the delay is 1: the lowpass gives (1 - pole) / (1 - pole) = 1 and the highpass pole
    // - pole = 0.
    return biquadMagnitudeDb (grid, highpass ? BiquadCoefficients { pole, -pole, 0.0, -pole, 0.0 }
                                             : BiquadCoefficients { 1.0 - pole, 0.0, 0.0, -pole, 0.0 });
}

Decibels phaserResponseDb (const ResponseGrid& grid, float centreHz, float amount, int stages, bool positive)
{
    const auto stage = computeAllpassCoefficients (centreHz, phaserStageQ (amount), grid.sampleRate);
    const double feedback = phaserFeedbackGain (amount);

    return evaluate (grid,
                     [&] (const ResponseGrid::Point& point)
                     {
                         // An allpass only turns the phase.
                         const auto turn = std::arg (numerator (stage, point.delay) / denominator (stage, point.delay));
                         // The stages are identical, so their phases add up to a multiple of one
                         // stage's, and the magnitude stays 1.
                         const auto chain = std::polar (1.0, stages * turn);
                         // The loop holds one extra sample of delay besides the stages, hence
                         // point.delay in the feedback term.
                         const auto wet = chain / (1.0 - feedback * point.delay * chain);

                         // Dry and wet count half each. Without feedback, a chain turned by half a
                         // circle cancels the dry signal if positive, and doubles up with it to 0
                         // dB if not.
                         return std::norm (0.5 + (positive ? 0.5 : -0.5) * wet);
                     });
}

Decibels combResponseDb (const ResponseGrid& grid, float baseHz, float amount, int teeth, bool positive,
                         HarmonicSeries series)
{
    std::vector<FilterPeak> peaks;

    // A tooth that is too high is left out, but the count passed on stays the same for the others.
    for (int i = 0; i < teeth; ++i)
        if (const auto tooth = computeCombPeak (i, teeth, baseHz, amount, positive, series);
            tooth.hz < highestCutoffRatio * (float) grid.sampleRate)
            peaks.push_back (tooth);

    return peakingFilterResponseDb (grid, peaks);
}

Decibels resonatorFilterResponseDb (const ResponseGrid& grid, float baseHz, float amount, bool odd)
{
    return peakingFilterResponseDb (grid, computeResonatorPeaks (baseHz, amount, odd));
}

Decibels feedbackCombResponseDb (const ResponseGrid& grid, float pitchHz, float feedback)
{
    // This caps the peaks at 40 dB. With a feedback of 1, the echo at a multiple of the pitch
    // equals 1 and the quotient would be infinite.
    constexpr double highestPower = 1.0e4;
    const double pitch = std::max (pitchHz, lowestAudibleHz);

    return evaluate (grid,
                     [&] (const ResponseGrid::Point& point)
                     {
                         // The sign of the angle does not matter, because only the magnitude is
                         // used. A feedback of 0.5 peaks at 1 / 0.25 = 4, about 6 dB.
                         const auto echo = std::polar (1.0, fullCircle * point.hz / pitch) * (double) feedback;
                         return std::min (1.0 / std::norm (1.0 - echo), highestPower);
                     });
}

} // namespace Thudmesh
