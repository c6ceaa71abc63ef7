/*
 * Works out, from a few knob values, the frequency, gain and Q of the peaks behind the comb,
 * flanger, resonator and formant filters, and maps the cutoff to a position or a sweep rate. These
 * are pure functions without state; `FilterDesign` turns their peaks into biquad sections.
 */
#include "engine/dsp/FilterPeaks.h"

#include "engine/dsp/Math.h"

#include <algorithm>

namespace Thudmesh
{

int filterRangeToSlope (int index) noexcept
{
    constexpr int stagesPerItem = 12;
    // Index 0 gives 12 and index 7 gives 96; indices outside 0..7 take the nearer end.
    return (limit (index, 0, maxFilterStages / stagesPerItem - 1) + 1) * stagesPerItem;
}

float cutoffToPosition (float cutoffHz) noexcept
{
    constexpr float audibleDecades = 3.0f;
    // 200 Hz is one decade above 20 Hz and lands at 1/3. Clamping first keeps zero and negative
    // cutoffs out of the logarithm.
    return limit (std::log10 (clampAudible (cutoffHz) / lowestAudibleHz) / audibleDecades, 0.0f, 1.0f);
}

float cutoffToSweepRate (float cutoffHz) noexcept
{
    constexpr float slowestHz = 0.02f, fastestHz = 10.0f;
    return crossfade (slowestHz, fastestHz, cutoffToPosition (cutoffHz));
}

FilterPeak computeCombPeak (int index, int count, float baseHz, float resonance, bool positive,
                            HarmonicSeries series) noexcept
{
    // The highest teeth fade, which keeps a long comb from sounding harsh.
    constexpr float taperStart = 0.6f, taperDepth = 0.45f;
    // A single tooth would divide by zero, so it counts as the first. Of 11 teeth, index 8 sits at
    // 0.8, halfway down the taper, and keeps 0.775 of its gain in dB.
    const auto place = count > 1 ? (float) index / (float) (count - 1) : 0.0f;
    const auto weight = 1.0f - std::max (place - taperStart, 0.0f) / (1.0f - taperStart) * taperDepth;

    const auto amount = limit (resonance, 0.0f, 1.0f);
    const auto harmonic = (float) index + (series == HarmonicSeries::whole ? 1.0f : 0.5f);
    const auto gainDb = weight * (amount * 24.0f + 6.0f);

    // Q grows with the harmonic, so every tooth is equally wide in Hz.
    return { harmonic * baseHz, positive ? gainDb : -gainDb, harmonic * (amount * 28.0f + 2.0f) };
}

std::array<FilterPeak, numResonatorPeaks> computeResonatorPeaks (float baseHz, float amount, bool odd) noexcept
{
    constexpr float q = 8.0f, decayPerPeak = 0.7f;
    auto fullGainDb = 18.0f;
    std::array<FilterPeak, numResonatorPeaks> peaks { { { baseHz, fullGainDb, q } } };

    for (int k = 1; k < numResonatorPeaks; ++k)
    {
        // An amount of 0.5 gives 3.5 openings: peaks 1 to 3 are fully open, peak 4 is half open
        // and the rest have 0 dB. Peak 0 is open at any amount.
        const auto opening = limit ((numResonatorPeaks - 1) * amount - (float) (k - 1), 0.0f, 1.0f);
        peaks[(std::size_t) k] = { baseHz * (float) (odd ? 2 * k + 1 : 1 << k), fullGainDb * opening, q };
        // Decays after use, so peaks 0 and 1 both have 18 dB in full and peak 2 has 12.6 dB.
        fullGainDb *= decayPerPeak;
    }

    return peaks;
}

std::array<FilterPeak, numFormants> computeFormantPeaks (float position, float resonance) noexcept
{
    constexpr std::array gainsDb { 12.0f, 8.0f, 4.0f };
    constexpr std::array qFactors { 1.0f, 0.8f, 0.6f };
    constexpr auto lastVowel = formantVowels.size() - 1;

    const auto exact = limit (position, 0.0f, 1.0f) * (float) lastVowel;
    const auto vowel = (std::size_t) exact;
    const auto& from = formantVowels[vowel];
    // Position 1 lands exactly on the last vowel, which then blends with itself instead of reading
    // past the table. Position 0.6 gives 2.4, so the first formant is 730 - 0.4 * 160 = 666 Hz.
    const auto& to = formantVowels[std::min (vowel + 1, lastVowel)];
    const auto amount = limit (resonance, 0.0f, 1.0f);

    std::array<FilterPeak, numFormants> peaks {};

    for (std::size_t i = 0; i < peaks.size(); ++i)
        peaks[i] = { crossfade (from[i], to[i], exact - (float) vowel), gainsDb[i] * (1.0f + 0.6f * amount),
                     qFactors[i] * (4.0f + 30.0f * amount) };

    return peaks;
}

} // namespace Thudmesh
