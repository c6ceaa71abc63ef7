/*
 * Holds the arithmetic behind the EQ's band shapes: permitted types in easy mode, the blend of a
 * bell, its edges and its harmonic partials. The functions depend on their arguments alone, and
 * only appendHarmonicPartials alters one, a list that must already start with its base partial.
 */
#include "engine/dsp/EqShapes.h"

#include "engine/dsp/Biquad.h"

namespace Thudmesh
{

namespace
{
// Harmonics 1, 2, 3 give 2, 4, 8 for even, 3, 5, 7 for odd and 2, 3, 4 for regular.
int harmonicMultiple (EqResonatorMode mode, int harmonic) noexcept
{
    switch (mode)
    {
        case EqResonatorMode::even: return 1 << harmonic;
        case EqResonatorMode::odd: return 2 * harmonic + 1;
        case EqResonatorMode::regular: break;
    }

    return harmonic + 1;
}
} // namespace

EqBandType easyEqBandType (int band, EqBandType requested) noexcept
{
    if (band == 1 || requested == EqBandType::bell)
        return EqBandType::bell;

    if (band == 0)
        return requested == EqBandType::highPass ? requested : EqBandType::lowShelf;

    return requested == EqBandType::lowPass ? requested : EqBandType::highShelf;
}

float eqShapeBlendFactor (float gainDb, float q, int numSections) noexcept
{
    constexpr float octavesPerDb = 0.0830482f; // log2 (10) / 40
    const auto shelfOctaves = std::abs (gainDb) * octavesPerDb / (float) std::max (numSections, 1);

    // No gain means no slope to measure, and this also avoids dividing by zero below.
    if (shelfOctaves <= 1.0e-6f)
        return 1.0f;

    // A bandwidth up to the shelf's own width gives 0, a pure peak; twice that gives 1, pure
    // shelves; 1.5 times gives 0.5.
    const auto t = limit (qToBandwidthOctaves (q) / shelfOctaves - 1.0f, 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

float cornerFrequencyFromQ (float hz, float factor, double sampleRate) noexcept
{
    return clampCutoff (hz * std::sqrt (std::max (factor, 1.0e-6f)), sampleRate);
}

EqBandEdges eqBandEdgeFrequencies (float centreHz, float q) noexcept
{
    // The bandwidth is applied to each side: 1 octave around 1000 Hz gives 500 and 2000 Hz.
    const auto ratio = std::exp2 (qToBandwidthOctaves (q));
    return { clampAudible (centreHz / ratio), clampAudible (centreHz * ratio) };
}

void appendHarmonicPartials (PartialList& list, float amountDb, bool above) noexcept
{
    constexpr int maxHarmonics = 7;
    constexpr float fullAmountDb = 30.0f, decayPerHarmonic = 0.82f, lowestHz = 10.0f, highestHz = 21000.0f;

    // An amount of 0 dB reaches 3.5 harmonics: three in full and a fourth at half weight.
    const auto reach = limit ((amountDb + fullAmountDb) / (2.0f * fullAmountDb), 0.0f, 1.0f) * maxHarmonics;
    auto [baseHz, gainDb] = list.partials.front();

    for (int harmonic = 1; harmonic <= maxHarmonics && list.count < list.partials.size(); ++harmonic)
    {
        const auto weight = std::min (reach - (float) (harmonic - 1), 1.0f);
        const auto multiple = (float) harmonicMultiple (list.mode, harmonic);
        const auto hz = above ? baseHz * multiple : baseHz / multiple;

        // Later harmonics have less weight and lie further out, so the first failure ends the
        // series.
        if (weight <= 0.0f || hz < lowestHz || hz > highestHz)
            return;

        gainDb *= decayPerHarmonic;
        list.partials[list.count++] = { hz, gainDb * weight };
    }
}

} // namespace Thudmesh
