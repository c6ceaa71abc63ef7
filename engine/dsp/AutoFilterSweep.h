#pragma once

#include "engine/dsp/LfoPhase.h"
#include "model/Choices.h"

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

    return clampAudible (baseHz * std::exp2 (octaves));
}

/** The AutoFilter's resonance (0..1) under its envelope and LFO. Amounts are in percent. */
inline float autoFilterModulatedResonance (float base, float envAmount, float envelope, float lfoAmount,
                                           float lfo) noexcept
{
    return std::clamp (base + std::clamp (envAmount, -100.0f, 100.0f) / 100.0f * envelope
                           + std::clamp (lfoAmount, -100.0f, 100.0f) / 100.0f * lfo,
                       0.0f, 1.0f);
}

/** The AutoFilter's LFO, -1..1, at a phase 0..1. The pulse width is a share of the cycle. */
constexpr float autoFilterLfoValue (AutoFilterLfoWave wave, float phase, float pulseWidth, float heldRandom) noexcept
{
    switch (wave)
    {
        case AutoFilterLfoWave::sawDown: return 1.0f - 2.0f * phase;
        case AutoFilterLfoWave::sawUp: return 2.0f * phase - 1.0f;
        case AutoFilterLfoWave::triangle: return triangleWave (phase);
        case AutoFilterLfoWave::pulse: return phase < pulseWidth ? 1.0f : -1.0f;
        case AutoFilterLfoWave::random: break;
    }

    return heldRandom;
}

} // namespace Thudmesh
