#pragma once

#include "engine/dsp/Math.h"
#include "model/CurveTable.h"

#include <algorithm>

namespace Thudmesh
{

/** A drawn curve at a position 0..1. NaN reads its left end. */
inline float lookupCurveTable (const CurveTable& table, float position) noexcept
{
    const auto last = table.size() - 1;
    const auto exact = limit (position, 0.0f, 1.0f) * (float) last;
    const auto index = (std::size_t) exact;
    return table[index] + (table[std::min (index + 1, last)] - table[index]) * (exact - (float) index);
}

/** A drawn curve as a gain, from 0 at its bottom to 1 at its top. Without a curve the gain is 1. */
inline float lookupGainCurve (const CurveTable* table, float position) noexcept
{
    return table != nullptr ? limit (0.5f * lookupCurveTable (*table, position) + 0.5f, 0.0f, 1.0f) : 1.0f;
}

} // namespace Thudmesh
