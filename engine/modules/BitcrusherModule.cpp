/*
 * Crushes bit depth and sample rate in a chain of passes, each fed by the output of the one
 * before. update reads the parameters into members and designs the filters, and has to run before
 * process, which reads only those results. The passes share these settings, while the held sample,
 * the phase, the noise and the filter memories belong to each pass.
 */
#include "engine/modules/BitcrusherModule.h"

#include "engine/dsp/Quantiser.h"
#include "model/FilterTypes.h"

namespace Thudmesh
{

OnePoleCoefficients BitcrusherModule::designLowpass (float resamplerHz, float octaves, double sampleRate) noexcept
{
    // The cap comes before the octaves, so that they count from a frequency the filter can reach.
    // With a resampler at 8000 Hz and -1 octave, the cutoff is 4000 * 0.5 = 2000 Hz, if neither
    // limit steps in.
    const auto nyquist = std::min (resamplerHz / 2.0f, highestCutoffRatio * (float) sampleRate);
    return OnePoleCoefficients::make (clampCutoff (nyquist * std::exp2 (octaves), sampleRate), sampleRate);
}

void BitcrusherModule::update() noexcept
{
    constexpr float deviationOctaves = 2.0f, imagesOctaves = 3.0f;

    const auto bits = slot.modulated (Param::utilCrushBits);
    quantises = quantisesAt (bits);
    steps = std::exp2 (bits);
    isMidTread = slot.isOn (Param::utilCrushDcShift);
    dither = fromPercent (slot.modulated (Param::utilCrushDither));

    resamplerHz = slot.modulated (Param::utilCrushFreq);
    jitter = fromPercent (slot.modulated (Param::utilCrushJitter));
    approximationOn = slot.isOn (Param::utilCrushApproxOn);
    imagesOn = slot.isOn (Param::utilCrushImagesOn);
    approximation.get (resamplerHz, deviationOctaves * slot.modulated (Param::utilCrushApproxDeviation) / 100.0f,
                       sampleRate);
    images.get (resamplerHz, imagesOctaves * fromPercent (slot.modulated (Param::utilCrushImagesShift)), sampleRate);

    filtersLast = slot.isOn (Param::utilCrushFilterOrder);
    filter.get (filterTypeOf (slot.choice<CrushFilterType> (Param::utilCrushFilterType)),
                slot.modulated (Param::utilCrushFilterCutoff),
                fromPercent (slot.modulated (Param::utilCrushFilterReso)), FilterSlope::db12, sampleRate);

    preamp.get (slot.modulated (Param::utilCrushPreamp));
    outputGain.get (slot.modulated (Param::utilCrushOutput));
    mix = fromPercent (slot.modulated (Param::utilCrushMix));
    passes.setPasses (slot.passes());
}

Stereo BitcrusherModule::process (Stereo x) noexcept
{
    for (auto& pass : passes)
        x = processBitcrusher (pass, x);

    return x;
}

Stereo BitcrusherModule::processBitcrusher (CrushState& state, Stereo x) const noexcept
{
    auto v = x * *preamp;

    if (! filtersLast)
        v = processClassicFilter (state.filter, v, *filter);

    if (quantises)
        v = quantise (state, v);

    if (approximationOn)
        v = processOnePoleLowpass (state.approximation, v, *approximation);

    v = resample (state, v);

    if (imagesOn)
        v = processOnePoleLowpass (state.images, v, *images);

    if (filtersLast)
        v = processClassicFilter (state.filter, v, *filter);

    // The dry side is the input of this pass, taken before the preamp. The output gain covers dry
    // and wet, so it applies once more in each further pass.
    return finiteOrZero (crossfade (x, v, mix) * *outputGain);
}

Stereo BitcrusherModule::quantise (CrushState& state, Stereo x) const noexcept
{
    const auto noise = (state.dither.nextUniform() - 0.5f) * dither; // up to half a step either way

    // With 2 bits there are 4 steps. Without dither, 0.3 becomes 1.2 steps: mid-tread rounds it to
    // 1 and gives 0.25, the other way gives 1.5 steps or 0.375. An input of 0 stays 0 in mid-tread
    // but becomes 0.125 otherwise.
    return eachSample (hardClip (x) * steps + Stereo::both (noise), [this] (float exact)
                       { return (isMidTread ? std::round (exact) : std::floor (exact) + 0.5f) / steps; });
}

Stereo BitcrusherModule::resample (CrushState& state, Stereo x) const noexcept
{
    // At 12000 Hz in a 48000 Hz stream the phase moves by 0.25 a frame, so each sample is held for
    // 4 frames. A full jitter varies that rate between 6000 and 18000 Hz.
    if (state.phase.advance (clampCutoff ((1.0f + state.jitterOffset) * resamplerHz, sampleRate) / sampleRate))
    {
        // A bad value would otherwise be repeated for the whole hold and stay in the memory of the
        // filters that follow.
        state.held = finiteOrZero (x);
        state.jitterOffset = (state.jitter.nextUniform() - 0.5f) * jitter;
    }

    return state.held;
}

} // namespace Thudmesh
