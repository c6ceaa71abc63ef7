#pragma once

#include "engine/dsp/DelayLine.h"
#include "engine/dsp/LfoPhase.h"

namespace Thudmesh
{

/** How far the right channel of a stereo sweep runs ahead of the left, in cycles. */
inline constexpr float rightChannelLead = 0.25f;

struct ChorusCoefficients
{
    static ChorusCoefficients make (float rateHz, float depthPercent, float mixPercent, double sampleRate) noexcept
    {
        constexpr float centreMs = 12.0f, widestSwingMs = 8.0f;
        const auto framesPerMs = (float) (sampleRate / 1000.0);

        return { rateHz / sampleRate, centreMs * framesPerMs, fromPercent (depthPercent) * widestSwingMs * framesPerMs,
                 fromPercent (mixPercent) };
    }

    double cyclesPerFrame;
    float centre, swing; // frames
    float mix;
};

struct ChorusLine
{
    static constexpr double seconds = 0.05;

    ChorusLine (Arena& arena, double sampleRate)
        : lines (makeArray<DelayLineState, numChannels> (arena, sampleRate, seconds))
    {}

    void reset() noexcept
    {
        resetEach (lines);
        phase.reset();
    }

    PerChannel<DelayLineState> lines;
    LfoPhase phase;
};

/** `rightOffset` is the lead of the right channel's sweep, in cycles. */
inline Stereo processChorusLine (ChorusLine& state, Stereo x, const ChorusCoefficients& c, float rightOffset) noexcept
{
    const Stereo sweep { state.phase.sine(), state.phase.sine (rightOffset) };
    state.phase.advance (c.cyclesPerFrame);

    const auto delay = [&] (std::size_t channel, float sample)
    {
        const auto delayed = state.lines[channel].read (c.centre + c.swing * sweep[channel]);
        state.lines[channel].write (sample);
        return delayed;
    };

    return finiteOrZero (crossfade (x, eachChannel (finiteOrZero (x), delay), c.mix));
}

} // namespace Thudmesh
