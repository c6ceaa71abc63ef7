#pragma once

#include <complex>
#include <span>
#include <vector>

namespace Thudmesh
{
/** A stretch of stereo signal. */
struct Audio
{
    /** The same on both channels. */
    Audio (std::vector<float> mono) : channels { mono, mono } {}
    Audio (std::vector<float> left, std::vector<float> right) : channels { std::move (left), std::move (right) } {}

    const std::vector<float>& left() const { return channels[0]; }
    const std::vector<float>& right() const { return channels[1]; }
    int size() const { return (int) left().size(); }

    std::vector<float> channels[2];
};

inline constexpr double testRate = 48000.0;

std::vector<float> steady (float level, int numFrames);
std::vector<float> silence (int numFrames);
std::vector<float> impulse (int numFrames, float height = 1.0f);
std::vector<float> sine (double hz, float amplitude, int numFrames, double sampleRate = testRate);

/** White, and the same for the same seed. */
std::vector<float> noise (float amplitude, int numFrames, int seed = 1);

/** The largest magnitude; NaN if any sample is. */
float peakOf (std::span<const float>);
float rmsOf (std::span<const float>);

/** The Fourier transform at one frequency: of an impulse response, the filter's response there. */
std::complex<double> spectrumAt (std::span<const float>, double hz, double sampleRate = testRate);

/** The amplitude of the sine at `hz`; exact when the span holds whole cycles of all that is in it. */
double amplitudeAt (std::span<const float>, double hz, double sampleRate = testRate);
} // namespace Thudmesh
