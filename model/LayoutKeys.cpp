/*
 * Makes numbered identifiers such as "x0" and "x1" once, and finds an identifier's number again by
 * a linear search.
 */
#include "model/LayoutKeys.h"

namespace Thudmesh
{
IndexedKey::IndexedKey (const char* name, int count)
{
    for (int index = 0; index < count; ++index)
        keys.emplace_back (name + juce::String (index));
}

std::optional<int> IndexedKey::indexOf (const juce::Identifier& key) const noexcept
{
    const auto found = std::ranges::find (keys, key);
    return found != keys.end() ? std::optional ((int) (found - keys.begin())) : std::nullopt;
}

const juce::Identifier& LayoutKeys::eqBandCollapsed (int slot, int band)
{
    static const auto keysBySlot = []
    {
        std::vector<IndexedKey> keys;

        // The underscore keeps the two numbers apart: slot 1, band 12 and slot 11, band 2 would
        // otherwise both end in "112".
        for (int index = 0; index < numSlots; ++index)
            keys.emplace_back (("eqBandCollapsed" + juce::String (index) + "_").toRawUTF8(), numEqBands);

        return keys;
    }();

    return keysBySlot[(size_t) slot][band];
}
} // namespace Thudmesh
