/*
 * Works through runs of stereo frames, whole vectors first and then the remaining frames one at a
 * time, to clean, scale, mix, split and measure them. Everything down to `HWY_AFTER_NAMESPACE` is
 * compiled again for each instruction set; the part under `HWY_ONCE` is compiled once and holds
 * the tables of those versions and the public functions that call through them. The functions keep
 * no state between calls. Run length and vector width decide whether a sample meets the vector
 * loop or the tail, so a change to one of the two needs the same change in the other.
 */
#include "engine/dsp/simd/RunArithmetic.h"

#include "engine/dsp/Math.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#undef HWY_TARGET_INCLUDE
// `foreach_target.h` includes the file named here once per instruction set, so this must be the
// file's own path and must be defined before that include.
#define HWY_TARGET_INCLUDE "engine/dsp/simd/RunArithmetic.cpp"
#include <hwy/foreach_target.h> // IWYU pragma: keep

#include <hwy/highway.h>

// Highway's tables of targets take functions whose type has no noexcept.
HWY_BEFORE_NAMESPACE();
namespace Thudmesh::HWY_NAMESPACE
{
namespace hn = hwy::HWY_NAMESPACE;

// Stereo frames are read as floats, left and right in turn: a vector holds `framesIn (d)` whole frames.
using D = hn::ScalableTag<float>;

inline std::size_t framesIn (D d) noexcept
{
    // A frame takes two lanes, so 8 lanes hold 4 frames. The loops step by this value and would
    // not advance if it were 0, so a vector needs at least two lanes.
    return hn::Lanes (d) / 2;
}
inline auto load (D d, const Stereo* frames) noexcept
{
    // Relies on `Stereo` being two adjacent floats, left first, with no padding between frames.
    // The frames need no alignment, but a whole vector of them must be there to read.
    return hn::LoadU (d, &frames->left);
}
inline void store (D d, hn::Vec<D> v, Stereo* frames) noexcept
{
    hn::StoreU (v, d, &frames->left);
}

template <typename V>
V finiteOrZeroEach (D d, V v) noexcept
{
    // A comparison with NaN is false and an infinity is above the largest float, so both lose
    // their mask and become 0. Finite values, the largest one included, keep their exact bits.
    return hn::IfThenElseZero (hn::Abs (v) <= hn::Set (d, std::numeric_limits<float>::max()), v);
}

void KeepFinite (std::span<Stereo> frames)
{
    const D d;
    std::size_t i = 0;

    // The step is added to `i` rather than taken from the size, which is unsigned and would wrap
    // for a run shorter than a vector. With 4 frames to a vector, 10 frames give vectors at 0 and
    // 4 and leave frames 8 and 9 to the tail.
    for (; i + framesIn (d) <= frames.size(); i += framesIn (d))
        store (d, finiteOrZeroEach (d, load (d, &frames[i])), &frames[i]);

    for (; i < frames.size(); ++i)
        frames[i] = finiteOrZero (frames[i]);
}

float GatherFinite (const float* left, const float* right, std::span<Stereo> frames)
{
    const D d;
    auto loudest = hn::Zero (d);
    std::size_t i = 0;

    // Steps by lanes, not by `framesIn`: each channel fills a vector of its own, so one pass makes
    // twice as many frames as a vector of interleaved ones holds.
    for (; i + hn::Lanes (d) <= frames.size(); i += hn::Lanes (d))
    {
        const auto lefts = finiteOrZeroEach (d, hn::LoadU (d, left + i));
        const auto rights = finiteOrZeroEach (d, hn::LoadU (d, right + i));
        // Takes the cleaned values, so that no NaN reaches `Max`, whose answer for one depends on
        // the instruction set.
        loudest = hn::Max (loudest, hn::Max (hn::Abs (lefts), hn::Abs (rights)));
        hn::StoreInterleaved2 (lefts, rights, d, &frames[i].left);
    }

    // For a run shorter than a vector `loudest` is still 0 here and the tail alone finds the
    // maximum; an empty run gives 0.
    auto most = hn::GetLane (hn::MaxOfLanes (d, loudest));

    for (; i < frames.size(); ++i)
    {
        frames[i] = { finiteOrZero (left[i]), finiteOrZero (right[i]) };
        most = std::max ({ most, std::abs (frames[i].left), std::abs (frames[i].right) });
    }

    return most;
}

bool HoldsOnlyZeros (const float* left, const float* right, std::size_t numFrames)
{
    // Compares bits rather than floats, because -0.0 equals 0.0 as a float while its sign bit is
    // set.
    const hn::RebindToUnsigned<D> bits;
    auto any = hn::Zero (bits);
    std::size_t i = 0;

    // A bit set by any sample stays set in `any`, so a single test after the loop answers for all
    // the vectors.
    for (; i + hn::Lanes (bits) <= numFrames; i += hn::Lanes (bits))
        any = hn::Or (any, hn::Or (hn::BitCast (bits, hn::LoadU (D(), left + i)),
                                   hn::BitCast (bits, hn::LoadU (D(), right + i))));

    auto isZero = hn::AllTrue (bits, hn::Eq (any, hn::Zero (bits)));

    for (; i < numFrames; ++i)
        isZero &= std::bit_cast<std::uint32_t> (left[i]) == 0 && std::bit_cast<std::uint32_t> (right[i]) == 0;

    return isZero;
}

float LoudestFiniteOf (const float* left, const float* right, std::size_t numFrames)
{
    const D d;
    auto loudest = hn::Zero (d);
    std::size_t i = 0;

    // The measure of `GatherFinite` without the writing: a NaN or an infinity counts as 0, so
    // channels with nothing finite in them give 0.
    for (; i + hn::Lanes (d) <= numFrames; i += hn::Lanes (d))
        loudest = hn::Max (loudest, hn::Max (hn::Abs (finiteOrZeroEach (d, hn::LoadU (d, left + i))),
                                             hn::Abs (finiteOrZeroEach (d, hn::LoadU (d, right + i)))));

    auto most = hn::GetLane (hn::MaxOfLanes (d, loudest));

    for (; i < numFrames; ++i)
        most = std::max ({ most, std::abs (finiteOrZero (left[i])), std::abs (finiteOrZero (right[i])) });

    return most;
}

void Scatter (std::span<const Stereo> frames, float* left, float* right)
{
    const D d;
    std::size_t i = 0;

    for (; i + hn::Lanes (d) <= frames.size(); i += hn::Lanes (d))
    {
        hn::Vec<D> lefts, rights;
        hn::LoadInterleaved2 (d, &frames[i].left, lefts, rights);
        // Left is stored before right here and in the tail alike; with both pointers on one
        // channel, another order in either would leave a different channel there.
        hn::StoreU (lefts, d, left + i);
        hn::StoreU (rights, d, right + i);
    }

    for (; i < frames.size(); ++i)
    {
        left[i] = frames[i].left;
        right[i] = frames[i].right;
    }
}

void ScaleFinite (std::span<Stereo> frames, float gain)
{
    const D d;
    const auto times = hn::Set (d, gain);
    std::size_t i = 0;

    // The check follows the multiplication, since a finite sample can overflow: 1e38 times 10 is
    // infinite as a float and becomes 0. An infinite sample times a gain of 0 is NaN and becomes 0
    // too.
    for (; i + framesIn (d) <= frames.size(); i += framesIn (d))
        store (d, finiteOrZeroEach (d, hn::Mul (load (d, &frames[i]), times)), &frames[i]);

    for (; i < frames.size(); ++i)
        frames[i] = eachSample (frames[i] * gain, [] (float y) { return finiteOrZero (y); });
}

/** The sums, or silence with `startsSilent`, plus `gain` times the frames from `from` on. */
template <bool startsSilent>
void SumScaled (std::span<Stereo> sums, const Stereo* from, float gain)
{
    const D d;
    const auto times = hn::Set (d, gain);
    std::size_t i = 0;

    for (; i + framesIn (d) <= sums.size(); i += framesIn (d))
    {
        // With `startsSilent` the old sums are not read, so the buffer may hold anything. Adding
        // to 0 instead of storing the bare product turns a product of -0.0 into 0.0, as adding to
        // a cleared buffer does.
        const auto before = startsSilent ? hn::Zero (d) : load (d, &sums[i]);
        // `Mul` and then `Add` rounds twice; a fused multiply-add would round once and could
        // differ in the last bit. Values that are not finite go into the sums as they are.
        store (d, hn::Add (before, hn::Mul (load (d, &from[i]), times)), &sums[i]);
    }

    for (; i < sums.size(); ++i)
        sums[i] = (startsSilent ? Stereo {} : sums[i]) + gain * from[i];
}

void AddScaled (std::span<Stereo> sums, const Stereo* from, float gain)
{
    // `from` must hold at least as many frames as `sums`, whose size alone sets the length.
    SumScaled<false> (sums, from, gain);
}

void StartScaled (std::span<Stereo> sums, const Stereo* from, float gain)
{
    SumScaled<true> (sums, from, gain);
}

bool IsWithin (std::span<const Stereo> frames, float bound)
{
    const D d;
    const auto most = hn::Set (d, bound);
    auto isAllWithin = true;
    std::size_t i = 0;

    // NaN fails `<=`, so it makes the answer false. The loop has no early exit, and an empty run
    // is within any bound.
    for (; i + framesIn (d) <= frames.size(); i += framesIn (d))
        isAllWithin &= hn::AllTrue (d, hn::Abs (load (d, &frames[i])) <= most);

    for (; i < frames.size(); ++i)
        isAllWithin &= std::abs (frames[i].left) <= bound && std::abs (frames[i].right) <= bound;

    return isAllWithin;
}

float LoudestOf (std::span<const Stereo> frames)
{
    const D d;
    // Two maxima in turn, so that they do not wait on each other.
    auto even = hn::Zero (d), odd = hn::Zero (d);
    std::size_t i = 0;

    // Each step takes two vectors: with 4 frames in each, a run of 15 frames has one step of 8 and
    // leaves 7 to the tail.
    for (; i + 2 * framesIn (d) <= frames.size(); i += 2 * framesIn (d))
    {
        even = hn::Max (even, hn::Abs (load (d, &frames[i])));
        odd = hn::Max (odd, hn::Abs (load (d, &frames[i + framesIn (d)])));
    }

    auto loudest = hn::GetLane (hn::MaxOfLanes (d, hn::Max (even, odd)));

    for (; i < frames.size(); ++i)
        loudest = std::max ({ loudest, std::abs (frames[i].left), std::abs (frames[i].right) });

    return loudest;
}

float LoudestWithin (std::span<const Stereo> frames, float bound)
{
    const D d;
    const auto most = hn::Set (d, bound);
    // Starts with every lane true. Each lane then remembers whether it has ever failed, so the
    // mask is reduced to one answer only after the loop.
    auto within = hn::FirstN (d, hn::Lanes (d));
    auto loudest = hn::Zero (d);
    std::size_t i = 0;

    for (; i + framesIn (d) <= frames.size(); i += framesIn (d))
    {
        const auto magnitudes = hn::Abs (load (d, &frames[i]));
        within = hn::And (within, magnitudes <= most);
        loudest = hn::Max (loudest, magnitudes);
    }

    auto isAllWithin = hn::AllTrue (d, within);
    auto highest = hn::GetLane (hn::MaxOfLanes (d, loudest));

    for (; i < frames.size(); ++i)
    {
        const auto left = std::abs (frames[i].left), right = std::abs (frames[i].right);
        isAllWithin &= left <= bound && right <= bound;
        highest = std::max ({ highest, left, right });
    }

    // A magnitude is never negative, so -1 cannot be mistaken for one. If a NaN has upset
    // `highest`, it has also cleared `isAllWithin`, and the value is dropped. An empty run gives
    // 0.
    return isAllWithin ? highest : -1.0f;
}

std::uint64_t FramesAbove (std::span<const Stereo> frames, float threshold)
{
    const D d;
    const auto half = hn::Set (d, 0.5f), above = hn::Set (d, threshold);
    const auto numLanes = hn::Lanes (d); // frames in two vectors
    std::uint64_t bits = 0;
    std::size_t i = 0;

    for (; i + numLanes <= frames.size(); i += numLanes)
    {
        const auto first = load (d, &frames[i]), second = load (d, &frames[i + numLanes / 2]);
        // Sorts two vectors of frames into channels while keeping frame order: with 4 lanes, L0 R0
        // L1 R1 and L2 R2 L3 R3 become L0 L1 L2 L3 and R0 R1 R2 R3.
        const auto lefts = hn::ConcatEven (d, second, first), rights = hn::ConcatOdd (d, second, first);
        // Each side is halved before the addition, so the sum of two finite samples cannot
        // overflow.
        const auto mid = hn::Abs (hn::Add (hn::Mul (lefts, half), hn::Mul (rights, half)));
        // `StoreMaskBits` may write 8 bytes even where the mask needs fewer, so the array must not
        // shrink to fit the lanes.
        std::array<std::uint8_t, 8> bytes {};
        hn::StoreMaskBits (d, mid > above, bytes.data());

        // Each byte carries up to 8 frames, the first in its lowest bit. With 4 lanes and `i` at
        // 4, one byte is shifted by 4 and fills bits 4 to 7; with 16 lanes and `i` at 16, two
        // bytes go to bits 16 and 24. More than 64 frames would shift past the width of the
        // result.
        for (std::size_t byte = 0; byte * 8 < numLanes; ++byte)
            bits |= (std::uint64_t) bytes[byte] << (i + 8 * byte);
    }

    for (; i < frames.size(); ++i)
        bits |= (std::uint64_t) (std::abs (frames[i].mid()) > threshold) << i;

    return bits;
}

Stereo HighestScaled (std::span<const Stereo> frames, const Stereo* factors, Stereo peak)
{
    const D d;
    auto highest = hn::Zero (d);
    std::size_t i = 0;

    // Even lanes gather left maxima and odd lanes right ones, so the channels stay apart until the
    // lanes are folded into `peak`.
    for (; i + framesIn (d) <= frames.size(); i += framesIn (d))
        highest = hn::Max (highest, hn::Mul (hn::Abs (load (d, &frames[i])), load (d, &factors[i])));

    // Far more than any target's lanes, of which only the first are stored.
    std::array<float, 64> lanes;
    hn::StoreU (highest, d, lanes.data());

    // Goes by pairs, the even lane for left and the odd one for right. Lanes that met no frame
    // hold 0, so the result is at least 0 in each channel.
    for (std::size_t lane = 0; lane < hn::Lanes (d); lane += 2)
        peak = { std::max (peak.left, lanes[lane]), std::max (peak.right, lanes[lane + 1]) };

    for (; i < frames.size(); ++i)
        peak = { std::max (peak.left, std::abs (frames[i].left) * factors[i].left),
                 std::max (peak.right, std::abs (frames[i].right) * factors[i].right) };

    return peak;
}

} // namespace Thudmesh::HWY_NAMESPACE
HWY_AFTER_NAMESPACE();

