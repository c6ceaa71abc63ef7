#pragma once

#include <array>
#include <cstddef>

namespace Thudmesh
{

/** A block is rendered in short runs (sub-blocks), and each stage does a whole run before the next stage starts.

    The sound is that of going frame by frame. But one frame through all stages is one long chain of results that
    wait for each other, while the frames of one stage mostly overlap in the processor.
*/
inline constexpr std::size_t maxRunLength = 64;

template <typename Value>
using PerFrame = std::array<Value, maxRunLength>;

} // namespace Thudmesh
