/*
 * Edits one stored curve table, chosen by kind and index, from presses and drags on its plot. A
 * freehand stroke writes straight into the table, whereas the points mode changes a shape of nodes
 * and bends and renders that shape into the table after each change. The table is read back from
 * the store when it is needed, but the nodes are a working copy. Presses, drags and a timer
 * therefore compare the patch's restore count first and reload the copy when the count has moved.
 * open() comes first, as it sets the kind and index that the rest relies on.
 */
#include "ui/overlays/CurveDrawOverlay.h"

#include "plugin/CurveStore.h"
#include "plugin/PatchLayout.h"
#include "plugin/WholePatch.h"

namespace Thudmesh
{

namespace
{
// Catches an undo or a load while the mouse is idle; presses and drags check for themselves.
constexpr int restoreWatchHz = 20;

// Searches in index order, so the lowest index wins where marks overlap. The points come from a
// callable because a segment's handle is computed, not stored.
template <typename PointOf>
std::optional<size_t> firstHit (const CurvePlot& plot, juce::Point<int> position, size_t count, PointOf pointOf)
{
    for (size_t i = 0; i < count; ++i)
        if (plot.isHit (pointOf (i), position))
            return i;

    return std::nullopt;
}
} // namespace

CurveDrawOverlay::CurveDrawOverlay (Uses<CurveStore, WholePatch, PatchLayout, Analysis> plugin)
    : OverlayPanel ({ .maxWidth = 700, .maxHeight = 420 }), curves (plugin.get<CurveStore>()),
      patch (plugin.get<const WholePatch>()), layout (plugin.get<PatchLayout>()), analysis (plugin.get<Analysis>())
{}

void CurveDrawOverlay::open (CurveKind newKind, int newIndex)
{
    kind = newKind;
    index = newIndex;

    loadNodes();
    // An LFO curve without nodes opens for freehand drawing. The other kinds start with points,
    // for which ensureDefaultNodes() then supplies the two ends.
    mode = kind == CurveKind::lfoCurve && shape.nodes.empty() ? Mode::draw : Mode::points;
    ensureDefaultNodes();

    takeLookOfKind();
    restoreWatch.startTimerHz (restoreWatchHz);
    show();
}

void CurveDrawOverlay::closing()
{
    restoreWatch.stopTimer();
    drag = {};
}

//==============================================================================
CurvePlot CurveDrawOverlay::getPlot() const
{
    // The sides lose 18 pixels each, then the top 36 more for the buttons and the bottom 26. A
    // panel of 700 by 420 leaves a plot of 664 by 322.
    return { getPanelBounds().reduced (18).withTrimmedTop (36).withTrimmedBottom (26) };
}

juce::Rectangle<int> CurveDrawOverlay::getLegendBounds() const
{
    if (kind != CurveKind::volShaperCurve)
        return {};

    // Between the buttons and the plot, clear of the nodes on its top edge.
    const auto plot = getPlot().bounds;
    return { plot.getX(), plot.getY() - 19, std::min (plot.getWidth(), 140), 14 };
}

juce::Rectangle<int> CurveDrawOverlay::getButtonBounds (Button button) const
{
    const auto panel = getPanelBounds();
    const auto at = [panel] (int x, int width) { return juce::Rectangle (x, panel.getY() + 9, width, 22); };

    switch (button)
    {
        case Button::reset: return at (panel.getX() + 18, 58);
        case Button::draw: return at (panel.getX() + 86, 52);
        case Button::points: return at (panel.getX() + 142, 62);
        case Button::gridX: return at (panel.getRight() - 198, 46);
        case Button::gridY: return at (panel.getRight() - 146, 46);
        case Button::snap: return at (panel.getRight() - 94, 52);
    }

    return {};
}

juce::Rectangle<int> CurveDrawOverlay::getTitleBandBounds() const
{
    // The left buttons end 204 pixels in and the right ones begin 198 from the right edge, so the
    // band keeps 18 and 10 pixels clear of them. If a button grows, these numbers must follow:
    // contentMouseDown() tests the band first, and a button under it would get no press.
    return getPanelBounds().withTrimmedLeft (222).withTrimmedRight (208).translated (0, 9).withHeight (26);
}

//==============================================================================
CurveTable CurveDrawOverlay::getCurrentCurve() const
{
    const auto stored = curves.getCurve (kind, index);
    return stored != nullptr ? *stored : infoOf (kind).baseTable;
}

const juce::Identifier& CurveDrawOverlay::getNodeKey() const
{
    return infoOf (kind).nodeKey[index];
}

void CurveDrawOverlay::loadNodes()
{
    seenRestoreCount = patch.getRestoreCount();
    // The drag holds indices into the old nodes, which may not exist after the load.
    drag = {};

    // A failed read empties the shape, so that no nodes of the curve opened before remain.
    if (! curves.getCurveNodes (getNodeKey(), shape.nodes, shape.bends))
        shape = {};

    shape.keepInRange();
}

// Nodes kept through an undo, a redo or a load would bring the old shape back with the next edit.
void CurveDrawOverlay::followRestoredState()
{
    if (seenRestoreCount == patch.getRestoreCount())
        return;

    loadNodes();
    ensureDefaultNodes();
    repaint (getPanelBounds());
}

// Makes the nodes in memory only. The stored table keeps its form until the first edit in points
// mode commits, and then takes the form of the nodes.
void CurveDrawOverlay::ensureDefaultNodes()
{
    if (mode == Mode::points && shape.nodes.empty())
        shape = CurveShape::spanning (getCurrentCurve());
}

void CurveDrawOverlay::commitNodes()
{
    curves.setCurve (kind, index, shape.toTable());
    curves.setCurveNodes (getNodeKey(), shape.nodes, shape.bends);
}

// Joins the last position to the new one, so a fast drag leaves no gaps in the table.
void CurveDrawOverlay::drawFreehandSegment (juce::Point<int> from, juce::Point<int> to)
{
    auto table = getCurrentCurve();
    getPlot().drawStroke (table, from, to);
    curves.setCurve (kind, index, table);
    drag.strokeEnd = to;
}

//==============================================================================
bool CurveDrawOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    const auto position = e.getPosition();

