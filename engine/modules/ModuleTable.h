#pragma once

#include "engine/modules/Module.h"

namespace Thudmesh
{

/** Says which class sounds for which types. Types that share a row share their state. */
struct ModuleRow
{
    constexpr bool serves (ModuleType type) const noexcept
    {
        return type.kind == kind && type.variant >= 0 && type.variant < maxVariants
               && ((variants >> type.variant) & 1) != 0;
    }

    Module* (*construct) (const ModuleSetup&); // in the setup's arena
    ModuleKind kind;
    std::uint64_t variants; // one bit each
    bool takesModulator;    // the slot's last cable goes to `SlotContext::modulator`, and the output is not clamped
};

inline constexpr std::size_t maxModuleRows = 48;

/** One row for each sound that `THUDMESH_MODULES` names. */
std::span<const ModuleRow> moduleRows() noexcept;

// Each row of `THUDMESH_MODULES` names its sound, which the module's own source defines with `THUDMESH_SOUND`.
#define THUDMESH_SOUND_DECLARATION(Kind, id, name, sound, ...) Module* make##sound##Sound (const ModuleSetup&);
THUDMESH_MODULES (THUDMESH_SOUND_DECLARATION)
#undef THUDMESH_SOUND_DECLARATION

template <typename Class>
Module* constructInArena (const ModuleSetup& setup)
{
    static_assert (alignof (Class) <= Arena::alignment);
    return new (setup.arena.takeBytes (sizeof (Class))) Class (setup);
}

#define THUDMESH_SOUND(sound, Class)                                                                                   \
    Module* make##sound##Sound (const ModuleSetup& setup)                                                              \
    {                                                                                                                  \
        return constructInArena<Class> (setup);                                                                        \
    }

} // namespace Thudmesh
