/*
 * Builds the list of modules on offer at compile time, from the palette column of the module
 * table, and answers look-ups in it. It also shortens names for card headers and turns lists of
 * module types into text and back. The catalogue is sorted by category, which lets a reader split
 * it into sections in one pass.
 */
#include "ui/canvas/ModuleCatalogue.h"

#include <algorithm>
#include <numeric>

namespace Thudmesh
{
namespace
{
// The value of a category is both its index in categoryNames and the hundreds of a place's order,
// so the two lists must keep the same sequence.
enum class Category
{
    groups,
    filters,
    eq,
    distortion,
    dynamics,
    spatial,
    modulationFx,
    utilities
};

constexpr const char* categoryNames[] { "GROUPS",  "FILTERS",       "EQ",       "DISTORTION", "DYNAMICS",
                                        "SPATIAL", "MODULATION FX", "UTILITIES" };

/** Where a module stands in the palette: its category, then its place within it. */
struct Place
{
    int order = -1; // none: not on offer
    const char* name = nullptr;
};

constexpr Place place() noexcept
{
    return {};
}

// Place 3 within eq gives 2 * 100 + 3 = 203, and dividing by 100 finds the category again. The
// place within must therefore stay from 0 to 99. Without a name, the module's own is used.
constexpr Place place (Category category, int within, const char* name = nullptr) noexcept
{
    return { (int) category * 100 + within, name };
}

#define THUDMESH_PLACE(Kind, id, name, sound, ports, face, palette, ...) place (THUDMESH_UNWRAP palette),
// Holds one place per row of the module table, in row order, because the catalogue uses the same
// index for moduleDescriptors.
constexpr auto places = []
{
    using enum Category;
    return std::array { THUDMESH_MODULES (THUDMESH_PLACE) };
}();
#undef THUDMESH_PLACE

constexpr auto numOnOffer = std::ranges::count_if (places, [] (Place entry) { return entry.order >= 0; });

// Compares each pair of rows once and passes over those not on offer, which all share -1. The sort
// below is not stable, so equal places would leave their sequence open.
constexpr bool placesDiffer = []
{
    for (size_t row = 0; row < places.size(); ++row)
        for (size_t other = 0; other < row; ++other)
            if (places[row].order >= 0 && places[row].order == places[other].order)
                return false;

    return true;
}();

static_assert (placesDiffer, "two modules stand at one place in the palette");

constexpr auto catalogue = []
{
    std::array<int, numModuleDescriptors> rows {};
    std::iota (rows.begin(), rows.end(), 0);
    std::ranges::sort (rows, {}, [] (int row) { return places[(size_t) row].order; });

    std::array<ModuleCatalogueEntry, (size_t) numOnOffer> entries {};
    auto entry = entries.begin();

    // Rows not on offer sort to the front with -1 and are skipped; the rest fill the entries
    // exactly, as numOnOffer counted them by the same test.
    for (const auto row : rows)
        if (const auto [order, name] = places[(size_t) row]; order >= 0)
            *entry++ = { categoryNames[order / 100], name ? name : moduleDescriptors[row].name,
                         moduleDescriptors[row].type };

    return entries;
}();

constexpr std::pair<const char*, const char*> shortNames[] {
    { "Fundamental Booster", "Fundamental" }, { "Advanced Compressor", "Adv Comp" }, { "Easy Compressor", "Easy Comp" },
    { "Advanced Reverb", "Adv Reverb" },      { "Transient Shaper", "Transient" },   { "Clip Distortion", "Clip Dist" },
    { "Volume Shaper", "Vol Shaper" },        { "Pitch Envelope", "Pitch Env" },     { "Sub Generator", "Sub Gen" },
};
} // namespace

std::span<const ModuleCatalogueEntry> getModuleCatalogue() noexcept
{
    return catalogue;
}

// The entry lives in static storage, so callers may keep the pointer.
const ModuleCatalogueEntry* findCatalogueEntry (ModuleType type) noexcept
{
    for (const auto& entry : catalogue)
        if (entry.type == type)
            return &entry;

    return nullptr;
}

// Only an exact match is shortened; other names come back as they are.
juce::String shortModuleName (const juce::String& name)
{
    for (const auto& [full, shortened] : shortNames)
        if (name == full)
            return shortened;

    return name;
}

ModuleList parseModuleList (const juce::String& text)
{
    ModuleList list;

    // A token counts only if the colon splits it in two. The type itself is not looked up here:
    // the palette does that when it builds its rows.
    for (const auto& token : juce::StringArray::fromTokens (text, ",", {}))
        if (const auto parts = juce::StringArray::fromTokens (token, ":", {}); parts.size() == 2)
            list.push_back ({ ModuleKind (parts[0].getIntValue()), parts[1].getIntValue() });

    return list;
}

juce::String formatModuleList (const ModuleList& list)
{
    juce::StringArray tokens;

    for (const auto type : list)
        tokens.add (juce::String ((int) type.kind) + ":" + juce::String (type.variant));

    return tokens.joinIntoString (",");
}
} // namespace Thudmesh
