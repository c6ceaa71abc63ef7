#pragma once

#include "model/Choices.h"

#include <complex>
#include <valarray>
#include <vector>

/*  Closed-form magnitude responses of the engine's building blocks, for drawing.

    Each function designs its sections once and evaluates them over a whole grid of frequencies, in double: single
    precision cannot tell a narrow peak near 20 Hz from its neighbourhood.
*/
namespace Thudmesh
{

/** A level for each frequency of a grid. The responses of filters in series add up with +. */
using Decibels = std::valarray<float>;

/** The frequencies at which a response is wanted, at one sample rate. */
struct ResponseGrid
{
    struct Point
    {
        double hz;
        std::complex<double> delay; ///< z^-1
    };

    ResponseGrid (const std::vector<float>& frequencies, double sampleRate);

    /** numSegments + 1 frequencies from 20 Hz to 20 kHz, each the same interval above the last. */
    static ResponseGrid logarithmic (int numSegments, double sampleRate);

    Decibels flat() const { return Decibels (points.size()); }

    std::vector<Point> points;
    double sampleRate;
};

} // namespace Thudmesh
