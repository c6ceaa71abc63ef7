/*
 * Turns presses, double-clicks and the wheel into edits, or into the start of a drag that
 * mouseDrag() and mouseUp() carry on. A press is offered in a fixed order: a waiting swap,
 * panning, the right-click actions, the small wiring parts, the toggle strips, and last the cards
 * from the top down. The first that takes it ends the search. Locked cards can still take a press
 * without changing their settings, which keeps it from reaching whatever is behind them.
 */
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "ui/canvas/EqCardDots.h"
#include "ui/canvas/ModuleCardComponent.h"
#include "ui/canvas/cards/CardWheel.h"
#include "ui/common/Dialogs.h"
#include "ui/common/EqBandEdits.h"

namespace Thudmesh
{
// The loop over the cards runs on a copy of the stack, because pressNode() raises cards and so
// changes the order while it is being walked.
void PatchCanvasComponent::mouseDown (const juce::MouseEvent& e)
{
    refresh(); // catch up first, or an undo from just before the press would end this gesture

    // Taken after the refresh and shared by the handlers below, so that they agree on the node and
    // cable indices.
    const auto patch = readPatch();
    const auto point = e.getPosition();

    // A waiting swap takes the next press whichever button it comes from.
    if (marks.swapSourceSlot != noSlot)
        finishSwap (patch, point);
    else if (e.mods.isMiddleButtonDown())
        startPan (e);
    else if (e.mods.isPopupMenu())
        pressRight (patch, point);
    else if (! pressWiring (patch, point) && ! pressToggleStrip (patch, point))
        for (const auto order = stack; const auto node : order.fromTop())
            if (pressNode (patch, node, point))
                break;

    refresh();
}

void PatchCanvasComponent::finishSwap (const PatchSnapshot& patch, Point point)
{
    // Cleared first, so the swap ends whether or not the click finds a partner.
    const auto source = std::exchange (marks.swapSourceSlot, noSlot);
    const auto target = findNodeAt (patch, stack, point, isSlot);
    // Tested for both cards, since the source may have been locked or replaced since it was
    // picked.
    const auto canSwap = [&] (int slot) { return patch[slot].isOrdinaryModule() && ! patch[slot].locked; };

    if (target != source && canSwap (source) && canSwap (target))
        operations.swapModules (source, target);
}

void PatchCanvasComponent::pressRight (const PatchSnapshot& patch, Point point)
{
    const auto hasMenu = [&] (int node) { return isSlot (node) && ! patch[node].isGroupOutNode(); };

    if (const auto dot = findEqCardDotAt (shown, patch, stack, point))
    {
        // A locked dot still uses up the press, so no card menu opens over it.
        if (! patch[dot->slot].locked)
            stepEqBandType (params, dot->slot, dot->band);
    }
    else if (const auto cable = findCableHandleAt (patch, point); cable != noCable)
    {
        // Removal by right-click is an undo step of its own.
        history.beginTransaction ("Remove cable");
        operations.removeCable (cable);
        marks.hoveredCable = noCable; // the index has passed to the next cable
    }
    else if (const auto slot = findNodeAt (patch, stack, point, hasMenu); slot != noNode)
    {
        bringCardToFront (slot);
        showCardMenu (patch, slot);
    }
    else
    {
        // Reached over empty canvas, and over nodes that hasMenu refuses, such as the input or a
        // group's out node.
        showQuickAdd (point);
    }
}

/** Pins, handles, faders and dots: the small things that can be picked up. */
bool PatchCanvasComponent::pressWiring (const PatchSnapshot& patch, Point point)
{
    // True means that the press is used up, even where a lock makes it do nothing; otherwise a
    // press on a locked fader would go on to the card behind it.
    if (const auto pin = findOutputPinAt (patch, stack, point); pin.node != noNode)
    {
        drag.mode = DragMode::cableFromPin;
        // Both ends are set at once, so the cable can be drawn before the first mouse move.
        marks.pendingCable = { pin, point };
        bringCardToFront (patch.cardOf (pin.node));
    }
    else if (const auto cable = findCableHandleAt (patch, point); cable != noCable)
    {
        startAmountDrag (patch, cable, point);
    }
    else if (const auto fader = findMixerFaderAt (patch, stack, point); fader != noCable)
    {
        // The fader shows the amount of a cable into the Mixer, so the lock of that cable's
        // destination decides.
        if (! patch[patch.cables[(size_t) fader].dest].locked)
            startAmountDrag (patch, fader, point);
    }
    else if (const auto dot = findEqCardDotAt (shown, patch, stack, point))
    {
        if (! patch[dot->slot].locked)
        {
            drag.mode = DragMode::eqCardDot;
            marks.dragEqDot = *dot;
        }
    }
    else
    {
        return false;
    }

    return true;
}

bool PatchCanvasComponent::pressToggleStrip (const PatchSnapshot& patch, Point point)
{
    const auto slot =
        findNodeAt (patch, stack, point, [&] (int node) { return isToggleZone (findZoneAt (patch, node, point)); });

    // A locked card gives true without a change; a point with no toggle gives false and leaves the
    // press to pressNode().
    if (slot == noNode || patch[slot].locked)
        return slot != noNode;

    const auto& traits = patch[slot].traits();
    const auto zone = findZoneAt (patch, slot, point);

    // With stack buttons, the zone gives a step of 1 or -1. Otherwise it names a switch, and both
    // optionals can be read because findBodyZoneAt() reports a switch just where the card has one.
    if (moduleHasStackButtons (patch[slot].type))
        stepStack (params, slot, zone == CardZone::stackPlus ? 1 : -1);
    else
        params.toggle ({ slot, zone == CardZone::freezeSwitch ? *traits.freeze : *traits.stripSwitch() });

    bringCardToFront (slot);
    return true;
}

/** Gives false if the node has nothing at the point, which leaves the press to the nodes below. */
bool PatchCanvasComponent::pressNode (const PatchSnapshot& patch, int node, Point point)
{
    const auto& state = patch[node];

    switch (findZoneAt (patch, node, point))
    {
        // Returns at once, as the view changes to the group's inside and there is no card to
        // raise.
        case CardZone::openGroup: setCurrentGroup (node); return true;
        case CardZone::openEditor: openEditorForSlot (node); break;
        case CardZone::dragStrip: startMove (patch, node, point); break;
        // Waits for the next press, which finishSwap() handles. Nodes that are not ordinary
        // modules leave the swap unset.
        case CardZone::swap: marks.swapSourceSlot = state.isOrdinaryModule() ? node : noSlot; break;
        case CardZone::bypass: params.toggle ({ node, Param::bypass }); break;
        case CardZone::lock:
            history.beginTransaction (state.locked ? "Unlock module" : "Lock module");
            // Unlike collapsing below, locking opens a transaction first.
            layout.setLayoutProperty (LayoutKeys::locked[node], ! state.locked);
            break;

        case CardZone::collapse:
            // The open group's own card stays as it is. Other cards store the state without an
            // undo step, the output under a key of its own because it has no slot.
            if (node != currentGroup)
                layout.getLayout().setProperty (isSlot (node) ? LayoutKeys::collapsed[node]
                                                              : LayoutKeys::outputCollapsed,
                                                ! state.collapsed, nullptr);
            break;

        default:
            // What remains is the card's own pills, looked up relative to its corner. A collapsed
            // card has none to offer.
            if (! state.isExpanded() || ! getCard (node).togglePillAt (point - state.bounds.getPosition()))
                return false;
    }

    bringCardToFront (node);
    return true;
}

/** The framework sends this after the second release, so it starts no drag. */
void PatchCanvasComponent::mouseDoubleClick (const juce::MouseEvent& e)
{
    const auto patch = readPatch();
    const auto point = e.getPosition();
    const auto slot = findNodeAt (patch, stack, point, isSlot);
    const auto& node = patch[slot];

    // Two quick right clicks step a dot's type twice; they must not remove its band.
    if (! e.mods.isLeftButtonDown())
        return;

    bringCardToFront (slot);

    // A locked or collapsed card is raised but opens nothing.
    if (node.isExpanded() && ! node.locked)
    {
        // The order matters: a group opens its inside, and the face of a full EQ edits bands
        // before the editor is considered. A double-click elsewhere on that EQ goes on to the
        // editor tests.
        if (node.isGroupNode())
            setCurrentGroup (slot);
        else if (node.type.is (EqMode::full) && CardGeometry::faceArea (node.bounds).contains (point))
            addOrRemoveEqBand (plugin, patch, slot, point);
        else if (node.traits().editor == ModuleEditor::none)
            sayThereIsNoEditor (node, point);
        else
            openEditorForSlot (slot);
    }

    refresh();
}

/** Rather than nothing at all, so that a double-click on a card that has no editor is not taken for a missed one. */
void PatchCanvasComponent::sayThereIsNoEditor (const NodeState& node, Point point)
{
    auto note = std::make_unique<juce::Label> (
        juce::String(), juce::String (typeNameOf (node.type)) + " has no editor: all of its controls are on its card.");
    note->setFont (juce::FontOptions (13.0f));
    note->setSize (300, 40);
    showCallOut (*this, std::move (note), { point.x, point.y, 1, 1 });
}

void PatchCanvasComponent::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // Over empty canvas the wheel goes to the base class, which passes it to the parent, so the
    // view can scroll.
    if (! handleCardWheel (e, wheel))
        Component::mouseWheelMove (e, wheel);
}

/** Gives false if no module is under the mouse. */
bool PatchCanvasComponent::handleCardWheel (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    const auto patch = readPatch();
    const auto dot = findEqCardDotAt (shown, patch, stack, e.getPosition());
    // A dot decides the slot itself, so the wheel acts on the band under the pointer rather than
    // on the card as a whole.
    const auto slot = dot ? dot->slot : findNodeAt (patch, stack, e.getPosition(), isSlot);

    if (patch[slot].isExpanded() && ! patch[slot].locked)
    {
        if (dot)
            applyEqDotWheel (params, slot, dot->band, wheel.deltaY, e.mods.isCtrlDown());
        else
            applyCardWheel (params, slot, wheel.deltaY, e.mods.isCtrlDown());

        refresh();
    }

    // A locked or collapsed module also counts, so the wheel does not scroll the view while the
    // pointer is over it.
    return slot != noNode;
}
} // namespace Thudmesh
