/*
 * Small processors that turn a frame into its output with a few multiplications, a light filter or
 * a copy for the display. In each, `update` derives the factors or coefficients and `process`
 * applies them to one frame. None overrides `processRun`, so runs go frame by frame through the
 * default in `Module`. Only the mono bass and the DC filter carry signal state between frames, so
 * only their `reset` has work to do.
 */
#pragma once

#include "engine/dsp/DcBlocker.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/Svf.h"
#include "engine/modules/Module.h"

// The small utilities of level and stereo image. Mixer and Group In need no module: a slot sums its cables anyway.

namespace Thudmesh
{

/** Gain and Group Out. Only Gain repeats by `stack`. */
class GainModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        const auto isGroupOut = slot.choice<UtilityType> (Param::utilKind) == UtilityType::groupOut;
        // Decibels add where gains multiply, so the stack needs no loop: three passes of 6 dB
        // become one gain of 18 dB.
        gain.get (isGroupOut ? slot.modulated (Param::utilGroupOutGain)
                             : slot.modulated (Param::utilGain) * (float) slot.passes());
    }

    Stereo process (Stereo x) noexcept override { return x * *gain; }
    void reset() noexcept override {}

private:
    Memo<&dbToGain> gain;
};

/** Places the mono sum with constant power; the centre has unity gain. */
class PanModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override { gains.get (slot.modulated (Param::utilPan)); }
    Stereo process (Stereo x) noexcept override { return *gains * x.mid(); }
    void reset() noexcept override {}

private:
    // The angle goes from 0 at -100 to a quarter turn at 100, so the squares of the two gains
    // always sum to 2. At -100 they are about 1.41 and 0, at 0 both are 1. It is declared ahead of
    // `gains`, whose type names its address.
    static Stereo panLaw (float percent) noexcept
    {
        const auto angle = (percent / 200.0f + 0.5f) * halfPi;
        return Stereo { std::cos (angle), std::sin (angle) } * std::numbers::sqrt2_v<float>;
    }

    Memo<&panLaw> gains;
};

class StereoWidthModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override { width = slot.modulated (Param::utilWidth) / 100.0f; }

    Stereo process (Stereo x) noexcept override
    {
        // Half the difference, scaled. With 0.8 left and 0.2 right the mid is 0.5 and the side
        // 0.3: a width of 1 gives the input back, 0 gives 0.5 on both sides, and 2 gives 1.1 and
        // -0.1.
        const auto side = width * (x.left - x.right) * 0.5f;
        return { x.mid() + side, x.mid() - side };
    }

    void reset() noexcept override {}

private:
    float width = 1.0f;
};

/** Replaces each channel's low end with the mean of both. */
class MonoBassModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        lowpass.get (slot.modulated (Param::utilMonoBassFreq), 0.0f, sampleRate);
        amount = fromPercent (slot.modulated (Param::utilMonoBassAmount));
    }

    Stereo process (Stereo x) noexcept override
    {
        const auto low = processSvf (monoBassFilter, x, *lowpass, SvfMode::lowpass);
        // Only the difference between the shared low end and the channel's own is added, so what
        // lies above passes unfiltered. With lows of 0.6 and 0.2 the mean is 0.4, and a full
        // amount adds -0.2 left and 0.2 right. The two corrections cancel, which leaves the mono
        // sum as it was.
        return x + amount * (Stereo::both (low.mid()) - low);
    }

    void reset() noexcept override { monoBassFilter.reset(); }

private:
    Memo<&SvfCoefficients::make> lowpass;
    float amount = 0.0f;
    StereoSvfState monoBassFilter;
};

class DcFilterModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override { pole.get (slot.modulated (Param::utilDcFilterCutoff), sampleRate); }
    Stereo process (Stereo x) noexcept override { return processDcFilter (blocker, x, *pole); }
    void reset() noexcept override { blocker.reset(); }

private:
    Memo<&DcBlocker::poleFor> pole;
    DcBlocker blocker;
};

class ScopeModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override {}

    Stereo process (Stereo x) noexcept override
    {
        // The ring gets the frame as it enters the module, ahead of the wet mix and the clamp that
        // the slot adds.
        push (slot.display.scopeRing, x);
        return x;
    }

    void reset() noexcept override {}
};

} // namespace Thudmesh
