#pragma once

#include "model/Parameters.h"

#include <span>

namespace Thudmesh
{

/** Where a position in the normalised range of a number leads, snapped to its step: what the framework's parameter
    gives, in the same float steps, without its calls through the parameter and range objects.
*/
float fromNormalised (const ParamRange&, float position) noexcept;

/** `fromNormalised` of each position of a run, into `values`, with fewer conversions where the range snaps.

    A stretch of positions takes the step of its lowest and highest where the bounds on the framework's rounding at
    those two leave no room for another step between, as the exact skewed value rises with the position. Only the
    library's logarithm and exponential being within two units in the last place is taken on trust; the common ones
    promise one.
*/
void fromNormalised (const ParamRange&, std::span<const float> positions, std::span<float> values) noexcept;

} // namespace Thudmesh
