#include "ui/common/RealTransform.h"

namespace Thudmesh
{

RealTransform::RealTransform (int order)
    : fft (order - 1), twiddles ((size_t) 1 << (order - 1)), packed (twiddles.size()), transformed (twiddles.size())
{
    for (size_t k = 0; k < twiddles.size(); ++k)
        twiddles[k] =
            (Complex) std::polar (1.0, -juce::MathConstants<double>::pi * (double) k / (double) twiddles.size());
}

void RealTransform::forward (std::span<const float> signal, std::span<Complex> bins) noexcept
{
    const auto half = packed.size();
    jassert (signal.size() == 2 * half && bins.size() == half + 1);

    for (size_t m = 0; m < half; ++m)
        packed[m] = { signal[2 * m], signal[2 * m + 1] };

    fft.perform (packed.data(), transformed.data(), false);

    // Parts the transforms of the even and the odd samples, and joins them as the halves of the signal's.
    for (size_t k = 0; k <= half; ++k)
    {
        const auto bin = transformed[k % half], mirrored = std::conj (transformed[(half - k) % half]);
        const auto even = 0.5f * (bin + mirrored), odd = Complex (0.0f, -0.5f) * (bin - mirrored);
        bins[k] = k < half ? even + twiddles[k] * odd : even - odd;
    }
}

void RealTransform::inverseOfReal (std::span<const float> bins, std::span<float> signal) noexcept
{
    const auto half = packed.size();
    jassert (bins.size() == half + 1 && signal.size() == 2 * half);

    // The transforms of the even and the odd samples, packed as forward() unpacks them.
    for (size_t k = 0; k < half; ++k)
    {
        const auto even = 0.5f * (bins[k] + bins[half - k]);
        const auto odd = 0.5f * (bins[k] - bins[half - k]) * std::conj (twiddles[k]);
        transformed[k] = even + Complex (0.0f, 1.0f) * odd;
    }

    fft.perform (transformed.data(), packed.data(), true);

    for (size_t m = 0; m < half; ++m)
    {
        signal[2 * m] = packed[m].real();
        signal[2 * m + 1] = packed[m].imag();
    }
}

} // namespace Thudmesh
