#pragma once

#include <functional>
#include <optional>

namespace Thudmesh
{
/** How often this thread allocates or frees during `work`; nothing where the heap cannot be watched. */
std::optional<int> countHeapCalls (const std::function<void()>& work);
} // namespace Thudmesh
