#pragma once

#include "model/ModuleType.h"

#include <span>
#include <vector>

namespace Thudmesh
{
struct ModuleCatalogueEntry
{
    const char* category;
    const char* name;
    ModuleType type;
};

/** Adding this entry makes a whole group: a Group In and a Group Out module. */
inline constexpr auto groupEntry = typeOf (UtilityType::groupIn);

/** Everything a user can add, category by category. */
std::span<const ModuleCatalogueEntry> getModuleCatalogue() noexcept;

/** Null for a type that is not on offer. */
const ModuleCatalogueEntry* findCatalogueEntry (ModuleType) noexcept;

/** A form of a type's name that fits a card's header. */
juce::String shortModuleName (const juce::String& name);

/** Lists of favourite or recent modules as LAYOUT keeps them: "1:1,4:10". Malformed entries are left out. */
using ModuleList = std::vector<ModuleType>;
ModuleList parseModuleList (const juce::String&);
juce::String formatModuleList (const ModuleList&);
} // namespace Thudmesh
