/*
 * Runs the work and its reference back to back in each iteration, keeps the shortest time of each
 * and stores their quotient as counters beside the bar.
 */
#include "benchmarks/Ratio.h"

#include <chrono>

namespace Thudmesh
{
namespace
{
double secondsFor (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}
} // namespace

void measureRatio (benchmark::State& state, const std::function<void()>& work, const std::function<void()>& reference,
                   double bar)
{
    // The best time is the one least disturbed by the rest of the machine.
    double bestWork = noBar, bestReference = noBar;

    for (auto _ : state)
    {
        // Starting from infinity, the first run always sets the best time.
        bestWork = std::min (bestWork, secondsFor (work));
        bestReference = std::min (bestReference, secondsFor (reference));
    }

    state.counters["seconds"] = bestWork;
    // With best times of 2 ms and 8 ms the figure is 0.25.
    reportFigure (state, bestWork / bestReference, bar);
}

void reportFigure (benchmark::State& state, double figure, double bar)
{
    state.counters["figure"] = figure;
    state.counters["bar"] = bar;
}
} // namespace Thudmesh
