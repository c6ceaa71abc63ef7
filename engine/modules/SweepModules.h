#pragma once

#include "engine/dsp/Biquad.h"
#include "engine/dsp/ChorusLine.h"
#include "engine/dsp/simd/VectorMath.h"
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

/** The angles of both channels' sweep over a run, in radians. `retime (i, timing)` comes before each frame after the
    first, where a moved rate may change a free timing. The run begins at frame `first` of the block. Gives 1 where
    every frame's angles are the first's, as a synced sweep's are while the song stands still, else the run's length.
*/
template <typename Retime>
std::size_t sweepOverRun (std::span<Stereo> sweep, LfoPhase& phase, LfoTiming& timing, const SlotContext& slot,
                          std::size_t first, Retime&& retime) noexcept
{
    if (sweep.empty())
        return 0;

    // Each frame's lock would set the phase to the same again.
    const auto standsStill = timing.isSynced && slot.ppqAt (first) == slot.ppqAt (first + sweep.size() - 1);
    const auto numMoving = standsStill ? std::size_t { 1 } : sweep.size();

    for (std::size_t i = 0; i < numMoving; ++i)
    {
        if (i > 0)
            retime (i, timing);

        timing.lock (phase, slot.ppqAt (first + i));
        sweep[i] = { twoPi * phase.at(), twoPi * phase.at (rightChannelLead) };
        phase.advance (timing.cyclesPerFrame);
    }

    std::fill (sweep.begin() + (std::ptrdiff_t) numMoving, sweep.end(), sweep[0]);
    return numMoving;
}

class PhaserModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        isSynced = slot.isOn (Param::utilPhaserSync);
        isFrozen = slot.isOn (Param::utilPhaserFreeze);
        division = slot.index (Param::utilPhaserDivision);
        // A synced rate leaves the free one unread, as moving it costs a conversion.
        timing = sweepTiming (isSynced ? 0.0f : slot.modulated (Param::utilPhaserRate));
        depth = fromPercent (slot.modulated (Param::utilPhaserDepth));
        feedback = fromPercent (slot.modulated (Param::utilPhaserFeedback));
        mix = fromPercent (slot.modulated (Param::utilPhaserMix));
    }

    Stereo process (Stereo x) noexcept override
    {
        Stereo sweep;
        sweepOverRun ({ &sweep, 1 }, phase, timing, slot, slot.frame, [] (std::size_t, LfoTiming&) {});
        designSweep ({ &sweep, 1 }, [this] (std::size_t) { return depth; });
        return crossfade (x, processPhaserStage (phaserState, x, sweepDesigns[0], feedback), mix);
    }

    /** The sweep's designs of the whole run first, in vector passes; then the stages frame by frame. */
    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        steps.step (0);
        const auto first = slot.frame;
        steps.stepOverTheRest (frames.size());

        const auto rates = slot.overRun (Param::utilPhaserRate), depths = slot.overRun (Param::utilPhaserDepth);
        const auto feedbacks = slot.overRun (Param::utilPhaserFeedback), mixes = slot.overRun (Param::utilPhaserMix);
        const auto standsStill = ! isSynced && timing.cyclesPerFrame == 0.0 && ! rates.moves() && ! depths.moves();
        PerFrame<Stereo> sweep;
        const auto numMoving =
            sweepOverRun (std::span (sweep).first (standsStill ? 1 : frames.size()), phase, timing, slot, first,
                          [&] (std::size_t i, LfoTiming& moved)
                          {
                              if (! isSynced && rates.movesAt (i))
                                  moved = sweepTiming (rates.at (i));
                          });
        const auto numDesigns = numMoving == 1 && ! depths.moves() ? std::size_t { 1 } : frames.size();
        designSweep (std::span (sweep).first (numDesigns), [&] (std::size_t i) { return fromPercent (depths.at (i)); });

        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            const auto& allpass = sweepDesigns[numDesigns == 1 ? 0 : i];
            const auto x = frames[i];
            frames[i] = crossfade (x, processPhaserStage (phaserState, x, allpass, fromPercent (feedbacks.at (i))),
                                   fromPercent (mixes.at (i)));
        }

        depth = fromPercent (depths.at (frames.size() - 1));
        feedback = fromPercent (feedbacks.at (frames.size() - 1));
        mix = fromPercent (mixes.at (frames.size() - 1));
    }

    void reset() noexcept override
    {
        phaserState = {};
        phase.reset();
    }

