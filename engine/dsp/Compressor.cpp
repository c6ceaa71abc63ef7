/*
 * Compresses a run of stereo frames in place, each channel on its own detector. The detectors must
 * step in order, as each envelope builds on the one before, while logarithms and gains go over
 * whole buffers. `changes` serves in turn for the linear levels, their log2 and the gain changes
 * in dB.
 */
#include "engine/dsp/Compressor.h"

#include "engine/Run.h"
#include "engine/dsp/simd/VectorMath.h"

namespace Thudmesh
{

void compressRun (std::span<Stereo> frames, PerChannel<CompressorDetector>& detectors,
                  const CompressorSettings& settings) noexcept
{
    const auto numFrames = frames.size();

    if (numFrames == 0)
        return;

    PerFrame<Stereo> changes, gains;

    for (std::size_t i = 0; i < numFrames; ++i)
        changes[i] = { aboveSilence (detectLevel (detectors[0], frames[i].left, settings)),
                       aboveSilence (detectLevel (detectors[1], frames[i].right, settings)) };

    const auto changesDb = valuesOf (std::span (changes).first (numFrames));
    VectorMath::log2Each (changesDb);

    for (auto& value : changesDb)
        value =
            compressorGainReductionDb (dbPerDoubling * value, settings.thresholdDb, settings.ratio, settings.kneeDb);

    const auto gainValues = valuesOf (std::span (gains).first (numFrames));
    // `dbToGainEach` overwrites its values, and `applyGainChange` needs the dB too, to leave
    // samples at 0 dB unscaled.
    std::ranges::copy (changesDb, gainValues.begin());
    VectorMath::dbToGainEach (gainValues);

    const auto samples = valuesOf (frames);

    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = finiteOrZero (applyGainChange (samples[i], changesDb[i], gainValues[i]) * settings.makeupGain);

    // By now `changes` holds dB, so the detectors keep the last frame's gain change.
    detectors[0].gainChangeDb = changes[numFrames - 1].left;
    detectors[1].gainChangeDb = changes[numFrames - 1].right;
}

} // namespace Thudmesh
