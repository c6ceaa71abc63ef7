#pragma once

#include "engine/dsp/Resonators.h"

namespace Thudmesh
{

/** A spring for each channel: a chain of allpasses disperses the signal, a short comb rings, and the result goes
    round again. The two run side by side.
*/
class Spring
{
public:
    struct Coefficients
    {
        StereoBiquadCoefficients allpass;
        PerChannel<ResonatorCombCoefficients> comb;
        float loopGain;
    };

    /** The right spring is tuned a little higher, which makes the pair wide. */
    static Coefficients designPair (float sizePercent, float dampPercent, double sampleRate) noexcept
    {
        constexpr float allpassQ = 1.2f, combRatio = 0.6f, rightAllpassRatio = 1.03f, rightCombRatio = 1.02f;
        constexpr float smallestSpringHz = 3700.0f, largestSpringHz = 1200.0f, stabilityMargin = 0.98f;

        const auto size = fromPercent (sizePercent);
        const auto hz = clampCutoff (crossfade (smallestSpringHz, largestSpringHz, size), sampleRate);
        const auto feedback = (0.5f + 0.4f * size) * (1.0f - 0.3f * fromPercent (dampPercent));
        const auto comb = [&] (float combHz) { return ResonatorCombCoefficients::make (combHz, feedback, sampleRate); };

        // The comb's peaks have a gain of 1 / (1 - feedback). The loop has to stay below 1 even there.
        const auto loopGain = std::min (0.35f + 0.55f * size, stabilityMargin * (1.0f - feedback));

        return { computeAllpassCoefficients (Stereo { hz, rightAllpassRatio * hz }, allpassQ, sampleRate),
                 { comb (combRatio * hz), comb (combRatio * hz * rightCombRatio) },
                 loopGain };
    }

    Spring (Arena& arena, double sampleRate) : combLines (arena, sampleRate, resonatorLineSeconds) {}

    void reset() noexcept
    {
        stages = {};
        combLines.reset();
        lastOutput = {};
    }

    Stereo process (Stereo x, const Coefficients& c) noexcept
    {
        x += c.loopGain * lastOutput;

        for (auto& stage : stages)
            x = processBiquadDf1 (stage, x, c.allpass);

        return lastOutput = processResonatorComb (combLines, x, c.comb);
    }

private:
    std::array<StereoBiquadState, 8> stages;
    BasicDelayLine<numChannels> combLines;
    Stereo lastOutput {};
};

} // namespace Thudmesh
