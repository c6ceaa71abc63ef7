/*
 * Works out what lies under a point of the canvas from a patch snapshot, without changing
 * anything. findZoneAt() looks at one given node and splits its card at the bottom of the header:
 * above it come the buttons and the drag strip, below it the switches and open areas. Tooltips
 * build on the same zones as the presses, so the text fits what a click would meet.
 */
#include "ui/canvas/CanvasHits.h"

#include "ui/canvas/cards/faces/MixerFace.h"

#include <tuple>

namespace Thudmesh
{
using namespace CardGeometry;

namespace
{
CardZone findBodyZoneAt (const NodeState& node, juce::Point<int> point)
{
    const auto card = node.bounds;
    const auto& traits = node.traits();

    // Holds the zone, whether this card has it, and its area. The areas are worked out even for
    // parts a card lacks, so the flag must be checked as well. The first match wins where areas
    // overlap.
    const std::tuple<CardZone, bool, Bounds> zones[] {
        { CardZone::stripSwitch, traits.stripSwitch().has_value(), lowerStrip (card) },
        { CardZone::freezeSwitch, traits.freeze.has_value(), upperStrip (card) },
        { CardZone::stackMinus, traits.hasStackButtons(), stackMinus (card) },
        { CardZone::stackPlus, traits.hasStackButtons(), stackPlus (card) },
        { CardZone::openEditor, moduleHasEditor (node.type), editStrip (card, traits) },
        { CardZone::openGroup, node.isGroupNode(), groupOpenArea (card) },
    };

    for (const auto& [zone, exists, area] : zones)
        if (exists && area.contains (point))
            return zone;

    return CardZone::none;
}

// Swap, bypass and lock belong to slots, while the output can also be collapsed and the input has
// no buttons. The drag strip is tried last, so a button lying on it keeps its own press.
CardZone findHeaderZoneAt (int node, Bounds card, juce::Point<int> point)
{
    const std::tuple<CardZone, bool, HeaderButton> buttons[] {
        { CardZone::swap, isSlot (node), HeaderButton::swap },
        { CardZone::bypass, isSlot (node), HeaderButton::bypass },
        { CardZone::lock, isSlot (node), HeaderButton::lock },
        { CardZone::collapse, node != inputNode, HeaderButton::collapse },
    };

    for (const auto& [zone, exists, button] : buttons)
        if (exists && headerButton (card, button).contains (point))
            return zone;

    return dragStrip (card).contains (point) ? CardZone::dragStrip : CardZone::none;
}
} // namespace

CardZone findZoneAt (const PatchSnapshot& patch, int node, juce::Point<int> point)
{
    const auto& state = patch[node];

    if (! state.visible)
        return CardZone::none;

    // Decided by height alone, so callers are expected to have found the node by its bounds first.
    if (point.y < state.bounds.getY() + headerHeight)
        return findHeaderZoneAt (node, state.bounds, point);

    // A collapsed card has nothing but its header to hit.
    return state.collapsed ? CardZone::none : findBodyZoneAt (state, point);
}

int findMixerFaderAt (const PatchSnapshot& patch, const CardStack& stack, juce::Point<int> point)
{
    // The inner call is another overload, which takes the cables and a point relative to the card.
    // A Mixer without a fader at the point leaves the search to the Mixers below.
    for (const auto slot : stack.fromTop())
        if (const auto& node = patch[slot];
            node.type.is (UtilityType::mixer) && node.isExpanded() && node.bounds.contains (point))
            if (const auto cable = findMixerFaderAt (patch.cables, slot, point - node.bounds.getPosition());
                cable != noCable)
                return cable;

    return noCable;
}

juce::String findTooltipAt (const PatchSnapshot& patch, const CardStack& stack, juce::Point<int> point,
                            int swapSourceSlot)
{
    const auto node = findNodeAt (patch, stack, point, isNode);
    // The node can be noNode here, so the snapshot has to accept that index.
    const auto& state = patch[node];

    switch (findZoneAt (patch, node, point))
    {
        case CardZone::openGroup: return "Open group";
        case CardZone::openEditor: return "Open editor";

        case CardZone::swap:
            // Matches finishSwap(), where a second click on the source ends the swap without an
            // edit.
            return node == swapSourceSlot ? "Cancel swap"
                                          : "Swap with another module (click this, then click the other card)";

        case CardZone::bypass:
            return state.bypassed ? "Un-bypass module" : "Bypass module (passes audio through unprocessed)";

        case CardZone::lock:
            return state.locked ? "Unlock module" : "Lock module (prevents accidental setting changes)";

        case CardZone::collapse:
            if (node == outputNode)
                return state.collapsed ? "Expand Output" : "Collapse Output";

            return state.collapsed ? "Expand module" : "Collapse module";

        default: return {};
    }
}
} // namespace Thudmesh
