#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/ChorusLine.h"
#include "engine/dsp/Memo.h"
#include "engine/modules/Module.h"
#include "engine/modules/TempoSync.h"

// The effects that a sine sweeps. In each, the right channel's sweep runs ahead of the left's.

namespace Thudmesh
{

/** One frame of both channels' sweep, -1..1. */
inline Stereo nextSweep (LfoPhase& phase, const LfoTiming& timing, double ppq) noexcept
{
    timing.lock (phase, ppq);
    const Stereo sweep { phase.sine(), phase.sine (rightChannelLead) };
    phase.advance (timing.cyclesPerFrame);
    return sweep;
}

class PhaserModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        constexpr double slowestHz = 0.0001;

        timing = readLfoTiming (slot, { Param::utilPhaserSync, Param::utilPhaserDivision, Param::utilPhaserRate },
                                sampleRate);
        depth = fromPercent (slot.modulated (Param::utilPhaserDepth));
        feedback = fromPercent (slot.modulated (Param::utilPhaserFeedback));
        mix = fromPercent (slot.modulated (Param::utilPhaserMix));

        // A frozen sweep parks at its start, so that it sounds the same whenever it was stopped.
        if (slot.isOn (Param::utilPhaserFreeze)
            || (! timing.isSynced && timing.cyclesPerFrame * sampleRate <= slowestHz))
        {
            timing = {};
            phase.reset();
        }
    }

    Stereo process (Stereo x) noexcept override
    {
        const auto& allpass = design.get (depth * nextSweep (phase, timing, slot.ppq()), sampleRate);
        return crossfade (x, processPhaserStage (phaserState, x, allpass), mix);
    }

    void reset() noexcept override
    {
        phaserState = {};
        phase.reset();
    }

private:
    /** Both channels' stages, side by side: the sweeps differ, so the designs do too. */
    static StereoBiquadCoefficients designStages (Stereo sweep, double rate) noexcept
    {
        constexpr float centreHz = 500.0f, octaves = 2.0f, q = 0.7f;
        const auto hz = eachSample (sweep, [] (float position) { return centreHz * std::exp2 (octaves * position); });
        return computeAllpassCoefficients (hz, q, rate);
    }

    struct Channels
    {
        std::array<StereoBiquadState, 4> stages;
        Stereo phaserFeedback {};
    };

    Stereo processPhaserStage (Channels& channels, Stereo x, const StereoBiquadCoefficients& allpass) const noexcept
    {
        x += feedback * channels.phaserFeedback;

        for (auto& stage : channels.stages)
            x = processBiquadDf1 (stage, x, allpass);

        return channels.phaserFeedback = x;
    }

    Memo<&designStages> design;
    LfoTiming timing;
    float depth = 0.0f, feedback = 0.0f, mix = 0.0f;
    LfoPhase phase;
    Channels phaserState;
};

class ChorusModule final : public Module
{
public:
    explicit ChorusModule (const ModuleSetup& setup) : Module (setup), chorusLine (setup.arena, sampleRate) {}

    void update() noexcept override
    {
        design =
            ChorusCoefficients::make (slot.modulated (Param::utilChorusRate), slot.modulated (Param::utilChorusDepth),
                                      slot.modulated (Param::utilChorusMix), sampleRate);
    }

    Stereo process (Stereo x) noexcept override { return processChorusLine (chorusLine, x, design, rightChannelLead); }
    void reset() noexcept override { chorusLine.reset(); }

private:
    ChorusCoefficients design {};
    ChorusLine chorusLine;
};

class FlangerModule final : public Module
{
public:
    explicit FlangerModule (const ModuleSetup& setup)
        : Module (setup), flangerLine (setup.arena, sampleRate, lineSeconds)
    {}

    void update() noexcept override
    {
        timing = readLfoTiming (slot, { Param::utilFlangerSync, Param::utilFlangerDivision, Param::utilFlangerRate },
                                sampleRate);
        span = (float) msToFrames (widestSpanMs * fromPercent (slot.modulated (Param::utilFlangerDepth)), sampleRate);
        feedback = fromPercent (slot.modulated (Param::utilFlangerFeedback));
        mix = fromPercent (slot.modulated (Param::utilFlangerMix));
    }

    Stereo process (Stereo x) noexcept override
    {
        return processFlangerLine (x, nextSweep (phase, timing, slot.ppq()));
    }

    void reset() noexcept override
    {
        flangerLine.reset();
        phase.reset();
    }

private:
    static constexpr double lineSeconds = 0.02;
    static constexpr float shortestMs = 1.0f, widestSpanMs = 9.0f;

    Stereo processFlangerLine (Stereo x, Stereo sweep) noexcept
    {
        const auto delayed =
            eachChannel (sweep, [this] (std::size_t channel, float position)
                         { return flangerLine.readLine (channel, shortestDelay + span * (0.5f * position + 0.5f)); });
        const auto fedBack = finiteOrZero (x + feedback * delayed);
        flangerLine.write ({ fedBack.left, fedBack.right });
        return crossfade (x, delayed, mix);
    }

    const float shortestDelay = (float) msToFrames (shortestMs, sampleRate);
    LfoTiming timing;
    float span = 0.0f, feedback = 0.0f, mix = 0.0f;
    LfoPhase phase;
    BasicDelayLine<numChannels> flangerLine; // the channels side by side, as they are written together
};

} // namespace Thudmesh
