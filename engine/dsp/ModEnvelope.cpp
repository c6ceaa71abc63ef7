/*
 * Turns envelope times into the per-frame factors that ModEnvelope steps with. The four-frame
 * tables are built from the same attack and release factors that `advance` uses, so a change to
 * its step must be repeated here.
 */
#include "engine/dsp/ModEnvelope.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

EnvelopeSegments EnvelopeSegments::make (float attackMs, float decayMs, float sustainPercent, float releaseMs,
                                         double sampleRate) noexcept
{
    return { .attack = timeCoefficient<double> (attackMs, sampleRate),
             .decay = timeCoefficient<double> (decayMs, sampleRate),
             .release = timeCoefficient<double> (releaseMs, sampleRate),
             .sustain = fromPercent (sustainPercent) };
}

ModEnvelope::Coefficients ModEnvelope::Coefficients::make (float attackMs, float holdMs, float decayMs,
                                                           float sustainPercent, float releaseMs,
                                                           double sampleRate) noexcept
{
    Coefficients c {};
    static_cast<EnvelopeSegments&> (c) =
        EnvelopeSegments::make (attackMs, decayMs, sustainPercent, releaseMs, sampleRate);
    c.holdMs = holdMs;
    c.msPerFrame = 1000.0 / sampleRate;

    // The steps of a release and of an attack, as `advance` takes them.
    const double keep[] { c.release, c.attack };
    // Index 0 is a closed gate, heading for 0, and index 1 an open one, heading for 1.
    const double add[] { (1.0 - c.release) * 0.0, (1.0 - c.attack) * 1.0 };

    for (std::size_t pattern = 0; pattern < c.swings.keep.size(); ++pattern)
    {
        double keepSoFar = 1.0, addSoFar = 0.0;

        for (std::size_t i = 0; i < Swings::span; ++i)
        {
            const auto gate = (pattern >> i) & 1;
            // Puts one more step on top of those before it. With both factors 0.5 and pattern
            // 0001, the first frame gives add 0.5 and keep 0.5, the second add 0.25 and keep 0.25.
            addSoFar = add[gate] + keep[gate] * addSoFar;
            keepSoFar = keep[gate] * keepSoFar;
            c.swings.keep[pattern][i] = keepSoFar;
            c.swings.add[pattern][i] = addSoFar;
        }
    }

    // `passOver` bounds every gate pattern by these two extremes.
    c.attackOverPass = std::pow (c.attack, (double) longestPass);
    c.releaseOverPass = std::pow (c.release, (double) longestPass);
    return c;
}

} // namespace Thudmesh
