#include "engine/dsp/ModEnvelope.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

namespace
{
constexpr double shortestHoldMs = 0.5;
} // namespace

ModEnvelope::Coefficients ModEnvelope::Coefficients::make (float attackMs, float holdMs, float decayMs,
                                                           float sustainPercent, float releaseMs,
                                                           double sampleRate) noexcept
{
    return { .attack = timeCoefficient<double> (attackMs, sampleRate),
             .decay = timeCoefficient<double> (decayMs, sampleRate),
             .release = timeCoefficient<double> (releaseMs, sampleRate),
             .sustain = fromPercent (sustainPercent),
             .holdMs = holdMs,
             .msPerFrame = 1000.0 / sampleRate };
}

void ModEnvelope::followGate (bool gate) noexcept
{
    gateWasOn = gate;

    if (gate)
        stage = Stage::attack;
    else if (stage != Stage::idle)
        stage = Stage::release;
}

float ModEnvelope::advance (const Coefficients& c) noexcept
{
    const auto approach = [this] (double target, double keep) { level = (1.0 - keep) * target + keep * level; };
    const auto stageAfterPeak = [&] { return level <= c.sustain + arrivalDistance ? Stage::sustain : Stage::decay; };

    switch (stage)
    {
        case Stage::attack:
            approach (1.0, c.attack);
            holdElapsedMs = 0.0;

            if (level >= 1.0 - arrivalDistance)
                stage = c.holdMs > shortestHoldMs ? Stage::hold : Stage::decay;
            break;

        case Stage::hold:
            level = 1.0;
            holdElapsedMs += c.msPerFrame;

            if (holdElapsedMs >= c.holdMs)
                stage = stageAfterPeak();
            break;

        case Stage::decay:
            approach (c.sustain, c.decay);
            stage = stageAfterPeak();
            break;

        case Stage::sustain: level = c.sustain; break;

        case Stage::release:
            approach (0.0, c.release);

            if (level <= silentLevel)
            {
                stage = Stage::idle;
                level = 0.0;
            }
            break;

        case Stage::idle: break;
    }

    return static_cast<float> (limit (level, 0.0, 1.0));
}

} // namespace Thudmesh
