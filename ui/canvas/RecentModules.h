#pragma once

#include "model/LayoutKeys.h"
#include "ui/canvas/ModuleCatalogue.h"

#include <juce_data_structures/juce_data_structures.h>

namespace Thudmesh
{
/** The modules added last, the newest first. Read from LAYOUT only once, so that they outlast a change of preset. */
class RecentModules
{
public:
    explicit RecentModules (const juce::ValueTree& layout) : types (parseModuleList (layout[LayoutKeys::recentModules]))
    {}

    const ModuleList& list() const noexcept { return types; }

    void add (ModuleType type, juce::ValueTree& layout)
    {
        std::erase (types, type);
        types.insert (types.begin(), type);
        types.resize (std::min (types.size(), capacity));

        layout.setProperty (LayoutKeys::recentModules, formatModuleList (types), nullptr);
    }

private:
    static constexpr size_t capacity = 10;
    ModuleList types;
};
} // namespace Thudmesh
