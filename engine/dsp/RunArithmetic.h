#pragma once

#include "engine/dsp/Math.h"
#include "engine/dsp/Sse2.h"

#include <algorithm>
#include <span>

// Sums over a whole run that the compiler cannot spread over a vector by itself: SSE2 takes two frames at a time,
// both channels of each.

namespace Thudmesh
{

/** Each sample as it is, or 0 where it is not finite. */
inline void keepFinite (std::span<Stereo> frames) noexcept
{
    std::size_t i = 0;

#if THUDMESH_SSE2
    for (; i + 2 <= frames.size(); i += 2)
        Sse2::store (&frames[i], Sse2::finiteOrZero (Sse2::load (&frames[i])));
#endif

    for (; i < frames.size(); ++i)
        frames[i] = finiteOrZero (frames[i]);
}

/** Each sample times `gain`, or 0 where that is not finite. */
inline void scaleFinite (std::span<Stereo> frames, float gain) noexcept
{
    std::size_t i = 0;

#if THUDMESH_SSE2
    const auto times = _mm_set1_ps (gain);

    for (; i + 2 <= frames.size(); i += 2)
        Sse2::store (&frames[i], Sse2::finiteOrZero (_mm_mul_ps (Sse2::load (&frames[i]), times)));
#endif

    for (; i < frames.size(); ++i)
        frames[i] = eachSample (frames[i] * gain, [] (float y) { return finiteOrZero (y); });
}

/** Adds `gain` times the frames from `from` on to the sums, frame by frame. */
inline void addScaled (std::span<Stereo> sums, const Stereo* from, float gain) noexcept
{
    std::size_t i = 0;

#if THUDMESH_SSE2
    const auto times = _mm_set1_ps (gain);

    for (; i + 2 <= sums.size(); i += 2)
        Sse2::store (&sums[i], _mm_add_ps (Sse2::load (&sums[i]), _mm_mul_ps (Sse2::load (&from[i]), times)));
#endif

    for (; i < sums.size(); ++i)
        sums[i] += gain * from[i];
}

/** Whether no sample's magnitude is above `bound`; one that is not a number is. */
inline bool isWithin (std::span<const Stereo> frames, float bound) noexcept
{
    std::size_t i = 0;
    auto isAllWithin = true;

#if THUDMESH_SSE2
    const auto most = _mm_set1_ps (bound);
    auto within = _mm_castsi128_ps (_mm_set1_epi32 (-1));

    for (; i + 2 <= frames.size(); i += 2)
        within = _mm_and_ps (within, _mm_cmple_ps (Sse2::magnitudes (Sse2::load (&frames[i])), most));

    isAllWithin = _mm_movemask_ps (within) == 0xf;
#endif

    for (; i < frames.size(); ++i)
        isAllWithin &= std::abs (frames[i].left) <= bound && std::abs (frames[i].right) <= bound;

    return isAllWithin;
}

/** The largest magnitude in either channel of frames that are all finite. */
inline float loudestOf (std::span<const Stereo> frames) noexcept
{
    auto loudest = 0.0f;
    std::size_t i = 0;

#if THUDMESH_SSE2
    // Two maxima in turn, so that they do not wait on each other.
    auto even = _mm_setzero_ps(), odd = _mm_setzero_ps();

    for (; i + 4 <= frames.size(); i += 4)
    {
        even = _mm_max_ps (even, Sse2::magnitudes (Sse2::load (&frames[i])));
        odd = _mm_max_ps (odd, Sse2::magnitudes (Sse2::load (&frames[i + 2])));
    }

    alignas (16) std::array<float, 4> lanes;
    _mm_store_ps (lanes.data(), _mm_max_ps (even, odd));
    loudest = std::max ({ lanes[0], lanes[1], lanes[2], lanes[3] });
#endif

    for (; i < frames.size(); ++i)
        loudest = std::max ({ loudest, std::abs (frames[i].left), std::abs (frames[i].right) });

    return loudest;
}

} // namespace Thudmesh
