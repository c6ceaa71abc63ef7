/*
 * Computes the curve in dB that a plot shows for a filter's settings. filterResponseDb gets the
 * curve of the type from typeResponseDb and raises all of it by the drive. Lowpass, highpass,
 * bandpass, notch and diodeLp use the coefficients from computeFilterCoefficients; combs,
 * flangers, phasers, resonators and formants have response functions of their own. A type without
 * a curve gives an empty result, which callers must tell apart from a flat one.
 */
#include "ui/common/FilterResponse.h"

namespace Thudmesh
{

namespace
{
constexpr float fullDriveDb = 14.0f;

/** The formants are drawn in series and lowered by this much, which centres them on a plot. */
constexpr float formantTrimDb = -20.0f;

// The width scales Q before computeFilterCoefficients limits it, so even a large factor cannot
// push Q past its range.
Decibels twoPoleResponseDb (const ResponseGrid& grid, const FilterSettings& filter, float width = 1.0f)
{
    const auto q = resonanceToQ (filter.resonance) * width;
    return biquadMagnitudeDb (grid, computeFilterCoefficients (filter.type, filter.cutoffHz, q, grid.sampleRate));
}

Decibels slopeResponseDb (const ResponseGrid& grid, const FilterSettings& filter)
{
    // Slope index 2 means 3 poles: 3 / 2 gives one two-pole section, and the odd pole is added
    // below. Index 0 means a single pole: the two-pole curve is multiplied by 0 and only the
    // one-pole curve remains.
    const int numPoles = (int) filter.slope + 1;
    Decibels levels = twoPoleResponseDb (grid, filter) * (float) (numPoles / 2);

    if (numPoles % 2 != 0)
        levels += onePoleResponseDb (grid, OnePoleCoefficients::make (filter.cutoffHz, grid.sampleRate),
                                     filter.type == FilterType::highpass);

    return levels;
}

std::optional<Decibels> typeResponseDb (const ResponseGrid& grid, const FilterSettings& filter)
{
    using enum FilterType;
    const auto type = filter.type;
    const auto hz = filter.cutoffHz, amount = filter.resonance;

    switch (type)
    {
        case bypass:
        case allpass: return grid.flat();

        case lowpass:
        case highpass: return slopeResponseDb (grid, filter);

        case notch:
        case diodeLp: return twoPoleResponseDb (grid, filter);

        // For a band-pass the slope picks a width factor instead of a number of poles.
        case bandpass: return twoPoleResponseDb (grid, filter, filterWidthFactors[(size_t) filter.slope]);

        case peak:
            return biquadMagnitudeDb (
                grid, ClassicFilterCoefficients::make (type, hz, amount, filter.slope, grid.sampleRate).peak);

        // Combs and flangers share one function and differ in the harmonic series; plus and minus
        // differ in the flag.
        case combPlus:
        case combMinus:
            return combResponseDb (grid, hz, amount, filter.numStages, type == combPlus, HarmonicSeries::whole);

        case flangerPlus:
        case flangerMinus:
            return combResponseDb (grid, hz, amount, filter.numStages, type == flangerPlus, HarmonicSeries::half);

        case phaserPlus:
        case phaserMinus: return phaserResponseDb (grid, hz, amount, filter.numStages, type == phaserPlus);

        case resonatorEven:
        case resonatorOdd: return resonatorFilterResponseDb (grid, hz, amount, type == resonatorOdd);

        case resonator: return feedbackCombResponseDb (grid, hz, resonatorFeedback (amount));

        case formant:
            return Decibels (peakingFilterResponseDb (grid, computeFormantPeaks (cutoffToPosition (hz), amount))
                             + formantTrimDb);

        // Listed without a default, so that the compiler can warn about a new type that has no
        // case.
        case am:
        case chorus:
        case sampleHold: break;
    }

    return {};
}
} // namespace

std::optional<Decibels> filterResponseDb (const ResponseGrid& grid, const FilterSettings& filter)
{
    auto levels = typeResponseDb (grid, filter);

    // The drive is a plain lift in dB over the whole curve, up to fullDriveDb.
    if (levels)
        *levels += fullDriveDb * fromPercent (filter.drivePercent);

    return levels;
}

BiquadCoefficients computeFilterCoefficients (FilterType type, float cutoffHz, float q, double sampleRate)
{
    // Q stays between the values for no resonance and for full resonance.
    q = limit (q, resonanceToQ (0.0f), resonanceToQ (1.0f));

    // Anything but highpass, bandpass and notch is computed as a low-pass, which is how diodeLp
    // gets its curve.
    if (type != FilterType::bandpass && type != FilterType::notch)
        return computeBiquadCoefficients (type == FilterType::highpass ? BiquadType::highpass : BiquadType::lowpass,
                                          cutoffHz, 0.0f, q, sampleRate);

    // Taking the band-pass from 1 leaves its denominator minus its numerator on top: 1 - b0, a1 -
    // b1 and a2 - b2. The middle term below is a1 alone, which relies on a band-pass whose b1 is
    // 0.
    const auto band = computeBandpassCoefficients (cutoffHz, q, sampleRate);

    // The notch is all that the band-pass leaves.
    return type == FilterType::bandpass
               ? band
               : BiquadCoefficients { 1.0 - band.b0, band.a1, band.a2 - band.b2, band.a1, band.a2 };
}

} // namespace Thudmesh
