#pragma once

#include <juce_dsp/juce_dsp.h>

#include <span>

namespace Thudmesh
{

/** Finds the fundamental of a bass note by normalised autocorrelation. Allocates only when made. */
class PitchDetector
{
public:
    static constexpr int windowSize = 4096;
    static constexpr double lowestHz = 30.0, highestHz = 250.0;
    static constexpr int longestLag = 3840; // fewer than 256 overlapping samples correlate with anything

    /** The pitch in Hz of finite samples, oldest first; 0 if they have none. */
    float detectPitch (std::span<const float, windowSize> samples, double sampleRate) noexcept;

private:
    static constexpr int fftOrder = 13; // twice the window, so that the correlation does not wrap round

    void correlate (std::span<const float, windowSize> samples) noexcept;
    void normalise (std::span<const float, windowSize> samples, int firstLag, int lastLag) noexcept;

    juce::dsp::FFT fft { fftOrder };
    std::vector<float> correlation = std::vector<float> (2 << fftOrder);     // by lag, and the transform's work space
    std::vector<double> energyBefore = std::vector<double> (windowSize + 1); // of the samples before an index
};

} // namespace Thudmesh
