#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/FilterPeaks.h"
#include "engine/dsp/OnePole.h"

#include <complex>
#include <span>
#include <valarray>
#include <vector>

/*  Closed-form magnitude responses of the engine's building blocks, for drawing.

    Each function takes its sections from the engine's own designs, once, and evaluates them over a whole grid of
    frequencies. It does so in double: a float cannot tell a narrow peak near 20 Hz from its neighbourhood.
*/
namespace Thudmesh
{

/** A level for each frequency of a grid. The responses of filters in series add up with +. */
using Decibels = std::valarray<float>;

/** The frequency at a position 0..1 of the logarithmic scale from 20 Hz to 20 kHz; see cutoffToPosition. */
float positionToFrequency (float position) noexcept;

/** The frequencies at which a response is wanted, at one sample rate. */
struct ResponseGrid
{
    struct Point
    {
        double hz;
        std::complex<double> delay; ///< z^-1
    };

    ResponseGrid (const std::vector<float>& frequencies, double rate);

    /** numSegments + 1 frequencies from 20 Hz to 20 kHz, each the same interval above the last. */
    static ResponseGrid logarithmic (int numSegments, double rate);

    Decibels flat() const { return Decibels (points.size()); }

    std::vector<Point> points;
    double sampleRate;
};

Decibels biquadMagnitudeDb (const ResponseGrid&, const BiquadCoefficients&);
Decibels biquadMagnitudeDb (const ResponseGrid&, std::span<const BiquadCoefficients> inSeries);

Decibels peakingFilterResponseDb (const ResponseGrid&, const FilterPeak&);
Decibels peakingFilterResponseDb (const ResponseGrid&, std::span<const FilterPeak> inSeries);

Decibels onePoleResponseDb (const ResponseGrid&, OnePoleCoefficients, bool highpass);

/** Allpass stages inside one feedback loop, added to or taken from the dry signal. Amounts run from 0 to 1. */
Decibels phaserResponseDb (const ResponseGrid&, float centreHz, float amount, int stages, bool positive);

/** The teeth of a comb or flanger, as far as they fit below the Nyquist frequency. */
Decibels combResponseDb (const ResponseGrid&, float baseHz, float amount, int teeth, bool positive, HarmonicSeries);

Decibels resonatorFilterResponseDb (const ResponseGrid&, float baseHz, float amount, bool odd);

/** A delay of one period of the pitch, fed back into itself. */
Decibels feedbackCombResponseDb (const ResponseGrid&, float pitchHz, float feedback);

} // namespace Thudmesh
