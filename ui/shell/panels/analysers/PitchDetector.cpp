#include "ui/shell/panels/analysers/PitchDetector.h"

namespace Thudmesh
{

namespace
{
constexpr auto minCorrelation = 0.35f;

/** Every multiple of the period correlates about equally well; peaks this close count as a tie. */
constexpr auto tieMargin = 0.001f;

/** The transform's rounding error scales with the whole window's energy, and would swamp an overlap this faint. */
constexpr auto faintestOverlap = 0.001;
} // namespace

float PitchDetector::detectPitch (std::span<const float, windowSize> samples, double sampleRate) noexcept
{
    const auto firstLag = std::max (1, (int) (sampleRate / highestHz));
    const auto lastLag = std::min ((int) (sampleRate / lowestHz), longestLag);

    if (firstLag > lastLag)
        return 0.0f;

    correlate (samples);
    normalise (samples, firstLag, lastLag);

    const auto lags = std::span (correlation).first ((size_t) lastLag + 1).subspan ((size_t) firstLag);
    const auto highest = std::ranges::max (lags);

    if (! (highest >= minCorrelation))
        return 0.0f;

    // Hiss ripples the flank of a peak, so its top is sought a little way on: well short of the next period.
    const auto flank = std::ranges::find_if (lags, [&] (float value) { return value >= highest - tieMargin; });
    const auto reach = std::min<std::ptrdiff_t> (firstLag / 4 + 1, lags.end() - flank);
    const auto peak = std::max_element (flank, flank + reach);

    return (float) (sampleRate / (double) (firstLag + (peak - lags.begin())));
}

void PitchDetector::correlate (std::span<const float, windowSize> samples) noexcept
{
    // The correlation by lag is the inverse transform of the power spectrum of the padded samples.
    std::fill (std::ranges::copy (samples, correlation.begin()).out, correlation.end(), 0.0f);
    transform.forward (correlation, bins);
    std::ranges::transform (bins, power.begin(), [] (auto bin) { return std::norm (bin); });
    transform.inverseOfReal (power, correlation);
}

void PitchDetector::normalise (std::span<const float, windowSize> samples, int firstLag, int lastLag) noexcept
{
    for (size_t i = 0; i < samples.size(); ++i)
        energyBefore[i + 1] = energyBefore[i] + juce::square ((double) samples[i]);

    const auto total = energyBefore.back();

    for (auto lag = (size_t) firstLag; lag <= (size_t) lastLag; ++lag)
    {
        const auto overlap = std::sqrt (energyBefore[windowSize - lag] * (total - energyBefore[lag]));
        const auto value = correlation[lag] / (overlap + 1e-9);

        correlation[lag] = overlap > total * faintestOverlap && std::isfinite (value) ? (float) value : 0.0f;
    }
}

} // namespace Thudmesh
