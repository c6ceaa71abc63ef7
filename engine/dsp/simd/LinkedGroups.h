#pragma once

#include "engine/dsp/Biquad.h"

#include <array>
#include <span>

// A few stereo biquads in series through a whole run, with the processor's widest instructions. Each section's sums
// are those of `BiquadState::respond`, in the same order; where the processor fuses a multiply into an add, each
// product is rounded with its sum, and two sections side by side add theirs up in another order.

namespace Thudmesh::Simd
{

using Wide = BasicStereo<double>;

/** The most sections that go through a run together. */
inline constexpr std::size_t maxGroup = 12;

/** Linked sections gathered from their states: each section's last two outputs, which are also the last inputs of
    the one after it, and the last two inputs of the first.
*/
struct SectionGroup
{
    std::size_t count;
    Wide x1, x2;
    std::array<Wide, maxGroup> y1, y2;
};

/** The group through the run in place, each frame through all its sections, which keep `coefficients`. */
void runFixed (std::span<Wide> run, SectionGroup& group, const BiquadCoefficients* coefficients) noexcept;

/** The most moving sections that lead a group which the rest of it follows skewed, and the size of that group. */
inline constexpr std::size_t maxLeading = 2, leadingGroup = 6;

/** The same while the first `numMoving` sections, at most 4, move: section k < `numMoving` takes
    `perFrame[i * stride + k]` in frame i, and each other section k keeps `coefficients[k]`.
*/
void runMoving (std::span<Wide> run, SectionGroup& group, std::size_t numMoving, const BiquadCoefficients* perFrame,
                std::size_t stride, const BiquadCoefficients* coefficients) noexcept;

/** Whether the chosen instruction set fuses products into sums, so that its samples differ from the plain path's
    within rounding.
*/
bool fusesProducts() noexcept;

} // namespace Thudmesh::Simd
