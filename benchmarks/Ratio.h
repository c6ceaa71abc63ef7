#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <limits>

namespace Thudmesh
{
inline constexpr double noBar = std::numeric_limits<double>::infinity();

/** Times `work` and `reference` in turns, and reports the quotient of their best times as the row's figure.
    The run fails when a figure lies above its bar.
*/
void measureRatio (benchmark::State&, const std::function<void()>& work, const std::function<void()>& reference,
                   double bar = noBar);

/** Reports a figure that was measured some other way, such as megabytes. */
void reportFigure (benchmark::State&, double figure, double bar = noBar);
} // namespace Thudmesh
