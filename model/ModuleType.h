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

/** The types of one kind fit a 64-bit set. */
inline constexpr int maxVariants = 64;

/** How a module takes its cables in and gives its output out. */
enum class ModulePorts
{
    plain,
    modulated, // the last cable in is the modulator, the others are the carrier
    split      // one output port for each band
};

/** The first row of such a kind stands for its variants without one: they are settings of one sound. */
constexpr bool servesEveryVariant (ModuleKind kind) noexcept
{
    return kind == ModuleKind::filter || kind == ModuleKind::distortion || kind == ModuleKind::eq;
}

/** What the model knows of a row of `THUDMESH_MODULES`; each layer above binds its own code to the same rows. */
struct ModuleDescriptor
{
    ModuleType type;
    const char* name;
    ModulePorts ports;
};

#define THUDMESH_DESCRIPTOR(Kind, id, name, sound, ports, ...) { typeOf (Kind::id), name, ModulePorts::ports },
inline constexpr ModuleDescriptor moduleDescriptors[] { THUDMESH_MODULES (THUDMESH_DESCRIPTOR) };
#undef THUDMESH_DESCRIPTOR

inline constexpr int numModuleDescriptors = (int) std::size (moduleDescriptors);

/** The row of `moduleDescriptors` that serves a type, or -1 for an empty slot or an unknown type. */
constexpr int descriptorRowOf (ModuleType type) noexcept
{
    int kindRow = -1;

    for (int row = numModuleDescriptors - 1; row >= 0; --row)
        if (const auto rowType = moduleDescriptors[row].type; rowType == type)
            return row;
        else if (rowType.kind == type.kind && servesEveryVariant (type.kind))
            kindRow = row;

    return kindRow;
}

/** What a module is called until the user names it. */
constexpr const char* typeNameOf (ModuleType type) noexcept
{
    const auto row = descriptorRowOf (type);
    return row < 0 ? nameOf (type.kind) : moduleDescriptors[row].name;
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
