#pragma once

#include "ui/canvas/CanvasMarks.h"
#include "ui/canvas/CardStack.h"

// What lies under a point of the canvas. Cables and pins are in CableGeometry.h.

namespace Thudmesh
{
/** The topmost shown node at the point that passes the test, or noNode. */
template <typename Predicate>
int findNodeAt (const PatchSnapshot& patch, const CardStack& stack, juce::Point<int> point, Predicate accepts)
{
    for (const auto node : stack.fromTop())
        if (patch[node].visible && patch[node].bounds.contains (point) && accepts (node))
            return node;

    return noNode;
}

/** The places on a node that answer to the left button, apart from its controls and its face. */
enum class CardZone
{
    none,
    stripSwitch,
    freezeSwitch,
    stackMinus,
    stackPlus,
    openEditor,
    openGroup,
    swap,
    bypass,
    lock,
    collapse,
    dragStrip
};

CardZone findZoneAt (const PatchSnapshot&, int node, juce::Point<int>);

/** The switches and stack buttons below a card's controls. */
constexpr bool isToggleZone (CardZone zone) noexcept
{
    return zone >= CardZone::stripSwitch && zone <= CardZone::stackPlus;
}

/** The cable whose fader on a Mixer card is at the point, or noCable. */
int findMixerFaderAt (const PatchSnapshot&, const CardStack&, juce::Point<int>);

juce::String findTooltipAt (const PatchSnapshot&, const CardStack&, juce::Point<int>, int swapSourceSlot);
} // namespace Thudmesh
