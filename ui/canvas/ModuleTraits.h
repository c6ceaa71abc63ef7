#pragma once

#include "model/ModuleType.h"

#include <optional>

namespace Thudmesh
{
/** Picks the accent and tint of a card or a palette entry. */
enum class ColourCategory
{
    neutral = 0,
    distortion = 2,
    dynamics,
    utility,
    eq,
    filter,
    modulationFx,
    spatial
};

/** An expanded card's height in pixels. Only a tall card has room for a face above its controls. */
enum class CardHeight
{
    low = 130,
    tall = 214
};

/** What the lowest strip of a card holds, apart from the "Edit" button. */
enum class ToggleStrip
{
    none,
    stack,
    sync,
    trigger
};

/** The full-size editor that a card opens. */
enum class ModuleEditor
{
    none,
    eq,
    curve,
    compressor,
    sample,
    clipper,
    phatFilter,
    autoFilter,
    dualFilter,
    advancedReverb,
    bitcrusher
};

/** Everything about a card that depends on the type of its module. */
struct ModuleTraits
{
    ColourCategory colour = ColourCategory::neutral;
    CardHeight height = CardHeight::low;
    ToggleStrip strip = ToggleStrip::none;
    ModuleEditor editor = ModuleEditor::none;

    std::optional<Param> sync {};        // swaps the first control for a tempo division; Ctrl+wheel toggles it
    std::optional<Param> trigger {};     // the switch of a trigger strip
    std::optional<Param> freeze {};      // the switch of a second strip above the lowest
    std::optional<Param> mode {};        // the choice that Ctrl+wheel steps through
    std::optional<Param> wheelChoice {}; // the choice that the plain wheel steps through

    int numOutputPorts = 1;
    bool inputOrderMatters = false; // the last cable in is the modulator, the others are the carrier

    constexpr bool hasEditor() const noexcept { return editor != ModuleEditor::none; }
    constexpr bool hasToggleStrip() const noexcept { return strip != ToggleStrip::none; }
    constexpr bool hasStackButtons() const noexcept { return strip == ToggleStrip::stack; }
    constexpr int numBottomRows() const noexcept
    {
        return int (hasToggleStrip()) + int (hasEditor()) + int (freeze.has_value());
    }

    /** The switch that a sync or trigger strip shows. */
    constexpr std::optional<Param> stripSwitch() const noexcept { return strip == ToggleStrip::sync ? sync : trigger; }
};

/** An empty slot or an unknown type gives a plain, neutral card. */
const ModuleTraits& traitsOf (ModuleType) noexcept;

inline ColourCategory moduleColourCategory (ModuleType type) noexcept
{
    return traitsOf (type).colour;
}

inline bool moduleHasEditor (ModuleType type) noexcept
{
    return traitsOf (type).hasEditor();
}

inline bool moduleHasStackButtons (ModuleType type) noexcept
{
    return traitsOf (type).hasStackButtons();
}
} // namespace Thudmesh
