/*
 * Splits a stereo signal into three bands, one frame per call: `make` turns two crossover
 * frequencies into four filter designs, and `splitThreeBands` runs them against the history kept
 * in the splitter.
 */
#pragma once

#include "engine/dsp/Biquad.h"

#include <algorithm>

namespace Thudmesh
{

/** Low, mid, high. */
using ThreeBands = std::array<Stereo, 3>;

/** Second-order Butterworth sections. They are not matched in phase: the bands do not sum to the input exactly. */
struct ThreeBandSplitter
{
    struct Coefficients
    {
        static Coefficients make (float lowMidHz, float midHighHz, double sampleRate) noexcept
        {
            constexpr float butterworthQ = 0.707f, narrowestMidBand = 1.1f;
            constexpr float highestLowerHz = 19000.0f, lowestUpperHz = 40.0f;

            const auto lower = limit (lowMidHz, lowestAudibleHz, highestLowerHz);
            // The upper crossover is pushed up to at least 1.1 times the lower: 1000 and 500 Hz
            // give 1000 and 1100. The outer limit comes last, so it wins over that ratio.
            const auto upper = limit (std::max (midHighHz, narrowestMidBand * lower), lowestUpperHz, highestAudibleHz);
            const auto design = [=] (BiquadType type, float hz)
            { return computeBiquadCoefficients (type, hz, 0.0f, butterworthQ, sampleRate); };

            return { design (BiquadType::lowpass, lower), design (BiquadType::highpass, lower),
                     design (BiquadType::lowpass, upper), design (BiquadType::highpass, upper) };
        }

        BiquadCoefficients low, midBottom, midTop, high;
    };

    // Filter history, apart from the coefficients, so new ones can be swapped in without clearing
    // it; each signal needs its own.
    StereoBiquadState low, midBottom, midTop, high;
};

inline ThreeBands splitThreeBands (ThreeBandSplitter& state, Stereo x,
                                   const ThreeBandSplitter::Coefficients& c) noexcept
{
    // The mid band is a highpass at the lower crossover feeding a lowpass at the upper.
    return { processBiquadDf1 (state.low, x, c.low),
             processBiquadDf1 (state.midTop, processBiquadDf1 (state.midBottom, x, c.midBottom), c.midTop),
             processBiquadDf1 (state.high, x, c.high) };
}

} // namespace Thudmesh
