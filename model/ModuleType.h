#pragma once

#include "model/Parameters.h"

#include <optional>

namespace Thudmesh
{
/** What a slot holds: a kind, and the item of that kind's type parameter. */
struct ModuleType
{
    ModuleKind kind = ModuleKind::bypass;
    int variant = 0;

    constexpr bool isEmpty() const noexcept { return kind == ModuleKind::bypass; }
    constexpr bool is (ModuleKind other) const noexcept { return kind == other; }
    constexpr bool is (FilterType type) const noexcept { return is (ModuleKind::filter) && variant == (int) type; }
    constexpr bool is (DistCurveType type) const noexcept
    {
        return is (ModuleKind::distortion) && variant == (int) type;
    }
    constexpr bool is (DynamicsType type) const noexcept { return is (ModuleKind::dynamics) && variant == (int) type; }
    constexpr bool is (UtilityType type) const noexcept { return is (ModuleKind::utility) && variant == (int) type; }
    constexpr bool is (EqMode mode) const noexcept { return is (ModuleKind::eq) && variant == (int) mode; }

    constexpr bool operator== (const ModuleType&) const noexcept = default;
};

// clang-format off
constexpr ModuleType typeOf (FilterType type) noexcept { return { ModuleKind::filter, (int) type }; }
constexpr ModuleType typeOf (DistCurveType type) noexcept { return { ModuleKind::distortion, (int) type }; }
constexpr ModuleType typeOf (DynamicsType type) noexcept { return { ModuleKind::dynamics, (int) type }; }
constexpr ModuleType typeOf (UtilityType type) noexcept { return { ModuleKind::utility, (int) type }; }
constexpr ModuleType typeOf (EqMode mode) noexcept { return { ModuleKind::eq, (int) mode }; }
// clang-format on

/** What a module is called until the user names it. */
constexpr const char* typeNameOf (ModuleType type) noexcept
{
    switch (type.kind)
    {
        case ModuleKind::dynamics: return nameOf (DynamicsType (type.variant));
        case ModuleKind::utility: return nameOf (UtilityType (type.variant));
        case ModuleKind::eq: return type.is (EqMode::easy) ? "Easy EQ" : "Advanced EQ";
        default: return nameOf (type.kind);
    }
}

/** The parameter that picks a kind's variant; an empty slot has none. */
constexpr std::optional<Param> typeParamOf (ModuleKind kind) noexcept
{
    switch (kind)
    {
        case ModuleKind::filter: return Param::filterType;
        case ModuleKind::distortion: return Param::distCurve;
        case ModuleKind::dynamics: return Param::dynKind;
        case ModuleKind::utility: return Param::utilKind;
        case ModuleKind::eq: return Param::eqMode;
        case ModuleKind::bypass: break;
    }

    return std::nullopt;
}
} // namespace Thudmesh