    if (getTitleBandBounds().contains (position))
        return false;

    followRestoredState();

    const auto button =
        std::ranges::find_if (buttons, [&] (Button b) { return getButtonBounds (b).contains (position); });

    // A button wins over the curve. A freehand press draws a segment from a point to itself, which
    // sets one table value and starts the stroke.
    if (button != buttons.end())
        pressButton (*button);
    else if (mode == Mode::points)
        pressInPointsMode (e);
    else if (getPlot().bounds.contains (position))
        drawFreehandSegment (position, position);

    // Unlike the other editors, this one stays open after a press beside its panel.
    return true;
}

void CurveDrawOverlay::pressButton (Button button)
{
    switch (button)
    {
        case Button::reset:
            curves.clearCurve (kind, index);
            // The nodes must go with the table, or the next opening would load the old shape
            // again. Draw mode keeps ensureDefaultNodes() below from making new ones at once.
            layout.removeLayoutProperty (getNodeKey());
            shape = {};
            mode = Mode::draw;
            break;

        case Button::draw: mode = Mode::draw; break;
        case Button::points: mode = Mode::points; break;
        case Button::gridX: grid.x = CurveGrid::nextDivision (grid.x); break;
        case Button::gridY: grid.y = CurveGrid::nextDivision (grid.y); break;
        case Button::snap: grid.snap = ! grid.snap; break;
    }

    ensureDefaultNodes();
}

void CurveDrawOverlay::pressInPointsMode (const juce::MouseEvent& e)
{
    const auto plot = getPlot();
    const auto position = e.getPosition();
    const auto node = firstHit (plot, position, shape.nodes.size(), [this] (size_t i) { return shape.nodes[i]; });
    // A handle is looked for only where no node was hit, so at most one of the two is set.
    const auto segment =
        node ? std::nullopt
             : firstHit (plot, position, shape.bends.size(), [this] (size_t i) { return shape.handleOf (i); });

    if (e.mods.isRightButtonDown())
    {
        if (segment)
            shape.bends[*segment] = 0.0f;

        // removeNode() refuses the two end nodes, and then nothing is stored.
        if (segment || (node && shape.removeNode (*node)))
            commitNodes();
    }
    else if (node || segment)
    {
        drag = { node, segment };
    }
    else if (plot.bounds.contains (position))
    {
        // The new node is grabbed at once, so the same press can go on to move it.
        drag = { shape.addNode (snappedPointAt (e)) };
        commitNodes();
    }
}

void CurveDrawOverlay::contentMouseDrag (const juce::MouseEvent& e)
{
    // A reload here also clears the drag, so the rest of this gesture edits nothing instead of
    // moving a node of the restored shape.
    followRestoredState();

    if (drag.strokeEnd)
        drawFreehandSegment (*drag.strokeEnd, e.getPosition());
    else if (drag.node)
        shape.moveNode (*drag.node, snappedPointAt (e));
    else if (drag.segment)
        shape.moveHandle (*drag.segment, getPlot().screenToCurve (e.getPosition()).y);

    if (drag.node || drag.segment)
        commitNodes();

    repaint (getPanelBounds());
}

void CurveDrawOverlay::contentMouseUp (const juce::MouseEvent&)
{
    drag = {};
    repaint (getPanelBounds());
}

juce::Point<float> CurveDrawOverlay::snappedPointAt (const juce::MouseEvent& e) const
{
    const auto point = getPlot().screenToCurve (e.getPosition());
    return e.mods.isAltDown() ? point : grid.snapped (point);
}

} // namespace Thudmesh
