#pragma once

#include "engine/Run.h"
#include "engine/dsp/Biquad.h"
#include "engine/dsp/simd/LinkedGroups.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>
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

/** The most moving sections that go through a run together. */
inline constexpr std::size_t movingAtOnce = 4;

/** Sections that go through the run together: the first `numMoving` of them move, and the rest are fixed. */
struct Grouping
{
    std::size_t count, numMoving;
};

/** The group from `start` on: all fixed, or a few moving and, after a few, the fixed ones that follow them. */
inline Grouping groupAt (std::size_t start, std::size_t count, std::span<const std::size_t> movingAt,
                         bool isMoving) noexcept
{
    const auto fixedUpTo = [&] (std::size_t from, std::size_t most)
    { return std::min (std::min (most, count), (movingAt.size() > from ? movingAt[from] : count)); };

    if (! isMoving)
        return { fixedUpTo (0, start + Simd::maxGroup) - start, 0 };

    std::size_t length = 1;

    while (length < std::min (movingAtOnce, movingAt.size()) && movingAt[length] == start + length)
        ++length;

    // Fixed sections skewed behind the moving ones fill the processor while those wait on themselves.
    const auto end = length <= Simd::maxLeading ? fixedUpTo (length, start + Simd::leadingGroup) : start + length;
    return { std::max (end, start + length) - start, length };
}

/** The sections a few at a time, each group through the whole run before the next. */
template <typename CoefficientsAt, typename StateAt>
void runGroups (std::span<Wide> run, std::size_t count, CoefficientsAt coefficientsAt, StateAt stateAt,
                const MovingSections& moving) noexcept
{
    auto& first = stateAt (0);
    Simd::SectionGroup group { .count = 0, .x1 = first.x1, .x2 = first.x2, .y1 = {}, .y2 = {} };
    std::array<BiquadCoefficients, Simd::maxGroup> fixed;
    std::size_t firstMoving = 0; // of the moving sections, the first from here on

    for (std::size_t start = 0; start < count; start += group.count)
    {
        const auto movingAt = moving.at.subspan (firstMoving);
        const auto isMoving = ! movingAt.empty() && movingAt.front() == start;
        const auto [numHere, numMoving] = groupAt (start, count, movingAt, isMoving);
        group.count = numHere;

        for (std::size_t k = 0; k < group.count; ++k)
        {
            group.y1[k] = stateAt (start + k).y1;
            group.y2[k] = stateAt (start + k).y2;
        }

        // The next sections' last inputs are these sections' last outputs from before the run.
        const auto nextX1 = group.y1[group.count - 1], nextX2 = group.y2[group.count - 1];

        for (auto k = numMoving; k < group.count; ++k)
            fixed[k] = coefficientsAt (start + k);

        if (isMoving)
        {
            Simd::runMoving (run, group, numMoving, moving.perFrame.data() + firstMoving, moving.at.size(),
                             fixed.data());
            firstMoving += numMoving;
        }
        else
            Simd::runFixed (run, group, fixed.data());

        for (std::size_t k = 0; k < group.count; ++k)
        {
            stateAt (start + k).y1 = group.y1[k];
            stateAt (start + k).y2 = group.y2[k];
        }

        if (start == 0)
            first.x1 = group.x1, first.x2 = group.x2;

        group.x1 = nextX1;
        group.x2 = nextX2;
    }
}

/** `count` linked sections, at most `maxSections`, over the frames in place; those of `moving` take its coefficients
    frame by frame. `frameByFrame (i, frame)` is the road one frame at a time, which the whole run takes again if a
    frame comes out not finite, to recover as that does.
*/
template <typename CoefficientsAt, typename StateAt, typename FrameByFrame>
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

    runGroups (std::span (run).first (frames.size()), count, coefficientsAt, stateAt, moving);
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
