/*
 * Follows a drag from its start to its release, and keeps the hover marks up to date between
 * drags. The press picks a DragMode and fills in drag and marks; mouseDrag() acts on that mode,
 * and mouseUp() finishes a move or a cable before endDrag() resets the state. A moved node is
 * written without undo while it travels, then put back and written once more as a single undo
 * step. A cable's amount instead opens its transaction at the press.
 */
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "ui/canvas/EqCardDots.h"
#include "ui/canvas/PatchCanvasComponent.h"

namespace Thudmesh
{
namespace
{
// The travel for the whole range of a cable's amount, in pixels.
constexpr float amountTravel = 150.0f, fineAmountTravel = 600.0f;

// A void value means the property was absent, so it is removed again rather than stored as void.
// Neither branch makes an undo step.
void putBack (juce::ValueTree& layout, const juce::Identifier& key, const juce::var& value)
{
    if (value.isVoid())
        layout.removeProperty (key, nullptr);
    else
        layout.setProperty (key, value, nullptr);
}

// Nodes outside the slots have no title in the layout, so the two fixed ends are named here.
juce::String titleOf (const PatchLayout& layout, int node)
{
    if (isSlot (node))
        return layout.getModuleTitle (node);

    return node == inputNode ? "Audio in" : "Output";
}
} // namespace

void PatchCanvasComponent::startPan (const juce::MouseEvent& e)
{
    // Measured in the viewport: the canvas itself moves with the pointer.
    if (auto* viewport = findParentViewport())
        drag = { .mode = DragMode::panView,
                 .press = e.getEventRelativeTo (viewport).getPosition(),
                 .startPosition = viewport->getViewPosition() };
}

void PatchCanvasComponent::startAmountDrag (const PatchSnapshot& patch, int cable, Point point)
{
    drag = { .mode = DragMode::cableAmount, .press = point, .startAmount = patch.cables[(size_t) cable].amount };
    marks.dragCable = cable;
    // Opened once at the press rather than in dragAmount(), which runs for each mouse move.
    history.beginTransaction ("Set cable amount");
}

// Besides the position on screen, this keeps the raw stored values, which are void for a node that
// has no stored position. takeBackMove() needs them to restore exactly that state.
void PatchCanvasComponent::startMove (const PatchSnapshot& patch, int node, Point point)
{
    const auto keys = getNodePositionKeys (node);

    drag = { .mode = DragMode::moveNode,
             .press = point,
             .node = node,
             .startPosition = patch[node].bounds.getPosition(),
             .storedX = layout.getLayout()[keys.x],
             .storedY = layout.getLayout()[keys.y] };
}

void PatchCanvasComponent::mouseDrag (const juce::MouseEvent& e)
{
    // The patch can change while the button is held, so this comes before the indices in drag and
    // marks are used.
    dropStaleViewState (readPatch());

    switch (drag.mode)
    {
        // Needs marks.pendingCable to be set; pressWiring() sets it together with this mode.
        case DragMode::cableFromPin: marks.pendingCable->to = e.getPosition(); break;
        case DragMode::cableAmount: dragAmount (e); break;
        case DragMode::eqCardDot: moveEqCardDot (shown, readPatch(), marks.dragEqDot, e.getPosition()); break;
        case DragMode::moveNode: dragNode (e.getPosition()); break;
        case DragMode::panView: dragView (e); break;
        case DragMode::none: break;
    }

    refresh();
}

// Moving up raises the amount. 30 pixels add 30 / 150, or a fifth, of maxCableAmount, and with
// Shift 30 / 600, or a twentieth. The distance is counted from the press, so pressing Shift
// halfway rescales the whole travel and not just the rest.
void PatchCanvasComponent::dragAmount (const juce::MouseEvent& e)
{
    const auto travel = e.mods.isShiftDown() ? fineAmountTravel : amountTravel;
    operations.setCableAmount (marks.dragCable,
                               drag.startAmount + (float) (drag.press.y - e.y) / travel * maxCableAmount);
}

void PatchCanvasComponent::dragNode (Point point)
{
    const auto patch = readPatch();
    const auto& node = patch[drag.node];
    const auto keys = getNodePositionKeys (drag.node);
    // Keeps the grabbed spot under the pointer: a card at (100, 80) pressed at (110, 85) goes to
    // (140, 90) when the pointer is at (150, 95).
    const auto wanted = drag.startPosition + point - drag.press;

    // A module is kept on the canvas at its full height, so that it can always be expanded.
    const auto corner = isSlot (drag.node)
                            ? CardGeometry::limitPosition (wanted)
                            : CardGeometry::limitPosition (wanted, node.bounds.getWidth(), node.bounds.getHeight());

    layout.getLayout().setProperty (keys.x, (double) corner.x, nullptr);
    layout.getLayout().setProperty (keys.y, (double) corner.y, nullptr);
    // Remembers the limited corner, not the wanted one, so that takeBackMove() can recognise its
    // own write.
    drag.movedTo = corner;

    // Worked out anew at each move, so the mark goes out once the pointer leaves the cable. A
    // module that already has cables is not offered for insertion.
    marks.insertCable =
        node.isOrdinaryModule() && ! patch.hasCables (drag.node) ? findCableNear (patch, point) : noCable;
}

void PatchCanvasComponent::dragView (const juce::MouseEvent& e)
{
    // Dragging up by 50 pixels scrolls down by 50, so the canvas follows the pointer.
    if (auto* viewport = findParentViewport())
        viewport->setViewPosition (drag.startPosition + drag.press - e.getEventRelativeTo (viewport).getPosition());
}

void PatchCanvasComponent::mouseUp (const juce::MouseEvent& e)
{
    dropStaleViewState (readPatch());

    if (drag.mode == DragMode::moveNode)
        finishMove();
    else if (drag.mode == DragMode::cableFromPin)
        finishCable (e.getPosition());

    endDrag();
    refresh();
}

/** Nothing could undo what the drag wrote. A position that an undo or a load has written since is left alone. */
void PatchCanvasComponent::takeBackMove()
{
    // Emptying movedTo makes a second call do nothing. endDrag() relies on this after finishMove()
    // has already taken the move back.
    const auto movedTo = std::exchange (drag.movedTo, std::nullopt);

    if (! movedTo || movedTo != readNodePosition (layout.getLayout(), drag.node))
        return;

    const auto keys = getNodePositionKeys (drag.node);
    putBack (layout.getLayout(), keys.x, drag.storedX);
    putBack (layout.getLayout(), keys.y, drag.storedY);
}

/** Going back and then all the way at once makes the drag one undo step. */
void PatchCanvasComponent::finishMove()
{
    const auto keys = getNodePositionKeys (drag.node);
    // Read before takeBackMove(), which clears movedTo. Without a move, the start position stands
    // in and no transaction is opened.
    const auto corner = drag.movedTo.value_or (drag.startPosition);
    takeBackMove();

    if (corner != drag.startPosition)
    {
        history.beginTransaction ("Move " + titleOf (layout, drag.node));
        layout.setLayoutProperty (keys.x, (double) corner.x);
        layout.setLayoutProperty (keys.y, (double) corner.y);
    }

    // Comes after the position is written, and uses the cable marked by the last dragNode().
    if (marks.insertCable != noCable)
        edits().insertModule (drag.node, marks.insertCable);
}

void PatchCanvasComponent::finishCable (Point point)
{
    const auto from = marks.pendingCable->from;
    // The input takes no cables, so the search passes over it. A release over no other node adds
    // nothing.
    const auto target = findNodeAt (readPatch(), stack, point, [] (int node) { return node != inputNode; });

    if (target == noNode)
        return;

    history.beginTransaction ("Add cable");
    // A new cable starts with an amount of 0.
    operations.addCable (from.node, target, 0.0f, from.port);
}

void PatchCanvasComponent::endDrag()
{
    // Has to come before the reset, because it reads the node and the stored values from drag.
    takeBackMove();
    drag = {};
    marks.dragCable = marks.insertCable = noCable;
    marks.dragEqDot = {};
    marks.pendingCable.reset();
}

void PatchCanvasComponent::mouseMove (const juce::MouseEvent& e)
{
    pointerPosition = e.getPosition();

    const auto patch = readPatch();
    const auto pin = findOutputPinAt (patch, stack, pointerPosition);
    // An output pin wins over a cable handle at the same point, the same order as in
    // pressWiring().
    setHover (pin, pin.node == noNode ? findCableHandleAt (patch, pointerPosition) : noCable);
}

void PatchCanvasComponent::mouseExit (const juce::MouseEvent&)
{
    setHover ({}, noCable);
}

void PatchCanvasComponent::setHover (OutputPin pin, int cable)
{
    // Stops a redraw for each mouse move that changes nothing.
    if (pin == marks.hoveredPin && cable == marks.hoveredCable)
        return;

    dropStaleViewState (readPatch());
    marks.hoveredPin = pin;
    marks.hoveredCable = cable;
    refresh();
}
} // namespace Thudmesh
