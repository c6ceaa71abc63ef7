#pragma once

#include <array>

// Where the filter types that are made of peaks put them. The sound and the drawn curves both start here.

namespace Thudmesh
{

struct FilterPeak
{
    float hz, gainDb, q;
};

inline constexpr int maxFilterStages = 96;
inline constexpr int numResonatorPeaks = 8;
inline constexpr int numFormants = 3;

/** How many peaks or allpass stages an item of a range parameter asks for. */
int filterRangeToSlope (int index) noexcept;

/** Where a frequency lies between 20 Hz and 20 kHz on a logarithmic scale, 0..1. */
float cutoffToPosition (float cutoffHz) noexcept;

/** The cutoff knob as the rate of the Chorus type, 0.02..10 Hz. */
float cutoffToSweepRate (float cutoffHz) noexcept;

enum class HarmonicSeries
{
    whole, // 1, 2, 3... times the base: the combs
    half   // 0.5, 1.5, 2.5...: the flangers
};

/** Tooth `index` of `count`: a peak if `positive`, else a dip. Its frequency may lie beyond Nyquist. */
FilterPeak computeCombPeak (int index, int count, float baseHz, float resonance, bool positive,
                            HarmonicSeries) noexcept;

/** Octaves or odd harmonics of the base; more of them open as `amount` goes from 0 to 1. Not clamped. */
std::array<FilterPeak, numResonatorPeaks> computeResonatorPeaks (float baseHz, float amount, bool odd) noexcept;

inline constexpr std::array<std::array<float, numFormants>, 5> formantVowels { {
    { 270.0f, 2290.0f, 3010.0f },
    { 530.0f, 1840.0f, 2480.0f },
    { 730.0f, 1090.0f, 2440.0f },
    { 570.0f, 840.0f, 2410.0f },
    { 300.0f, 870.0f, 2240.0f },
} };

/** The formants at a position 0..1 along `formantVowels`. */
std::array<FilterPeak, numFormants> computeFormantPeaks (float position, float resonance) noexcept;

/** The Q of each allpass stage of the phaser types. */
constexpr float phaserStageQ (float resonance) noexcept
{
    return resonance * 4.0f + 0.5f;
}

constexpr float phaserFeedbackGain (float resonance) noexcept
{
    return resonance * 0.9f;
}

/** The feedback of the Resonator type for an amount 0..1. */
constexpr float resonatorFeedback (float amount) noexcept
{
    return 0.3f + 0.67f * amount;
}

} // namespace Thudmesh
