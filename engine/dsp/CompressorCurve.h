#pragma once

#include <algorithm>
#include <cmath>

namespace Thudmesh
{

/** A compressor's static curve: the gain change in dB (0 or negative), with a soft knee centred on the threshold. */
inline float compressorGainReductionDb (float inputDb, float thresholdDb, float ratio, float kneeDb) noexcept
{
    const auto overshoot = inputDb - thresholdDb;
    const auto slope = 1.0f / std::max (ratio, 1.0f) - 1.0f;

    if (2.0f * overshoot < -kneeDb)
        return 0.0f;

    if (kneeDb < 2.0f * std::abs (overshoot))
        return slope * overshoot;

    const auto intoKnee = overshoot + 0.5f * kneeDb;
    return slope * intoKnee * intoKnee / (2.0f * std::max (kneeDb, 1.0e-6f));
}

} // namespace Thudmesh
