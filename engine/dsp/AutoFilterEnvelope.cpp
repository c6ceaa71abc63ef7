/*
 * Steps a gated envelope one frame at a time. `followGate` or `start` picks the stage, and
 * `advance` then moves the level within it and passes on to the next. A pending delay has no stage
 * of its own: it is idle with a countdown above 0.
 */
#include "engine/dsp/AutoFilterEnvelope.h"

#include "engine/dsp/Math.h"

#include <utility>

namespace Thudmesh
{

bool AutoFilterEnvelope::followGate (bool gate, bool retrigger, int delayFrames) noexcept
{
    const auto hasOpened = ! std::exchange (gateWasOn, gate) && gate;

    if (hasOpened && (stage == Stage::idle || retrigger))
    {
        start (delayFrames, false);
    }
    else if (! gate && stage != Stage::idle)
    {
        stage = Stage::release;
        countdown = 0;
    }
    else if (gate && stage == Stage::release)
    {
        // Reached when the gate reopens during a release without `retrigger`: the attack resumes
        // from the current level, with no delay.
        stage = Stage::attack;
    }

    return hasOpened;
}

void AutoFilterEnvelope::start (int delayFrames, bool fromZero) noexcept
{
    countdown = delayFrames;
    stage = delayFrames > 0 ? Stage::idle : Stage::attack;

    // Idle gives out the level unchanged, so it must be 0 while a delay runs.
    if (fromZero || stage == Stage::idle)
        level = 0.0;
}

float AutoFilterEnvelope::advance (double height, const Coefficients& c) noexcept
{
    const auto approach = [this] (double target, double keep) { level = ModEnvelope::approach (level, target, keep); };
    const auto sustainLevel = c.sustain * height;

    // A delay of 3 gives two idle frames, and the third already attacks.
    if (countdown > 0 && --countdown == 0)
        stage = Stage::attack;

    switch (stage)
    {
        case Stage::attack:
            approach (height, c.attack);

            // A height that falls below the level ends the attack too.
            if (level >= height - ModEnvelope::arrivalDistance)
                stage = Stage::decay;
            break;

        case Stage::decay:
            approach (sustainLevel, c.decay);

            if (std::abs (level - sustainLevel) <= ModEnvelope::arrivalDistance)
                stage = Stage::sustain;
            break;

        case Stage::sustain: level = sustainLevel; break;

        case Stage::release:
            if (ModEnvelope::releaseStep (level, c.release))
                stage = Stage::idle;
            break;

        case Stage::idle: break;
    }

    return (float) limit (level, 0.0, 1.0);
}

} // namespace Thudmesh
