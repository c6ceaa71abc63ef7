#pragma once

#include "engine/dsp/ClassicFilter.h"
#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/Memo.h"
#include "engine/dsp/Random.h"
#include "engine/modules/Module.h"
#include "engine/modules/PassStack.h"

namespace Thudmesh
{

/** A quantiser and a sample-and-hold between optional lowpasses, with a filter before or after them all. */
class BitcrusherModule final : public Module
{
public:
    using Module::Module;

    void update() noexcept override;
    Stereo process (Stereo) noexcept override;
    void reset() noexcept override { passes.reset(); }

private:
    struct CrushState
    {
        void reset() noexcept { *this = {}; }

        RandomGenerator dither { 0x9e3779b9u }, jitter { 0x7f4a7c15u };
        Stereo held {};
        LfoPhase phase;
        float jitterOffset = 0.0f; // of the rate, until the next sample is taken
        StereoOnePoleState approximation, images;
        ClassicFilterState<Stereo> filter;
    };

    /** A lowpass `octaves` away from the resampler's Nyquist frequency. */
    static OnePoleCoefficients designLowpass (float resamplerHz, float octaves, double sampleRate) noexcept;

    Stereo processBitcrusher (CrushState&, Stereo) const noexcept;
    Stereo quantise (CrushState&, Stereo) const noexcept;
    Stereo resample (CrushState&, Stereo) const noexcept;

    bool quantises = false, isMidTread = false, approximationOn = false, imagesOn = false, filtersLast = false;
    float steps = 1.0f; // of the quantiser, from 0 to full scale
    float dither = 0.0f, jitter = 0.0f, resamplerHz = 0.0f, mix = 0.0f;
    Memo<&dbToGain> preamp, outputGain;
    Memo<&designLowpass> approximation, images;
    Memo<&ClassicFilterCoefficients::make> filter;
    PassStack<CrushState> passes;
};

} // namespace Thudmesh
