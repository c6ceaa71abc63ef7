#pragma once

#include "engine/EngineContext.h"
#include "engine/dsp/Limiter.h"
#include "engine/dsp/Memo.h"

namespace Thudmesh
{

/** Output gain, safety stage, dry/wet and the mono check, in that order. */
class MasterSection
{
public:
    explicit MasterSection (const EngineContext& context) noexcept : engine (context) {}

    void reset() noexcept { masterLimiterGain = Stereo::both (1.0f); }

    void beginBlock() noexcept
    {
        constexpr float limiterReleaseMs = 50.0f;

        gain = engine.read (Global::outputGain);
        mode = MasterMode ((int) engine.read (Global::masterMode));
        limiter.get (engine.read (Global::masterCeiling), limiterReleaseMs, engine.sampleRate);
        mix = fromPercent (engine.read (Global::mix));
        isMono = engine.params->isOn (Global::masterMono);
    }

    Stereo process (Stereo dry, Stereo patchOutput, float gainOffset) noexcept
    {
        auto y = finiteOrZero (patchOutput * (gainOffset == 0.0f ? gain : modulatedGain (gainOffset)));

        if (mode == MasterMode::limiter)
            y = { processLimiter (masterLimiterGain.left, y.left, *limiter),
                  processLimiter (masterLimiterGain.right, y.right, *limiter) };
        else if (mode == MasterMode::softClip)
            y = softClip (y);

        if (mix < 1.0f)
            y = crossfade (dry, y, mix);

        return isMono ? Stereo::both (y.mid()) : y;
    }

private:
    /** Unlike a slot's offset, this one is simply added to the normalised value. */
    float modulatedGain (float offset) const noexcept
    {
        const auto& parameter = engine.params->object (Global::outputGain);
        return parameter.convertFrom0to1 (limit (parameter.convertTo0to1 (gain) + offset, 0.0f, 1.0f));
    }

    const EngineContext& engine;
    float gain = 1.0f, mix = 1.0f;
    MasterMode mode = MasterMode::none;
    bool isMono = false;
    Memo<&LimiterCoefficients::make> limiter;
    Stereo masterLimiterGain = Stereo::both (1.0f);
};

} // namespace Thudmesh
