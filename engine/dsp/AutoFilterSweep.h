#pragma once

#include <algorithm>
#include <cmath>

namespace Thudmesh
{

/** The AutoFilter's cutoff in Hz under its envelope (0..1) and LFO (-1..1). Amounts and spread are in percent. */
inline float autoFilterModulatedCutoff (float baseHz, float envAmount, float envelope, float lfoAmount, float lfo,
                                        float spread, bool rightChannel) noexcept
{
    constexpr auto sweepOctaves = 4.0f, spreadOctaves = 0.15f;

    const auto octaves = sweepOctaves * envelope * std::clamp (envAmount, -100.0f, 100.0f) / 100.0f
                       + sweepOctaves * lfo * std::clamp (lfoAmount, -100.0f, 100.0f) / 100.0f
                       + (rightChannel ? spreadOctaves * std::clamp (spread, 0.0f, 100.0f) / 100.0f : 0.0f);

    return std::clamp (baseHz * std::exp2 (octaves), 20.0f, 20000.0f);
}

/** The AutoFilter's resonance (0..1) under its envelope and LFO. Amounts are in percent. */
inline float autoFilterModulatedResonance (float base, float envAmount, float envelope, float lfoAmount,
                                           float lfo) noexcept
{
    return std::clamp (base + std::clamp (envAmount, -100.0f, 100.0f) / 100.0f * envelope
                           + std::clamp (lfoAmount, -100.0f, 100.0f) / 100.0f * lfo,
                       0.0f, 1.0f);
}

} // namespace Thudmesh
