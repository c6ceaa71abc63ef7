#include "engine/dsp/ModEnvelope.h"

#include "engine/dsp/Math.h"

namespace Thudmesh
{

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

} // namespace Thudmesh
