#pragma once

#include "engine/dsp/Stereo.h"

#include <cstdint>
#include <span>

// Sums over a whole run that the compiler cannot spread over a vector by itself, with the processor's widest
// instructions. Each gives exactly what the same sums frame by frame give.

namespace Thudmesh
{

/** Each sample as it is, or 0 where it is not finite. */
void keepFinite (std::span<Stereo> frames) noexcept;

/** Fills `frames` from two channels, as `keepFinite` would leave them, and gives the largest magnitude among them. */
float gatherFinite (const float* left, const float* right, std::span<Stereo> frames) noexcept;

/** Whether every sample of two channels is a zero of positive sign, as a host's silence is. */
bool holdsOnlyZeros (const float* left, const float* right, std::size_t numFrames) noexcept;

/** The largest magnitude among the finite samples of two channels. */
float loudestFiniteOf (const float* left, const float* right, std::size_t numFrames) noexcept;

/** Writes each channel of the frames apart, left before right: with both pointers on one channel, it holds the right.
 */
void scatter (std::span<const Stereo> frames, float* left, float* right) noexcept;

/** Each sample times `gain`, or 0 where that is not finite. */
void scaleFinite (std::span<Stereo> frames, float gain) noexcept;

/** Adds `gain` times the frames from `from` on to the sums, frame by frame. */
void addScaled (std::span<Stereo> sums, const Stereo* from, float gain) noexcept;

/** The same added to silence: the sum of a first cable, with no pass that clears the sums first. */
void startScaled (std::span<Stereo> sums, const Stereo* from, float gain) noexcept;

/** Whether no sample's magnitude is above `bound`; one that is not a number is. */
bool isWithin (std::span<const Stereo> frames, float bound) noexcept;

/** The largest magnitude in either channel of frames that are all finite. */
float loudestOf (std::span<const Stereo> frames) noexcept;

/** `loudestOf` where `isWithin` holds, in one pass; else -1. */
float loudestWithin (std::span<const Stereo> frames, float bound) noexcept;

/** A bit for each of at most 64 frames, the first the lowest: whether the magnitude of its mono sum is above
    `threshold`.
*/
std::uint64_t framesAbove (std::span<const Stereo> frames, float threshold) noexcept;

/** The highest of `peak` and of each frame's magnitudes times `factors`' frame of the same place, channel by channel.
 */
Stereo highestScaled (std::span<const Stereo> frames, const Stereo* factors, Stereo peak) noexcept;

} // namespace Thudmesh
