#pragma once

#include "engine/dsp/CompressorCurve.h"
#include "engine/dsp/EnvelopeFollower.h"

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

/** Scales by a gain change, which is 0 dB most of the time. */
inline float applyGainChange (float x, float decibels) noexcept
{
    return decibels == 0.0f ? x : x * dbToGain (decibels);
}

/** One sample. With a hard knee and a peak detector this is the Easy Compressor. */
inline float processAdvancedCompressor (CompressorDetector& detector, float x,
                                        const CompressorSettings& settings) noexcept
{
    followEnvelope (detector.envelope, settings.rms ? x * x : std::abs (x), settings.ballistics);

    const auto levelDb = levelToDb (detector.level (settings.rms));
    detector.gainChangeDb = compressorGainReductionDb (levelDb, settings.thresholdDb, settings.ratio, settings.kneeDb);

    return finiteOrZero (applyGainChange (x, detector.gainChangeDb) * settings.makeupGain);
}

} // namespace Thudmesh
