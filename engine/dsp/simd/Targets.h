#pragma once

#include <cstdint>
#include <vector>

// The instruction sets that the vector code is compiled for, of which the processor's best is chosen at run time.

namespace Thudmesh::Simd
{

/** Chooses the best set that the processor has, which otherwise the first vector call does. */
void chooseTarget() noexcept;

/** Those compiled in that the processor has, the best first; the last is the plain one. */
std::vector<std::int64_t> availableTargets();

const char* nameOf (std::int64_t target) noexcept;

/** Makes the vector code take `target` alone, or the best again with 0: for comparing one with another. */
void useOnly (std::int64_t target) noexcept;

} // namespace Thudmesh::Simd
