#include "engine/dsp/Arena.h"

#include <algorithm>
#include <cstdlib>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace Thudmesh
{

namespace
{
#ifdef __linux__
// Unlike a large calloc this does not count against the memory that the system is willing to promise.
void* takeZeroedPages (std::size_t size) noexcept
{
    auto* pages = mmap (nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return pages != MAP_FAILED ? pages : nullptr;
}

void returnPages (void* pages, std::size_t size) noexcept
{
    munmap (pages, size);
}
#else
// Only calloc may hand over fresh pages without writing to them.
void* takeZeroedPages (std::size_t size) noexcept
{
    return std::calloc (size, 1);
}

void returnPages (void* pages, std::size_t) noexcept
{
    std::free (pages);
}
#endif
} // namespace

void Arena::Release::operator() (std::byte* block) const noexcept
{
    returnPages (block, size);
}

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
    size = std::max (size, alignment);
    auto* block = blocks.emplace_back (static_cast<std::byte*> (takeZeroedPages (size)), Release { size }).get();

    if (block == nullptr)
        throw std::bad_alloc();

    return block;
}

} // namespace Thudmesh
