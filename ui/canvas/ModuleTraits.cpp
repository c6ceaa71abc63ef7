/*
 * Works out the traits of every module type at compile time and serves them by look-up. Each row
 * of the module table becomes a small function that makes traits for a variant; the table calls
 * these for each kind and variant that has a row, and withPorts adds what follows from the ports.
 */
#include "ui/canvas/ModuleTraits.h"

namespace Thudmesh
{
namespace
{
using Colour = ColourCategory;
using Strip = ToggleStrip;
using Editor = ModuleEditor;

// The card column of the module table is expanded inside this namespace, so its entries can use
// these short names and the aliases above.
constexpr auto low = CardHeight::low, tall = CardHeight::tall;

using enum Param;

// The plain wheel steps through the slope or the range, depending on the filter: a lowpass gets
// filterSlope and a combPlus filterRange. A type in neither set has no wheel choice.
constexpr ModuleTraits filterCard (FilterType type)
{
    using enum FilterType;
    const auto slopes = type == lowpass || type == highpass || type == bandpass || type == peak;
    const auto ranges = type == combPlus || type == combMinus || type == phaserPlus || type == phaserMinus
                        || type == flangerPlus || type == flangerMinus;
    return { .colour = Colour::filter,
             .height = tall,
             .strip = Strip::stack,
             .wheelChoice = slopes   ? std::optional (filterSlope)
                            : ranges ? std::optional (filterRange)
                                     : std::nullopt };
}

constexpr ModuleTraits distortionCard (DistCurveType type)
{
    return { Colour::distortion, tall, Strip::stack, type == DistCurveType::waveshape ? Editor::curve : Editor::none };
}

// Only split ports give more than one output, and only modulated ports make the order of the
// inputs count.
constexpr ModuleTraits withPorts (ModuleTraits traits, ModulePorts ports)
{
    traits.numOutputPorts = ports == ModulePorts::split ? numSplitBands : 1;
    traits.inputOrderMatters = ports == ModulePorts::modulated;
    return traits;
}

using MakeTraits = ModuleTraits (*) (int variant);

// The unary plus turns the lambda into a plain function pointer, which it can be because it
// captures nothing. The number becomes a variant of the row's own Kind, so that a card entry can
// choose by it; many entries need not, hence maybe_unused.
#define THUDMESH_TRAITS(Kind, id, name, sound, ports, face, palette, card, controls)                                   \
    +[] (int number) -> ModuleTraits                                                                                   \
    {                                                                                                                  \
        [[maybe_unused]] const auto variant = Kind (number);                                                           \
        return THUDMESH_UNWRAP card;                                                                                   \
    },

// Stands in row order, since descriptorRowOf supplies the index.
constexpr MakeTraits makers[] { THUDMESH_MODULES (THUDMESH_TRAITS) };
#undef THUDMESH_TRAITS

constexpr ModuleTraits plainCard;

// Every type that a slot can hold, so that a card's traits are a look-up.
constexpr auto table = []
{
    // Pairs without a row keep the default traits, the same as plainCard.
    std::array<std::array<ModuleTraits, maxVariants>, numChoices<ModuleKind>> traits {};

    for (int kind = 0; kind < numChoices<ModuleKind>; ++kind)
        for (int variant = 0; variant < maxVariants; ++variant)
            if (const auto row = descriptorRowOf ({ ModuleKind (kind), variant }); row >= 0)
                traits[(size_t) kind][(size_t) variant] =
                    withPorts (makers[row](variant), moduleDescriptors[row].ports);

    return traits;
}();
} // namespace

const ModuleTraits& traitsOf (ModuleType type) noexcept
{
    // Checked before indexing, because a type can come from stored text with any numbers in it.
    // The reference returned is to static storage either way.
    if ((int) type.kind < 0 || (int) type.kind >= numChoices<ModuleKind> || type.variant < 0
        || type.variant >= maxVariants)
        return plainCard;

    return table[(size_t) type.kind][(size_t) type.variant];
}
} // namespace Thudmesh
