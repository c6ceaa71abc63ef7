#pragma once

#include "engine/dsp/DelayLine.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/Memo.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

/** Transposes slightly with two moving taps, half a line apart: each is silent at the moment that it jumps. */
class DetunerVoice
{
public:
    DetunerVoice (Arena& arena, double sampleRate) : line (arena, sampleRate, lineSeconds) {}

    void reset() noexcept
    {
        line.reset();
        tapDelay = 0.0;
    }

    float process (float x, float semitones) noexcept
    {
        constexpr float inaudibleSemitones = 0.02f;

        const auto window = line.size() - 2.0;
        const auto otherDelay = tapDelay + (tapDelay < 0.5 * window ? 0.5 : -0.5) * window;
        const auto weight = 0.5f * triangleWave ((float) (tapDelay / window)) + 0.5f;
        const auto y = std::abs (semitones) < inaudibleSemitones
                           ? x
                           : crossfade (line.read (otherDelay, 0.0), line.read (tapDelay, 0.0), weight);

        tapDelay += 1.0 - ratio.get (semitones);
        tapDelay += tapDelay < 0.0 ? window : tapDelay >= window ? -window : 0.0;

        line.write (finiteOrZero (x));
        return y;
    }

private:
    static constexpr double lineSeconds = 0.1;

    DelayLineState line;
    Memo<&semitonesToRatio> ratio;
    double tapDelay = 0.0; // frames; a float would round the step of a few cents to another pitch
};

/** Copies of the mono sum, fanned out evenly in pitch and from left to right. */
class DetunerModule final : public Module
{
public:
    explicit DetunerModule (const ModuleSetup& setup)
        : Module (setup), detunerVoices (makeArray<DetunerVoice, maxVoices> (setup.arena, sampleRate))
    {}

    void update() noexcept override
    {
        numVoices = (std::size_t) slot.index (Param::utilDetunerVoices);

        if (numVoices == 1)
            return;

        const auto spreadCents = slot.modulated (Param::utilDetunerSpread);
        const auto width = fromPercent (slot.modulated (Param::utilDetunerWidth));
        const auto centre = (float) (numVoices - 1) / 2.0f;
        const auto level = 1.0f / std::sqrt ((float) numVoices);

        for (std::size_t k = 0; k < numVoices; ++k)
        {
            const auto place = (float) k - centre;
            const auto pan = place / centre * width;
            fan[k] = { place * spreadCents / 100.0f,
                       Stereo { 1.0f - std::max (pan, 0.0f), 1.0f + std::min (pan, 0.0f) } * level };
        }
    }

    Stereo process (Stereo x) noexcept override
    {
        if (numVoices == 1)
            return x;

        Stereo sum {};

        for (std::size_t k = 0; k < numVoices; ++k)
            sum += fan[k].gains * detunerVoices[k].process (x.mid(), fan[k].semitones);

        return sum;
    }

    void reset() noexcept override { resetEach (detunerVoices); }

private:
    static constexpr std::size_t maxVoices = 8;

    struct Placement
    {
        float semitones;
        Stereo gains;
    };

    std::size_t numVoices = 1;
    std::array<Placement, maxVoices> fan {};
    std::array<DetunerVoice, maxVoices> detunerVoices;
};

} // namespace Thudmesh