private:
    static constexpr float centreHz = 500.0f, octaves = 2.0f, q = 0.7f;

    /** The sweep's rate at a free rate of `freeHz`. A frozen sweep parks at its start, so that it sounds the same
        whenever it was stopped.
    */
    LfoTiming sweepTiming (float freeHz) noexcept
    {
        constexpr double slowestHz = 0.0001;
        const auto made = LfoTiming::make (isSynced, division, freeHz, slot.engine.bpm, sampleRate);

        if (isFrozen || (! made.isSynced && made.cyclesPerFrame * sampleRate <= slowestHz))
        {
            phase.reset();
            return {};
        }

        return made;
    }

    /** Both channels' stages of each frame, side by side, from the angles of its sweep, which become frequencies in
        place; `depthAt (i)` is frame i's depth, 0..1.
    */
    template <typename DepthAt>
    void designSweep (std::span<Stereo> sweep, DepthAt&& depthAt) noexcept
    {
        const auto values = valuesOf (sweep);
        VectorMath::sinEach (values);

        for (std::size_t i = 0; i < sweep.size(); ++i)
            sweep[i] = octaves * (depthAt (i) * sweep[i]);

        VectorMath::exp2Each (values);

        for (auto& hz : sweep)
            hz = centreHz * hz;

        computeAllpassCoefficients (sweep, q, sampleRate, sweepDesigns);
    }

    struct Channels
    {
        std::array<StereoBiquadState, 4> stages;
        Stereo phaserFeedback {};
    };

    static Stereo processPhaserStage (Channels& channels, Stereo x, const StereoBiquadCoefficients& allpass,
                                      float feedback) noexcept
    {
        x += feedback * channels.phaserFeedback;

        for (auto& stage : channels.stages)
            x = processBiquadDf1 (stage, x, allpass);

        return channels.phaserFeedback = x;
    }

    bool isSynced = false, isFrozen = false;
    int division = 0;
    LfoTiming timing;
    float depth = 0.0f, feedback = 0.0f, mix = 0.0f;
    LfoPhase phase;
    Channels phaserState;
    PerFrame<StereoBiquadCoefficients> sweepDesigns;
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

    /** The sweep of the whole run first, then the line frame by frame. */
    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        steps.step (0);
        steps.stepOverTheRest (frames.size());

        const auto rates = slot.overRun (Param::utilChorusRate), depths = slot.overRun (Param::utilChorusDepth);
        const auto mixes = slot.overRun (Param::utilChorusMix);
        const auto moves = rates.moves() || depths.moves() || mixes.moves();
        PerFrame<ChorusCoefficients> designs;
        PerFrame<Stereo> sweep;

        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            if (moves)
                design = ChorusCoefficients::make (rates.at (i), depths.at (i), mixes.at (i), sampleRate);

            designs[i] = design;
            sweep[i] = nextChorusSweep (chorusLine, design, rightChannelLead);
        }

        for (std::size_t i = 0; i < frames.size(); ++i)
            frames[i] = processChorusLine (chorusLine, frames[i], designs[i], sweep[i]);
    }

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
        timing = readLfoTiming (slot, syncParams, sampleRate);
        span = spanOf (slot.modulated (Param::utilFlangerDepth));
        feedback = fromPercent (slot.modulated (Param::utilFlangerFeedback));
        mix = fromPercent (slot.modulated (Param::utilFlangerMix));
    }

    Stereo process (Stereo x) noexcept override
    {
        return processFlangerLine (x, nextSweep (phase, timing, slot.ppq()), span, feedback, mix);
    }

    /** The sweep of the whole run first, then the line frame by frame. */
    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        steps.step (0);
        const auto first = slot.frame;
        steps.stepOverTheRest (frames.size());

        const auto rates = slot.overRun (Param::utilFlangerRate), depths = slot.overRun (Param::utilFlangerDepth);
        const auto feedbacks = slot.overRun (Param::utilFlangerFeedback), mixes = slot.overRun (Param::utilFlangerMix);
        PerFrame<Stereo> sweep;
        const auto numMoving = sweepOverRun (std::span (sweep).first (frames.size()), phase, timing, slot, first,
                                             [&] (std::size_t i, LfoTiming& moved)
                                             {
                                                 if (! moved.isSynced && rates.movesAt (i))
                                                     moved = lfoTimingAt (slot, syncParams, rates.at (i), sampleRate);
                                             });

        // The library's own sines: a delay follows them so closely that a rounding of theirs is heard. Where the sweep
        // stands still, only the first frame's.
        for (auto& angle : valuesOf (std::span (sweep).first (numMoving)))
            angle = std::sin (angle);

        for (std::size_t i = 0; i < frames.size(); ++i)
        {
            if (depths.moves())
                span = spanOf (depths.at (i));

            feedback = fromPercent (feedbacks.at (i));
            mix = fromPercent (mixes.at (i));
            frames[i] = processFlangerLine (frames[i], sweep[numMoving == 1 ? 0 : i], span, feedback, mix);
        }
    }

    void reset() noexcept override
    {
        flangerLine.reset();
        phase.reset();
    }

private:
    static constexpr double lineSeconds = 0.02;
    static constexpr float shortestMs = 1.0f, widestSpanMs = 9.0f;
    static constexpr SyncParams syncParams { Param::utilFlangerSync, Param::utilFlangerDivision,
                                             Param::utilFlangerRate };

    float spanOf (float depthPercent) const noexcept
    {
        return (float) msToFrames (widestSpanMs * fromPercent (depthPercent), sampleRate);
    }

    Stereo processFlangerLine (Stereo x, Stereo sweep, float sweptSpan, float fedBackShare, float wet) noexcept
    {
        const auto delayed = eachChannel (
            sweep, [&] (std::size_t channel, float position)
            { return flangerLine.readLine (channel, shortestDelay + sweptSpan * (0.5f * position + 0.5f)); });
        const auto fedBack = finiteOrZero (x + fedBackShare * delayed);
        flangerLine.write ({ fedBack.left, fedBack.right });
        return crossfade (x, delayed, wet);
    }

    const float shortestDelay = (float) msToFrames (shortestMs, sampleRate);
    LfoTiming timing;
    float span = 0.0f, feedback = 0.0f, mix = 0.0f;
    LfoPhase phase;
    BasicDelayLine<numChannels> flangerLine; // the channels side by side, as they are written together
};

} // namespace Thudmesh
