#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <type_traits>
#include <vector>

namespace Thudmesh
{

/** Zeroed memory, reserved in one piece and handed out without allocating.

    The system backs a page only once it is written, so what is reserved and never used is not resident.
*/
class Arena
{
public:
    /** Beyond its capacity an arena allocates for each request, which will not do on the audio thread. */
    Arena() = default;

    explicit Arena (std::size_t capacityInBytes);

    /** `count` elements whose bytes are all zero. No constructor runs. */
    template <typename Element>
    std::span<Element> take (std::size_t count)
    {
        static_assert (std::is_trivially_destructible_v<Element> && alignof (Element) <= alignment);
        return { static_cast<Element*> (takeBytes (count * sizeof (Element))), count };
    }

    void* takeBytes (std::size_t size);

    std::size_t bytesTaken() const noexcept { return taken; }

    static constexpr std::size_t alignment = alignof (std::max_align_t);

private:
    struct Release
    {
        void operator() (std::byte* block) const noexcept;
        std::size_t size;
    };

    std::byte* allocate (std::size_t size);

    std::vector<std::unique_ptr<std::byte, Release>> blocks;
    std::size_t capacity = 0;
    std::size_t taken = 0;
};

} // namespace Thudmesh
