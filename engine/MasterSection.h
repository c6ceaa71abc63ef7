#pragma once

#include "engine/EngineContext.h"
#include "engine/ModTarget.h"
#include "engine/dsp/Limiter.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/simd/RunArithmetic.h"
#include "engine/dsp/simd/VectorMath.h"

namespace Thudmesh
{

/** Output gain, safety stage, dry/wet and the mono check, in that order. */
class MasterSection
{
public:
    explicit MasterSection (const EngineContext& context) noexcept : engine (context) {}

    void reset() noexcept { masterLimiterGain = Stereo::both (1.0f); }

    /** `gainModulation` is the master's one target, or none. */
    void beginBlock (std::span<const ModTarget> gainModulation) noexcept
    {
        constexpr float limiterReleaseMs = 50.0f;

        gainOffsets = gainModulation.empty() ? nullptr : &gainModulation.front().sums;
        gain = engine.read (Global::outputGain);
        mode = MasterMode ((int) engine.read (Global::masterMode));
        limiter.get (engine.read (Global::masterCeiling), limiterReleaseMs, engine.sampleRate);
        mix = fromPercent (engine.read (Global::mix));
        isMono = engine.params->isOn (Global::masterMono);
    }

    /** Whether silence in both would come out as it is, and leave the section as it was. */
    bool passesSilence() const noexcept
    {
        // Every stage keeps silence, and a limiter whose gain is back at 1 stays there.
        return mode != MasterMode::limiter || masterLimiterGain == Stereo::both (1.0f);
    }

    /** One run, in place. True if it gives silence, which it also does at once for silence in both. */
    bool process (std::span<const Stereo> dry, std::span<Stereo> frames, bool isSilent) noexcept
    {
        if (isSilent && passesSilence())
            return true;

        applyGain (frames);

        if (mode == MasterMode::limiter)
            applyLimiter (frames);
        else if (mode == MasterMode::softClip)
            VectorMath::tanhEach (frames);

        if (mix < 1.0f)
            for (std::size_t i = 0; i < frames.size(); ++i)
                frames[i] = crossfade (dry[i], frames[i], mix);

        if (isMono)
            for (auto& y : frames)
                y = Stereo::both (y.mid());

        return false;
    }

private:
    void applyGain (std::span<Stereo> frames) const noexcept
    {
        if (gainOffsets == nullptr)
        {
            scaleFinite (frames, gain);
            return;
        }

        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            const auto offset = (*gainOffsets)[i];
            frames[i] = finiteOrZero (frames[i] * (offset == 0.0f ? gain : modulatedGain (offset)));
        }
    }

    void applyLimiter (std::span<Stereo> frames) noexcept
    {
        // Copies can stay in registers.
        const auto coefficients = *limiter;
        auto gains = masterLimiterGain;

        // Below the ceiling a gain that is back at 1 stays there exactly, and every frame passes as it is.
        if (gains == Stereo::both (1.0f) && loudestOf (frames) <= coefficients.ceiling)
            return;

        for (auto& y : frames)
            y = { processLimiter (gains.left, y.left, coefficients),
                  processLimiter (gains.right, y.right, coefficients) };

        masterLimiterGain = gains;
    }

    float modulatedGain (float offset) const noexcept
    {
        const auto& parameter = engine.params->object (Global::outputGain);
        return parameter.convertFrom0to1 (modulatedOutputGainPosition (parameter.convertTo0to1 (gain), offset));
    }

    const EngineContext& engine;
    const PerFrame<float>* gainOffsets = nullptr;
    float gain = 1.0f, mix = 1.0f;
    MasterMode mode = MasterMode::none;
    bool isMono = false;
    Memo<&LimiterCoefficients::make> limiter;
    Stereo masterLimiterGain = Stereo::both (1.0f);
};

} // namespace Thudmesh
