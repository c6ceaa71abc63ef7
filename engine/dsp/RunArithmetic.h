#pragma once

#include "engine/dsp/Math.h"
#include "engine/dsp/Vector.h"

#include <algorithm>
#include <cstdint>
#include <span>

// Sums over a whole run that the compiler cannot spread over a vector by itself: two frames at a time, both channels
// of each. `V` is the vector form; the tests also run the plain one.

namespace Thudmesh
{

/** Each sample as it is, or 0 where it is not finite. */
template <typename V = Vectors::Floats>
void keepFinite (std::span<Stereo> frames) noexcept
{
    std::size_t i = 0;

    for (; i + 2 <= frames.size(); i += 2)
        V::load (&frames[i]).finiteOrZero().store (&frames[i]);

    for (; i < frames.size(); ++i)
        frames[i] = finiteOrZero (frames[i]);
}

/** Each sample times `gain`, or 0 where that is not finite. */
template <typename V = Vectors::Floats>
void scaleFinite (std::span<Stereo> frames, float gain) noexcept
{
    const auto times = V::all (gain);
    std::size_t i = 0;

    for (; i + 2 <= frames.size(); i += 2)
        (V::load (&frames[i]) * times).finiteOrZero().store (&frames[i]);

    for (; i < frames.size(); ++i)
        frames[i] = eachSample (frames[i] * gain, [] (float y) { return finiteOrZero (y); });
}

/** Adds `gain` times the frames from `from` on to the sums, frame by frame. */
template <typename V = Vectors::Floats>
void addScaled (std::span<Stereo> sums, const Stereo* from, float gain) noexcept
{
    const auto times = V::all (gain);
    std::size_t i = 0;

    for (; i + 2 <= sums.size(); i += 2)
        (V::load (&sums[i]) + V::load (&from[i]) * times).store (&sums[i]);

    for (; i < sums.size(); ++i)
        sums[i] += gain * from[i];
}

/** Whether no sample's magnitude is above `bound`; one that is not a number is. */
template <typename V = Vectors::Floats>
bool isWithin (std::span<const Stereo> frames, float bound) noexcept
{
    constexpr auto allLanes = 0xfu;
    const auto most = V::all (bound);
    auto within = allLanes;
    std::size_t i = 0;

    for (; i + 2 <= frames.size(); i += 2)
        within &= V::load (&frames[i]).magnitudes().atMost (most);

    auto isAllWithin = within == allLanes;

    for (; i < frames.size(); ++i)
        isAllWithin &= std::abs (frames[i].left) <= bound && std::abs (frames[i].right) <= bound;

    return isAllWithin;
}

/** The largest magnitude in either channel of frames that are all finite. */
template <typename V = Vectors::Floats>
float loudestOf (std::span<const Stereo> frames) noexcept
{
    // Two maxima in turn, so that they do not wait on each other.
    auto even = V::all (0.0f), odd = V::all (0.0f);
    std::size_t i = 0;

    for (; i + 4 <= frames.size(); i += 4)
    {
        even = max (even, V::load (&frames[i]).magnitudes());
        odd = max (odd, V::load (&frames[i + 2]).magnitudes());
    }

    const auto lanes = max (even, odd).lanes();
    auto loudest = std::max ({ lanes[0], lanes[1], lanes[2], lanes[3] });

    for (; i < frames.size(); ++i)
        loudest = std::max ({ loudest, std::abs (frames[i].left), std::abs (frames[i].right) });

    return loudest;
}

/** A bit for each of at most 64 frames, the first the lowest: whether the magnitude of its mono sum is above
    `threshold`.
*/
template <typename V = Vectors::Floats>
std::uint64_t framesAbove (std::span<const Stereo> frames, float threshold) noexcept
{
    const auto half = V::all (0.5f), above = V::all (threshold);
    std::uint64_t bits = 0;
    std::size_t i = 0;

    for (; i + 4 <= frames.size(); i += 4)
    {
        const auto first = V::load (&frames[i]), second = V::load (&frames[i + 2]);
        const auto mid = (V::evens (first, second) * half + V::odds (first, second) * half).magnitudes();
        bits |= (std::uint64_t) mid.above (above) << i;
    }

    for (; i < frames.size(); ++i)
        bits |= (std::uint64_t) (std::abs (frames[i].mid()) > threshold) << i;

    return bits;
}

/** The highest of `peak` and of each frame's magnitudes times `factors`' frame of the same place, channel by channel.
 */
template <typename V = Vectors::Floats>
Stereo highestScaled (std::span<const Stereo> frames, const Stereo* factors, Stereo peak) noexcept
{
    auto highest = V::all (0.0f);
    std::size_t i = 0;

    for (; i + 2 <= frames.size(); i += 2)
        highest = max (highest, V::load (&frames[i]).magnitudes() * V::load (&factors[i]));

    const auto lanes = highest.lanes();
    peak = { std::max ({ peak.left, lanes[0], lanes[2] }), std::max ({ peak.right, lanes[1], lanes[3] }) };

    for (; i < frames.size(); ++i)
        peak = { std::max (peak.left, std::abs (frames[i].left) * factors[i].left),
                 std::max (peak.right, std::abs (frames[i].right) * factors[i].right) };

    return peak;
}

} // namespace Thudmesh
