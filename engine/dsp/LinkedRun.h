#pragma once

#include "engine/Run.h"
#include "engine/dsp/Biquad.h"
#include "engine/dsp/Vector.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

// Stereo biquads in series over a run of frames, with the sums of going frame by frame through all of them. A few
// sections at a time go through the whole run, so that the processor can work on them side by side instead of waiting
// on one after another. As in BiquadCascade and BiquadChain, a section's last inputs are the last outputs of the one
// before; only the first section keeps its own.

namespace Thudmesh::LinkedRun
{

using Wide = StereoBiquadState::Wide;

/** The longest series taken whole; a longer one goes frame by frame. The EQ holds that its chain fits. */
inline constexpr std::size_t maxSections = 288;

/** The coefficients of a section, each in both channels. */
template <typename Pair>
struct PairCoefficients
{
    PairCoefficients() = default;

    explicit PairCoefficients (const BiquadCoefficients& c) noexcept
        : b0 (Pair::all (c.b0)), b1 (Pair::all (c.b1)), b2 (Pair::all (c.b2)), a1 (Pair::all (c.a1)),
          a2 (Pair::all (c.a2))
    {}

    Pair b0, b1, b2, a1, a2;
};

inline constexpr std::size_t sectionsAtOnce = 4;

/** One frame through `count` linked sections, whose outputs `y1` and `y2` keep; `h1` and `h2` are the last inputs of
    the first of them.
*/
template <std::size_t count, typename Pair, typename CoefficientsOf>
Pair throughSections (Pair x, Pair h1, Pair h2, CoefficientsOf coefficientsOf, std::array<Pair, count>& y1,
                      std::array<Pair, count>& y2) noexcept
{
    for (std::size_t k = 0; k < count; ++k)
    {
        const auto& c = coefficientsOf (k);

        // In the order of `BiquadState::respond`, so that the sums are the same.
        const auto y = (((c.b1 * h1 + c.b2 * h2) - c.a2 * y2[k]) - c.a1 * y1[k]) + c.b0 * x;
        h1 = y1[k];
        h2 = y2[k];
        y2[k] = y1[k];
        y1[k] = x = y;
    }

    return x;
}

/** `count` sections from `first` on through the run, each frame through all of them before the next. `x1` and `x2`
    are the last two inputs of the first of them. `coefficientsOf (frame, k)` gives section `first + k`'s in a frame.
*/
template <std::size_t count, typename Pair, typename CoefficientsOf, typename StateAt>
void runSections (std::span<Wide> run, std::size_t first, CoefficientsOf coefficientsOf, StateAt stateAt, Pair& x1,
                  Pair& x2) noexcept
{
    std::array<Pair, count> y1, y2;

    for (std::size_t k = 0; k < count; ++k)
    {
        y1[k] = Pair::load (stateAt (first + k).y1);
        y2[k] = Pair::load (stateAt (first + k).y2);
    }

    for (std::size_t i = 0; i < run.size(); ++i)
    {
        const auto input = Pair::load (run[i]);
        const auto x = throughSections<count> (
            input, x1, x2, [&] (std::size_t k) -> decltype (auto) { return coefficientsOf (i, k); }, y1, y2);
        x2 = x1;
        x1 = input;
        x.store (run[i]);
    }

    for (std::size_t k = 0; k < count; ++k)
    {
        y1[k].store (stateAt (first + k).y1);
        y2[k].store (stateAt (first + k).y2);
    }
}

/** `count` sections that keep their coefficients through the run. */
template <std::size_t count, typename Pair, typename CoefficientsAt, typename StateAt>
void runFixedSections (std::span<Wide> run, std::size_t first, CoefficientsAt coefficientsAt, StateAt stateAt, Pair& x1,
                       Pair& x2) noexcept
{
    std::array<PairCoefficients<Pair>, count> c;

    for (std::size_t k = 0; k < count; ++k)
        c[k] = PairCoefficients<Pair> (coefficientsAt (first + k));

    runSections<count> (
        run, first, [&] (std::size_t, std::size_t k) -> const PairCoefficients<Pair>& { return c[k]; }, stateAt, x1,
        x2);
}

/** `count` sections that take the coefficients of `moving` from its `firstMoving`th on, frame by frame. */
template <std::size_t count, typename Pair, typename StateAt>
void runMovingSections (std::span<Wide> run, std::size_t first, const MovingSections& moving, std::size_t firstMoving,
                        StateAt stateAt, Pair& x1, Pair& x2) noexcept
{
    runSections<count> (
        run, first,
        [&] (std::size_t frame, std::size_t k) { return PairCoefficients<Pair> (moving.of (frame, firstMoving + k)); },
        stateAt, x1, x2);
}

/** How many sections from `start` on go through the run together: all moving or all fixed, and a few at most. */
inline std::size_t groupAt (std::size_t start, std::size_t count, std::span<const std::size_t> movingAt,
                            bool isMoving) noexcept
{
    if (! isMoving)
        return std::min (sectionsAtOnce, (movingAt.empty() ? count : movingAt.front()) - start);

    std::size_t length = 1;

    while (length < std::min (sectionsAtOnce, movingAt.size()) && movingAt[length] == start + length)
        ++length;

    return length;
}

/** Calls `run` with a group's size as its template argument, 1 to sectionsAtOnce. */
template <typename Run>
void withGroupSize (std::size_t size, Run run) noexcept
{
    static_assert (sectionsAtOnce == 4);

    switch (size)
    {
        case 1: run.template operator()<1>(); break;
        case 2: run.template operator()<2>(); break;
        case 3: run.template operator()<3>(); break;
        default: run.template operator()<sectionsAtOnce>(); break;
    }
}

/** The sections a few at a time, each group through the whole run before the next. */
template <typename Pair, typename CoefficientsAt, typename StateAt>
void runGroups (std::span<Wide> run, std::size_t count, CoefficientsAt coefficientsAt, StateAt stateAt,
                const MovingSections& moving) noexcept
{
    auto& first = stateAt (0);
    auto x1 = Pair::load (first.x1), x2 = Pair::load (first.x2);
    std::size_t firstMoving = 0; // of the moving sections, the first from here on

    for (std::size_t start = 0, numHere = 0; start < count; start += numHere)
    {
        const auto movingAt = moving.at.subspan (firstMoving);
        const auto isMoving = ! movingAt.empty() && movingAt.front() == start;
        numHere = groupAt (start, count, movingAt, isMoving);

        // The next sections' last inputs are these sections' last outputs from before the run.
        const auto& last = stateAt (start + numHere - 1);
        const auto nextX1 = Pair::load (last.y1), nextX2 = Pair::load (last.y2);

        withGroupSize (numHere,
                       [&]<std::size_t size>
                       {
                           if (isMoving)
                               runMovingSections<size, Pair> (run, start, moving, firstMoving, stateAt, x1, x2);
                           else
                               runFixedSections<size, Pair> (run, start, coefficientsAt, stateAt, x1, x2);
                       });

        firstMoving += isMoving ? numHere : 0;

        if (start == 0)
        {
            x1.store (first.x1);
            x2.store (first.x2);
        }

        x1 = nextX1;
        x2 = nextX2;
    }
}

/** `count` linked sections, at most `maxSections`, over the frames in place; those of `moving` take its coefficients
    frame by frame. `frameByFrame (i, frame)` is the road one frame at a time, which the whole run takes again if a
    frame comes out not finite, to recover as that does.
*/
template <typename Pair = Vectors::Doubles, typename CoefficientsAt, typename StateAt, typename FrameByFrame>
void process (std::span<Stereo> frames, std::size_t count, CoefficientsAt coefficientsAt, StateAt stateAt,
              FrameByFrame frameByFrame, const MovingSections& moving = {}) noexcept
{
    auto& first = stateAt (0);
    const auto firstInputs = std::pair { first.x1, first.x2 };
    struct Outputs
    {
        Wide y1, y2;
    };

    std::array<Outputs, maxSections> outputs; // left as it is, as only the first `count` are written and read
    PerFrame<Stereo> input;
    PerFrame<Wide> run;

    for (std::size_t i = 0; i < count; ++i)
        outputs[i] = { stateAt (i).y1, stateAt (i).y2 };

    for (std::size_t i = 0; i < frames.size(); ++i)
        run[i] = widen (input[i] = frames[i]);

    runGroups<Pair> (std::span (run).first (frames.size()), count, coefficientsAt, stateAt, moving);
    auto isAllFinite = true;

    for (std::size_t i = 0; i < frames.size(); ++i)
    {
        frames[i] = narrow (run[i]);
        isAllFinite &= isFinite (frames[i]);
    }

    if (isAllFinite) [[likely]]
        return;

    std::tie (first.x1, first.x2) = firstInputs;

    for (std::size_t i = 0; i < count; ++i)
    {
        stateAt (i).y1 = outputs[i].y1;
        stateAt (i).y2 = outputs[i].y2;
    }

    for (std::size_t i = 0; i < frames.size(); ++i)
        frames[i] = frameByFrame (i, input[i]);
}

} // namespace Thudmesh::LinkedRun
