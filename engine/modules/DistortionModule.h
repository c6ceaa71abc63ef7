/*
 * Distorts the signal with a chosen curve, in passes that share one design and have a voice each.
 * update fills the design and has to come before either way of processing. process takes one frame
 * through all voices, while processRun takes the whole run through one voice after another when
 * nothing moves and no input is shown.
 */
#pragma once

#include "engine/dsp/DistortionVoice.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

class DistortionModule final : public Module
{
public:
    explicit DistortionModule (const ModuleSetup& setup)
        : Module (setup), design (sampleRate), voices (setup.arena, sampleRate)
    {}

    void update() noexcept override
    {
        const auto curve = slot.choice<DistCurveType> (Param::distCurve);

        design.update ({ .curve = curve,
                         .drive = slot.modulated (Param::distDrive),
                         .bias = slot.modulated (Param::distBias),
                         .mixPercent = slot.modulated (Param::distMix),
                         .tonePercent = slot.modulated (Param::distTone),
                         .resonatorHz = slot.modulated (Param::distFreq),
                         .drawnCurve = slot.curve (CurveKind::distCurve) });

        voices.setPasses (slot.passes());
        showsInput = curve == DistCurveType::waveshape;
    }

    Stereo process (Stereo x) noexcept override
    {
        for (auto& voice : voices)
        {
            // Pushed inside the loop, so with 2 passes a frame leaves two entries, the second
            // being the output of the first pass.
            if (showsInput)
                push (slot.display.curveInputRings, x);

            x = voice.process (x, design);
        }

        return x;
    }

    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        // The voices do not push their input for the display, so a curve that shows it has to go
        // through process.
        if (steps.isMoving() || showsInput)
            return Module::processRun (frames, steps);

        // Gives the order of process its equal: a voice needs only the output of the one before
        // it, and the design stands still.
        for (auto& voice : voices)
            voice.processRun (frames, design);
    }

    void reset() noexcept override { voices.reset(); }

    /** A drawn curve need not pass through 0, and its input is shown; a decimator's hold and a warble move on. */
    bool restsInSilence() const noexcept override
    {
        // Asks the slot, not showsInput, so the answer does not wait for the next update.
        const auto curve = slot.choice<DistCurveType> (Param::distCurve);
        return curve != DistCurveType::waveshape && curve != DistCurveType::decimator && curve != DistCurveType::warble;
    }

private:
    bool showsInput = false;
    DistortionDesign design;
    PassStack<DistortionVoice> voices;
};

} // namespace Thudmesh
