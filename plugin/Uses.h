#pragma once

#include <tuple>
#include <type_traits>

namespace Thudmesh
{
/** A part of the editor that needs several of the processor's interfaces names them here. It is made from the
    processor, which implements them all, or from a `Uses` that holds more of them, so only the one who builds the
    part need know the processor.
*/
template <typename... Interfaces>
class Uses
{
public:
    template <typename Source, typename = std::enable_if_t<(std::is_convertible_v<Source*, Interfaces*> && ...)>>
    Uses (Source& source) noexcept : refs { static_cast<Interfaces&> (source)... }
    {}

    Uses (Interfaces&... interfaces) noexcept : refs { interfaces... } {}

    template <typename... Wider>
    Uses (const Uses<Wider...>& wider) noexcept : refs { wider.template get<Interfaces>()... }
    {}

    /** A const interface may come from a set that holds it as one that changes. */
    template <typename Interface>
    Interface& get() const noexcept
    {
        if constexpr ((std::is_same_v<Interface, Interfaces> || ...))
            return std::get<Interface&> (refs);
        else
            return std::get<std::remove_const_t<Interface>&> (refs);
    }

private:
    std::tuple<Interfaces&...> refs;
};
} // namespace Thudmesh
