#pragma once

#include <juce_dsp/juce_dsp.h>

#include <complex>
#include <span>

namespace Thudmesh
{

/** The discrete Fourier transform of a real signal, done as a complex transform of half its length: its even samples
    as the real parts and its odd ones as the imaginary parts. That is half the work of transforming it whole.
    Allocates only when made.
*/
class RealTransform
{
public:
    using Complex = std::complex<float>;

    /** For signals of 2^order samples, order 2 or more. */
    explicit RealTransform (int order);

    int getSize() const noexcept { return 2 * (int) packed.size(); }

    /** Bins 0 to half the size of the signal's transform, unscaled. */
    void forward (std::span<const float> signal, std::span<Complex> bins) noexcept;

    /** The signal whose transform holds the real values of bins 0 to half the size, mirrored above it; scaled by
        one over the size, so that it undoes forward(). */
    void inverseOfReal (std::span<const float> bins, std::span<float> signal) noexcept;

private:
    juce::dsp::FFT fft;
    std::vector<Complex> twiddles; // e^(-2 pi i k / size) for k below half the size
    std::vector<Complex> packed, transformed;
};

} // namespace Thudmesh
