/*
 * Adds up pitch-shifted copies of the mono sum to thicken a sound. update lays out a pitch and a
 * pair of gains for each voice in use, and process reads just those, so update has to run first. A
 * single voice passes the stereo input through unchanged.
 */
#pragma once

#include "engine/dsp/DetunerVoice.h"
#include "engine/modules/Module.h"

namespace Thudmesh
{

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

        // For one voice the centre would be 0, and the pan below would divide by it.
        if (numVoices == 1)
            return;

        const auto spreadCents = slot.modulated (Param::utilDetunerSpread);
        const auto width = fromPercent (slot.modulated (Param::utilDetunerWidth));
        const auto centre = (float) (numVoices - 1) / 2.0f;
        // Copies that drift apart add up in power, not in amplitude, so 4 voices get 0.5 each.
        const auto level = 1.0f / std::sqrt ((float) numVoices);

        for (std::size_t k = 0; k < numVoices; ++k)
        {
            const auto place = (float) k - centre;
            const auto pan = place / centre * width;
            // With 3 voices, a spread of 20 and full width, the pitches are -0.2, 0 and 0.2
            // semitones, and the gains before the level are (1, 0), (1, 1) and (0, 1).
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
            sum += fan[k].gains * detunerVoices[k].processPitchVoice (x.mid(), fan[k].semitones);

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
