#include "engine/modules/ModuleTable.h"

#include "engine/modules/DistortionModule.h"
#include "engine/modules/EqModule.h"
#include "engine/modules/FilterModule.h"

namespace Thudmesh
{

namespace
{
template <typename Class>
Module* construct (const ModuleSetup& setup)
{
    static_assert (alignof (Class) <= Arena::alignment);
    return new (setup.arena.takeBytes (sizeof (Class))) Class (setup);
}

/** Every type of a kind. */
template <typename Class>
constexpr ModuleRow row (ModuleKind kind) noexcept
{
    return { construct<Class>, kind, ~std::uint64_t {} };
}

/** One or more dynamics or utility types. */
template <typename Class, typename Type, std::same_as<Type>... More>
constexpr ModuleRow row (Type type, More... more) noexcept
{
    constexpr std::uint64_t one = 1;
    constexpr auto kind = std::is_same_v<Type, DynamicsType> ? ModuleKind::dynamics : ModuleKind::utility;
    return { construct<Class>, kind, ((one << (int) type) | ... | (one << (int) more)) };
}

constexpr ModuleRow rows[] {
    row<FilterModule> (ModuleKind::filter),
    row<DistortionModule> (ModuleKind::distortion),
    row<EqModule> (ModuleKind::eq),
};

static_assert (std::size (rows) <= maxModuleRows);
} // namespace

std::span<const ModuleRow> moduleRows() noexcept
{
    return rows;
}

} // namespace Thudmesh
