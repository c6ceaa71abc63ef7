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

    ChorusLine (Arena& arena, double sampleRate) : lines (arena, sampleRate, seconds) {}

    void reset() noexcept
    {
        lines.reset();
        phase.reset();
    }

    BasicDelayLine<numChannels> lines; // the channels side by side, as they are written together
    LfoPhase phase;
};

/** One frame of both channels' sweep, -1..1; `rightOffset` is the lead of the right channel's, in cycles. */
inline Stereo nextChorusSweep (ChorusLine& state, const ChorusCoefficients& c, float rightOffset) noexcept
{
    const Stereo sweep { state.phase.sine(), state.phase.sine (rightOffset) };
    state.phase.advance (c.cyclesPerFrame);
    return sweep;
}

/** One frame at a sweep that `nextChorusSweep` gave. */
inline Stereo processChorusLine (ChorusLine& state, Stereo x, const ChorusCoefficients& c, Stereo sweep) noexcept
{
    const auto delayed = eachChannel (sweep, [&] (std::size_t channel, float position)
                                      { return state.lines.readLine (channel, c.centre + c.swing * position); });
    const auto dry = finiteOrZero (x);
    state.lines.write ({ dry.left, dry.right });

    return finiteOrZero (crossfade (x, delayed, c.mix));
}

inline Stereo processChorusLine (ChorusLine& state, Stereo x, const ChorusCoefficients& c, float rightOffset) noexcept
{
    return processChorusLine (state, x, c, nextChorusSweep (state, c, rightOffset));
}

} // namespace Thudmesh
