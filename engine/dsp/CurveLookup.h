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

} // namespace Thudmesh
