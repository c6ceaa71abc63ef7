/*
 * Finds the period of a signal by comparing it with itself at each lag from 250 Hz down to 30 Hz,
 * and gives the shortest lag whose match is a local peak and nearly as good as the best.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

namespace Thudmesh
{

/** The tuner's period from the plain sums, four products at a time: slow, and obviously right. 0 without a pitch. */
inline int directPitchLag (std::span<const float> x, double sampleRate)
{
    // At 48 kHz the lags run from 192 to 1600; the cap of 3840 takes hold above 115.2 kHz.
    const auto first = (size_t) (sampleRate / 250), last = std::min<size_t> ((size_t) (sampleRate / 30), 3840);
    const auto peakWidth = first / 4;
    // Correlations do not go below -1, so -2 keeps untried lags from winning. The extra room lets
    // the peak window reach past the last lag.
    std::vector<double> c (last + peakWidth + 1, -2.0);

    for (auto lag = first; lag <= last; ++lag)
    {
        // The span must be at least as long as the longest lag, or this unsigned difference wraps
        // round.
        const auto overlap = x.size() - lag;
        double product = 0, early = 0, late = 0;

        const auto add = [&] (size_t from, size_t count)
        {
            double p = 0, e = 0, l = 0;

            for (auto i = from; i < from + count; ++i)
            {
                const double a = x[i], b = x[i + lag];
                p += a * b;
                e += a * a;
                l += b * b;
            }

            product += p;
            early += e;
            late += l;
        };

        add (0, overlap % 4);

        for (auto i = overlap % 4; i < overlap; i += 4)
            add (i, 4);

        c[lag] = product / (std::sqrt (early * late) + 1e-9);
    }

    const auto highest = std::ranges::max (c);

    // Multiples of the period match about equally well, so the first lag within 0.001 of the best
    // is taken. The window test keeps it from stopping on the slope before the peak.
    for (auto lag = first; lag <= last && highest >= 0.35; ++lag)
        if (c[lag] >= highest - 0.001
            && c[lag] >= std::ranges::max (std::span (c).subspan (lag - peakWidth, 2 * peakWidth + 1)))
            return (int) lag;

    return 0;
}

} // namespace Thudmesh
