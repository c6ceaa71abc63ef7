#pragma once

#include "engine/modules/Module.h"

namespace Thudmesh
{

/** Says which class sounds for which types. Types that share a row share their state. */
struct ModuleRow
{
    constexpr bool serves (ModuleType type) const noexcept
    {
        return type.kind == kind && ((variants >> type.variant) & 1) != 0;
    }

    /** The slot's last cable goes to `SlotContext::modulator` instead of the input, and the output is not clamped. */
    constexpr ModuleRow withModulator() const noexcept
    {
        auto row = *this;
        row.takesModulator = true;
        return row;
    }

    Module* (*construct) (const ModuleSetup&); // in the setup's arena
    ModuleKind kind;
    std::uint64_t variants; // one bit each
    bool takesModulator = false;
};

inline constexpr std::size_t maxModuleRows = 48;

/** A type without a row passes its input on. */
std::span<const ModuleRow> moduleRows() noexcept;

} // namespace Thudmesh
