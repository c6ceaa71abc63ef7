#include "engine/dsp/Arena.h"

#include <algorithm>
#include <new>

namespace Thudmesh
{

Arena::Arena (std::size_t capacityInBytes) : capacity (capacityInBytes)
{
    allocate (capacity);
}

void* Arena::takeBytes (std::size_t size)
{
    const auto offset = taken;
    taken += (size + alignment - 1) / alignment * alignment;

    return taken <= capacity && capacity > 0 ? blocks.front().get() + offset : allocate (size);
}

std::byte* Arena::allocate (std::size_t size)
{
    // Only calloc may hand over fresh pages without writing to them.
    auto* block = blocks.emplace_back (static_cast<std::byte*> (std::calloc (std::max (size, alignment), 1))).get();

    if (block == nullptr)
        throw std::bad_alloc();

    return block;
}

} // namespace Thudmesh
