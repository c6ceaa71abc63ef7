/*
 * Windows a frame of samples, transforms it and turns the magnitude of each bin above 0 into dB,
 * which the smoothed level then follows part of the way. The smoothed levels persist between
 * calls, so what a frame yields depends on the frames since the last reset.
 */
#include "ui/common/SpectrumAnalyser.h"

namespace Thudmesh
{

namespace
{
constexpr auto smoothing = 0.35f;    // share of the way to the new level, per frame
constexpr auto minMagnitude = 1e-6f; // -120 dB
constexpr auto maxMagnitude = 1e6f;  // far off any scale, and keeps an overflow out of the smoothing
constexpr auto settledDb = 0.01f;

const SpectrumAnalyser::Samples& hannWindow()
{
    static const auto window = []
    {
        SpectrumAnalyser::Samples values;
        juce::dsp::WindowingFunction<float>::fillWindowingTables (values.data(), values.size(),
                                                                  juce::dsp::WindowingFunction<float>::hann, false);
        return values;
    }();

    return window;
}

float levelDb (float magnitude) noexcept
{
    // A NaN fails the comparison and so reads as the floor of -120 dB, while an infinite magnitude
    // is held at +120 dB.
    const auto scaled = magnitude / (float) SpectrumAnalyser::numBins;
    return 20.0f * std::log10 (scaled > minMagnitude ? std::min (scaled, maxMagnitude) : minMagnitude);
}
} // namespace

SpectrumAnalyser::SpectrumAnalyser()
{
    reset();
}

void SpectrumAnalyser::reset() noexcept
{
    latestDb.fill (restDb);
    smoothedDb.fill (restDb);
}

bool SpectrumAnalyser::analyse (std::span<const float, fftSize> samples) noexcept
{
    const auto& window = hannWindow();

    for (size_t i = 0; i < samples.size(); ++i)
        windowed[i] = std::isfinite (samples[i]) ? samples[i] * window[i] : 0.0f;

    transform.forward (windowed, bins);

    auto moved = false;

    // Bin 0 is skipped and so keeps the resting level that reset() gave it.
    for (size_t bin = 1; bin < latestDb.size(); ++bin)
    {
        latestDb[bin] = levelDb (std::abs (bins[bin]));

        // Going from -100 dB towards -20 dB, the first step is 28 dB and leads to -72 dB.
        const auto step = (latestDb[bin] - smoothedDb[bin]) * smoothing;
        smoothedDb[bin] += step;
        // One bin that still moves is enough to report movement. A step of 0.01 dB means that less
        // than 0.03 dB is left to go.
        moved |= std::abs (step) > settledDb;
    }

    return moved;
}

} // namespace Thudmesh
