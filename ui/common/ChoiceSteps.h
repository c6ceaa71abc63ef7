#pragma once

#include "model/LiveParameters.h"

namespace Thudmesh
{

/** 1 for up, -1 for down, and 0 for a wheel that only moves sideways. */
constexpr int wheelDirection (float deltaY) noexcept
{
    return (deltaY > 0.0f) - (deltaY < 0.0f);
}

/** Moves a choice parameter on by some items, around the ends of its list. */
inline void stepChoice (const LiveParameters& params, ParamRef choice, int steps)
{
    const int count = (int) choice.spec().items.size();
    params.set (choice, (float) juce::negativeAwareModulo (params.getInt (choice) + steps, count));
}

} // namespace Thudmesh
