/*
 * Makes test signals and measures them. The generators all start from a constant block and fill it
 * in, and the two spectral functions share one sum, which amplitudeAt() only scales.
 */
#include "tests/support/Audio.h"

#include <juce_core/juce_core.h>

namespace Thudmesh
{
namespace
{
constexpr auto fullTurn = juce::MathConstants<double>::twoPi;
}

std::vector<float> steady (float level, int numFrames)
{
    return std::vector<float> ((size_t) numFrames, level);
}

std::vector<float> silence (int numFrames)
{
    return steady (0.0f, numFrames);
}

std::vector<float> impulse (int numFrames, float height)
{
    auto samples = silence (numFrames);
    // Needs at least one frame, as an empty vector has no front.
    samples.front() = height;
    return samples;
}

std::vector<float> sine (double hz, float amplitude, int numFrames, double sampleRate)
{
    auto samples = silence (numFrames);

    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = amplitude * (float) std::sin (fullTurn * hz * (double) i / sampleRate);

    return samples;
}

std::vector<float> noise (float amplitude, int numFrames, int seed)
{
    juce::Random random (seed);
    auto samples = silence (numFrames);
    std::ranges::generate (samples, [&] { return amplitude * (2.0f * random.nextFloat() - 1.0f); });
    return samples;
}

float peakOf (std::span<const float> samples)
{
    auto peak = 0.0f;

    // Comparisons with NaN are false, so it needs its own test to get in. Once there it stays,
    // because no later number counts as larger.
    for (const auto sample : samples)
        if (std::isnan (sample) || std::abs (sample) > peak)
            peak = std::abs (sample);

    return peak;
}

float rmsOf (std::span<const float> samples)
{
    auto energy = 0.0;

    for (const double sample : samples)
        energy += sample * sample;

    // An empty span gives 0 / 0, which is NaN.
    return (float) std::sqrt (energy / (double) samples.size());
}

std::complex<double> spectrumAt (std::span<const float> samples, double hz, double sampleRate)
{
    const auto step = std::polar (1.0, -fullTurn * hz / sampleRate);
    std::complex<double> sum, phasor = 1.0;

    for (const double sample : samples)
    {
        sum += sample * phasor;
        phasor *= step;
    }

    return sum;
}

double amplitudeAt (std::span<const float> samples, double hz, double sampleRate)
{
    // A real sine splits evenly between hz and -hz, hence the 2: amplitude 0.5 over 480 frames of
    // whole cycles sums to 120, and 2 * 120 / 480 is 0.5 again.
    return 2.0 * std::abs (spectrumAt (samples, hz, sampleRate)) / (double) samples.size();
}
} // namespace Thudmesh
