/*
 * Processes modules that use the slot for signals besides the main input and output. The band
 * splitter writes its bands to the slot and hands its input on, while the other two read a
 * modulator from the slot. That modulator has to be in place before `process` runs for a frame.
 * Knobs are read in `update` and kept as plain numbers or coefficients for the frames that follow.
 */
#pragma once

#include "engine/dsp/DelayLine.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/ThreeBandSplitter.h"
#include "engine/modules/Module.h"

// The modules with more than one output or input.

namespace Thudmesh
{

/** Puts low, mid and high on ports 1 to 3. The main output is the input. */
class BandSplitModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        split.get (slot.modulated (Param::utilMbLowMidFreq), slot.modulated (Param::utilMbMidHighFreq), sampleRate);
        mix = fromPercent (slot.modulated (Param::utilMbMix));
    }

    Stereo process (Stereo x) noexcept override
    {
        const auto bands = splitThreeBands (bandSplitter, x, *split);

        // The mix blends from the input to the band, so at 0 all the ports carry the full input
        // rather than silence.
        for (std::size_t band = 0; band < bands.size(); ++band)
            slot.bandOut (band) = finiteOrZero (crossfade (x, bands[band], mix));

        return x;
    }

    void reset() noexcept override { bandSplitter = {}; }

private:
    Memo<&ThreeBandSplitter::Coefficients::make> split;
    float mix = 0.0f;
    ThreeBandSplitter bandSplitter;
};

// Multiplies the carrier by the modulator. At full mix a silent modulator therefore silences the
// output, and at mix 0 the carrier passes alone. No state is held between frames, so `reset` has
// nothing to do.
class RingModModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override { mix = fromPercent (slot.modulated (Param::utilRingModMix)); }

    Stereo process (Stereo carrier) noexcept override
    {
        return finiteOrZero (crossfade (carrier, carrier * slot.modulator(), mix));
    }

    void reset() noexcept override {}

private:
    float mix = 0.0f;
};

/** Modulates the carrier's phase: the modulator swings a short delay. */
class FmModule final : public Module
{
public:
    // Each channel gets a line of 20 ms, which has to stay longer than the 18 ms that `processFm`
    // may ask for.
    explicit FmModule (const ModuleSetup& setup)
        : Module (setup), fmLine (makeArray<DelayLineState, numChannels> (setup.arena, sampleRate, lineSeconds))
    {}

    void update() noexcept override
    {
        // An amount of 0 stops the swing but not the delay: the wet signal still lags by the 3 ms
        // centre.
        swingMs = widestSwingMs * fromPercent (slot.modulated (Param::utilFmAmount));
        mix = fromPercent (slot.modulated (Param::utilFmMix));
    }

    Stereo process (Stereo carrier) noexcept override
    {
        // Left modulates left and right modulates right, so a stereo modulator can bend the two
        // sides differently.
        return { processFm (fmLine[0], carrier.left, slot.modulator().left),
                 processFm (fmLine[1], carrier.right, slot.modulator().right) };
    }

    void reset() noexcept override { resetEach (fmLine); }

private:
    static constexpr double lineSeconds = 0.02;
    static constexpr float centreMs = 3.0f, widestSwingMs = 2.5f, shortestMs = 0.05f, longestMs = 18.0f;

    float processFm (DelayLineState& line, float carrier, float modulator) const noexcept
    {
        // At full amount a modulator of 1 reads 3 + 2.5 = 5.5 ms back and one of -1 reads 0.5 ms
        // back, or 264 and 24 frames at 48000 Hz. The modulator may exceed that range, so the
        // limit keeps the read inside the line.
        const auto delayed = line.read (framesPerMs * limit (centreMs + swingMs * modulator, shortestMs, longestMs));
        // Written after the read, so the delayed value comes from earlier frames alone.
        line.write (carrier);
        return finiteOrZero (crossfade (carrier, delayed, mix));
    }

    const float framesPerMs = (float) msToFrames (1.0f, sampleRate);
    float swingMs = 0.0f, mix = 0.0f;
    PerChannel<DelayLineState> fmLine;
};

} // namespace Thudmesh
