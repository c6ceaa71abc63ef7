/*
 * Filters a stereo signal through one or more voices in series. A single design, made in `update`
 * from the slot's parameters, serves every voice, while the voices carry what has to last from
 * frame to frame. A changed parameter is therefore heard only once `update` has run.
 */
#pragma once

#include "engine/dsp/FilterVoice.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

class FilterModule final : public Module
{
public:
    explicit FilterModule (const ModuleSetup& setup)
        : Module (setup), design (sampleRate), voices (setup.arena, sampleRate)
    {}

    void update() noexcept override
    {
        const auto type = slot.choice<FilterType> (Param::filterType);

        design.update ({ .type = type,
                         .cutoffHz = slot.modulated (Param::filterCutoff),
                         .resonance = slot.modulated (Param::filterReso),
                         .drivePercent = slot.modulated (Param::filterDrive),
                         .slope = slot.choice<FilterSlope> (Param::filterSlope),
                         .numStages = filterRangeToSlope (slot.index (Param::filterRange)),
                         .chorusOffset = rightChannelLead });

        // The chorus type takes one pass whatever the stack says; every other type takes as many
        // as the slot asks for.
        voices.setPasses (type == FilterType::chorus ? 1 : slot.passes());
    }

    Stereo process (Stereo x) noexcept override
    {
        for (auto& voice : voices)
            x = voice.process (x, design);

        return x;
    }

    /** Unmoved, each pass through the whole run: a pass depends on the one before only within a frame. */
    void processRun (std::span<Stereo> frames, RunSteps& steps) noexcept override
    {
        // All the voices share one design, so a whole run can go through a voice only while that
        // design stands still. Otherwise each frame needs its step first and then goes through
        // every pass.
        if (steps.isMoving())
            return Module::processRun (frames, steps);

        for (auto& voice : voices)
            voice.processRun (frames, design);
    }

    void reset() noexcept override { voices.reset(); }
    /** A sweep or a hold moves on in silence. */
    bool restsInSilence() const noexcept override
    {
        // Read from the slot and not from the design, which can be out of date here: a module that
        // does not run gets no designs made.
        const auto type = slot.choice<FilterType> (Param::filterType);
        return type != FilterType::am && type != FilterType::chorus && type != FilterType::sampleHold;
    }

    void noteOn() noexcept override
    {
        for (auto& voice : voices.used())
            voice.clearCascades();
    }

private:
    FilterDesign design;
    PassStack<FilterVoice> voices;
};

} // namespace Thudmesh
