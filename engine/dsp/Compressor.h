#pragma once

#include "engine/dsp/CompressorCurve.h"
#include "engine/dsp/EnvelopeFollower.h"

#include <span>

namespace Thudmesh
{

struct CompressorSettings
{
    float thresholdDb, ratio;
    float kneeDb = 0.0f;
    bool rms = false;
    Ballistics ballistics;
    float makeupGain;
};

/** The running state of one channel of a feed-forward compressor. */
struct CompressorDetector
{
    /** The detected level, linear. In RMS mode the envelope holds its square. */
    float level (bool rms) const noexcept { return rms ? std::sqrt (envelope) : envelope; }

    float envelope = 0.0f;
    float gainChangeDb = 0.0f;
};

/** Scales by a gain change, given in dB and, in the first form, also as the gain; most of the time it is 0 dB, which
    leaves the sample exactly as it is.
*/
inline float applyGainChange (float x, float decibels, float gain) noexcept
{
    return decibels == 0.0f ? x : x * gain;
}

inline float applyGainChange (float x, float decibels) noexcept
{
    return decibels == 0.0f ? x : x * dbToGain (decibels);
}

/** Moves the detector one sample on and gives the level that it detects. */
inline float detectLevel (CompressorDetector& detector, float x, const CompressorSettings& settings) noexcept
{
    followEnvelope (detector.envelope, settings.rms ? x * x : std::abs (x), settings.ballistics);
    return detector.level (settings.rms);
}

/** One sample. With a hard knee and a peak detector this is the Easy Compressor. */
inline float processAdvancedCompressor (CompressorDetector& detector, float x,
                                        const CompressorSettings& settings) noexcept
{
    const auto levelDb = levelToDb (detectLevel (detector, x, settings));
    detector.gainChangeDb = compressorGainReductionDb (levelDb, settings.thresholdDb, settings.ratio, settings.kneeDb);

    return finiteOrZero (applyGainChange (x, detector.gainChangeDb) * settings.makeupGain);
}

/** `processAdvancedCompressor` over the frames of a run while the settings hold, in place: the detectors step frame by
    frame, and the levels' logarithms and the gains go in vector passes over the whole run.
*/
void compressRun (std::span<Stereo> frames, PerChannel<CompressorDetector>&, const CompressorSettings&) noexcept;

} // namespace Thudmesh
