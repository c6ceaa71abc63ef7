/*
 * Checks RealTransform against sums worked out directly in double precision: forward against the
 * discrete Fourier transform, and inverseOfReal against a circular correlation.
 */
#include "ui/common/RealTransform.h"

#include <gtest/gtest.h>

#include <numbers>

namespace Thudmesh
{

TEST (RealTransform, MatchesTheDefiningSumsAndUndoesItself)
{
    constexpr size_t size = 16;
    const std::array<float, size> signal { 0.5f,  -1.0f, 0.25f,  3.0f, 0.0f, -2.0f, 1.5f, 0.75f,
                                           -0.5f, 2.0f,  -1.25f, 0.0f, 1.0f, -3.0f, 0.5f, 0.125f };

    // The argument is the power of two: 2^4 = 16 samples.
    RealTransform transform (4);
    // 9 bins are enough, because the upper bins of a real signal mirror the lower ones.
    std::array<RealTransform::Complex, size / 2 + 1> bins;
    transform.forward (signal, bins);

    for (size_t k = 0; k < bins.size(); ++k)
    {
        std::complex<double> sum;

        for (size_t n = 0; n < size; ++n)
            sum += (double) signal[n] * std::polar (1.0, -2.0 * std::numbers::pi * (double) (k * n) / size);

        EXPECT_NEAR (bins[k].real(), sum.real(), 1e-4) << "bin " << k;
        EXPECT_NEAR (bins[k].imag(), sum.imag(), 1e-4) << "bin " << k;
    }

    // The power spectrum goes back to the circular correlation.
    std::array<float, bins.size()> power;
    std::ranges::transform (bins, power.begin(), [] (auto bin) { return std::norm (bin); });
    std::array<float, size> correlation;
    transform.inverseOfReal (power, correlation);

    for (size_t lag = 0; lag < size; ++lag)
    {
        double sum = 0;

        // The index wraps round: at lag 3, sample 14 meets sample 1. No factor of 16 appears, so
        // the inverse has to include the division by the size.
        for (size_t n = 0; n < size; ++n)
            sum += (double) signal[n] * signal[(n + lag) % size];

        EXPECT_NEAR (correlation[lag], sum, 1e-4) << "lag " << lag;
    }
}

} // namespace Thudmesh
