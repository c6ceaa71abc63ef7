/*
 * Clips the signal between limits that need not be symmetrical, in a chain of passes. update has
 * to run first: it turns the parameters into the gains, the offset and the three filter designs,
 * which all passes share. A pass owns no more than its filter memories.
 */
#pragma once

#include "engine/dsp/Memo.h"
#include "engine/dsp/OnePole.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

/** Highpass, lopsided hard clip and lowpass; then the mix, and a second lowpass over dry and wet alike. */
class ClipDistortionModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override
    {
        constexpr float widestOffset = 0.6f;

        // Both gains reach the wet path alone, since the crossfade below takes the undriven input
        // as its dry side.
        drive = inputGain.get (slot.modulated (Param::utilClipInputGain))
                * driveGain (fromPercent (slot.modulated (Param::utilClipDrive)));
        offset = Stereo::both (slot.modulated (Param::utilClipSymmetry) / 100.0f * widestOffset);
        mix = fromPercent (slot.modulated (Param::utilClipMix));

        tone.get (slot.modulated (Param::utilClipTone), sampleRate);
        filter.get (slot.modulated (Param::utilClipFilter), sampleRate);
        outputFilter.get (slot.modulated (Param::utilClipLpFilter), sampleRate);
        outputGain.get (slot.modulated (Param::utilClipOutputGain));
        passes.setPasses (slot.passes());
    }

    Stereo process (Stereo x) noexcept override
    {
        for (auto& pass : passes)
            x = processClipDistortion (pass, x);

        return x;
    }

    void reset() noexcept override { passes.reset(); }

private:
    struct Pass
    {
        void reset() noexcept { *this = {}; }

        StereoOnePoleState tone, filter, outputFilter;
    };

    Stereo processClipDistortion (Pass& pass, Stereo x) const noexcept
    {
        // Taking the offset away before the clip and adding it back after moves the limits without
        // moving what lies between them. A symmetry of 50 gives an offset of 0.3, so limits of -1
        // and 1 become -0.7 and 1.3.
        const auto clipped = hardClip (processOnePoleHighpass (pass.tone, x * drive, *tone) - offset) + offset;
        const auto mixed = crossfade (x, processOnePoleLowpass (pass.filter, clipped, *filter), mix);

        // The result is the dry and the wet source of the next pass, so a bad value must not get
        // out.
        return finiteOrZero (processOnePoleLowpass (pass.outputFilter, mixed, *outputFilter) * *outputGain);
    }

    float drive = 1.0f, mix = 0.0f;
    Stereo offset {};
    Memo<&dbToGain> inputGain, outputGain;
    Memo<&OnePoleCoefficients::make> tone, filter, outputFilter;
    PassStack<Pass> passes;
};

} // namespace Thudmesh
