#pragma once

#include "engine/dsp/Resonators.h"

namespace Thudmesh
{

/** One spring: a chain of allpasses disperses the signal, a short comb rings, and the result goes round again. */
class Spring
{
public:
    struct Coefficients
    {
        BiquadCoefficients allpass;
        ResonatorCombCoefficients comb;
        float loopGain;
    };

    /** The right spring is tuned a little higher, which makes the pair wide. */
    static PerChannel<Coefficients> designPair (float sizePercent, float dampPercent, double sampleRate) noexcept
    {
        constexpr float allpassQ = 1.2f, combRatio = 0.6f, rightAllpassRatio = 1.03f, rightCombRatio = 1.02f;
        constexpr float smallestSpringHz = 3700.0f, largestSpringHz = 1200.0f, stabilityMargin = 0.98f;

        const auto size = fromPercent (sizePercent);
        const auto hz = clampCutoff (crossfade (smallestSpringHz, largestSpringHz, size), sampleRate);
        const auto feedback = (0.5f + 0.4f * size) * (1.0f - 0.3f * fromPercent (dampPercent));

        // The comb's peaks have a gain of 1 / (1 - feedback). The loop has to stay below 1 even there.
        const auto loopGain = std::min (0.35f + 0.55f * size, stabilityMargin * (1.0f - feedback));

        const auto design = [&] (float allpassHz, float combHz) -> Coefficients
        {
            return { computeAllpassCoefficients (allpassHz, allpassQ, sampleRate),
                     ResonatorCombCoefficients::make (combHz, feedback, sampleRate), loopGain };
        };

        return { design (hz, combRatio * hz), design (rightAllpassRatio * hz, combRatio * hz * rightCombRatio) };
    }

    Spring (Arena& arena, double sampleRate) : combLine (arena, sampleRate, resonatorLineSeconds) {}

    void reset() noexcept
    {
        stages = {};
        combLine.reset();
        lastOutput = 0.0f;
    }

    float process (float x, const Coefficients& c) noexcept
    {
        x += c.loopGain * lastOutput;

        for (auto& stage : stages)
            x = processBiquadDf1 (stage, x, c.allpass);

        return lastOutput = processResonatorComb (combLine, x, c.comb);
    }

private:
    std::array<BiquadState, 8> stages;
    DelayLineState combLine;
    float lastOutput = 0.0f;
};

} // namespace Thudmesh