#if HWY_ONCE
namespace Thudmesh
{
// Builds the table of a function's versions, one for each compiled instruction set. A new vector
// function needs a line here and a wrapper below; `SumScaled` has none because it is reached
// through `AddScaled` and `StartScaled`.
HWY_EXPORT (KeepFinite);
HWY_EXPORT (GatherFinite);
HWY_EXPORT (HoldsOnlyZeros);
HWY_EXPORT (LoudestFiniteOf);
HWY_EXPORT (Scatter);
HWY_EXPORT (ScaleFinite);
HWY_EXPORT (AddScaled);
HWY_EXPORT (StartScaled);
HWY_EXPORT (IsWithin);
HWY_EXPORT (LoudestOf);
HWY_EXPORT (LoudestWithin);
HWY_EXPORT (FramesAbove);
HWY_EXPORT (HighestScaled);

void keepFinite (std::span<Stereo> frames) noexcept
{
    // Calls the version for the chosen instruction set. The first such call makes the choice,
    // unless `chooseTarget` has made it already.
    HWY_DYNAMIC_DISPATCH (KeepFinite) (frames);
}

float gatherFinite (const float* left, const float* right, std::span<Stereo> frames) noexcept
{
    return HWY_DYNAMIC_DISPATCH (GatherFinite) (left, right, frames);
}

bool holdsOnlyZeros (const float* left, const float* right, std::size_t numFrames) noexcept
{
    return HWY_DYNAMIC_DISPATCH (HoldsOnlyZeros) (left, right, numFrames);
}

float loudestFiniteOf (const float* left, const float* right, std::size_t numFrames) noexcept
{
    return HWY_DYNAMIC_DISPATCH (LoudestFiniteOf) (left, right, numFrames);
}

void scatter (std::span<const Stereo> frames, float* left, float* right) noexcept
{
    HWY_DYNAMIC_DISPATCH (Scatter) (frames, left, right);
}

void scaleFinite (std::span<Stereo> frames, float gain) noexcept
{
    HWY_DYNAMIC_DISPATCH (ScaleFinite) (frames, gain);
}

void addScaled (std::span<Stereo> sums, const Stereo* from, float gain) noexcept
{
    HWY_DYNAMIC_DISPATCH (AddScaled) (sums, from, gain);
}

void startScaled (std::span<Stereo> sums, const Stereo* from, float gain) noexcept
{
    HWY_DYNAMIC_DISPATCH (StartScaled) (sums, from, gain);
}

bool isWithin (std::span<const Stereo> frames, float bound) noexcept
{
    return HWY_DYNAMIC_DISPATCH (IsWithin) (frames, bound);
}

float loudestOf (std::span<const Stereo> frames) noexcept
{
    return HWY_DYNAMIC_DISPATCH (LoudestOf) (frames);
}

float loudestWithin (std::span<const Stereo> frames, float bound) noexcept
{
    return HWY_DYNAMIC_DISPATCH (LoudestWithin) (frames, bound);
}

std::uint64_t framesAbove (std::span<const Stereo> frames, float threshold) noexcept
{
    return HWY_DYNAMIC_DISPATCH (FramesAbove) (frames, threshold);
}

Stereo highestScaled (std::span<const Stereo> frames, const Stereo* factors, Stereo peak) noexcept
{
    return HWY_DYNAMIC_DISPATCH (HighestScaled) (frames, factors, peak);
}
} // namespace Thudmesh
#endif
