/*
 * Splits each stereo frame into three bands, levels every band of either channel separately and
 * adds the bands up again. The settings hold coefficients that are already worked out, while the
 * state carries the filters and envelopes from frame to frame, so one state serves one continuous
 * stream. Within a band the cut comes first, and the boost then measures what the cut has left.
 */
#pragma once

#include "engine/dsp/Compressor.h"
#include "engine/dsp/ThreeBandSplitter.h"

namespace Thudmesh
{

struct OttSettings
{
    /** Attack and release share one knob, in percent. */
    static Ballistics ballisticsFor (float timePercent, double sampleRate) noexcept
    {
        const auto time = fromPercent (timePercent);
        const auto attackMs = crossfade (1.0f, 20.0f, time), releaseMs = crossfade (30.0f, 300.0f, time);
        return Ballistics::make (attackMs, releaseMs, sampleRate);
    }

    ThreeBandSplitter::Coefficients split;
    Ballistics ballistics;
    float depth;
    std::array<float, std::tuple_size_v<ThreeBands>> bandGains;
};

/** One channel of one band: pressed towards a fixed level, first from above and then from below. */
struct OttBand
{
    float process (float x, Ballistics ballistics) noexcept
    {
        constexpr float targetDb = -18.0f, ratio = 6.0f;

        // The factor 1/6 - 1 removes five sixths of the distance to the target. An envelope at -6
        // dB gives 12 * -5/6 = -10 dB, one at -42 dB gives +20 dB.
        const auto gainDbFor = [&] (float& envelope, float sample) {
            return (levelToDb (followEnvelope (envelope, std::abs (sample), ballistics)) - targetDb)
                   * (1.0f / ratio - 1.0f);
        };

        downGainDb = std::min (gainDbFor (downEnvelope, x), 0.0f);
        const auto lowered = applyGainChange (x, downGainDb);

        // The clamp lets this stage only boost, as the one above lets the first only cut.
        upGainDb = std::max (gainDbFor (upEnvelope, lowered), 0.0f);
        return finiteOrZero (applyGainChange (lowered, upGainDb));
    }

    float downEnvelope = 0.0f, downGainDb = 0.0f;
    float upEnvelope = 0.0f, upGainDb = 0.0f;
};

struct OttState
{
    ThreeBandSplitter splitter;
    std::array<PerChannel<OttBand>, std::tuple_size_v<ThreeBands>> bands;
};

inline Stereo processOttCompressor (OttState& state, Stereo x, const OttSettings& settings) noexcept
{
    const auto split = splitThreeBands (state.splitter, x, settings.split);
    Stereo sum {};

    for (std::size_t band = 0; band < split.size(); ++band)
    {
        const auto pressed = eachChannel (split[band], [&] (std::size_t channel, float sample)
                                          { return state.bands[band][channel].process (sample, settings.ballistics); });

        sum += settings.bandGains[band] * crossfade (split[band], pressed, settings.depth);
    }

    return finiteOrZero (sum);
}

} // namespace Thudmesh
