/*
 * Paints cables, output pins and input handles so that they seem to lie among the stacked cards,
 * although they are drawn over them. The constructor copies the patch and the stack and gathers
 * the visible cables and pins once, so a paint computes no graph or input points. Each item is
 * then drawn through `drawAtLevelOf`, which cuts the cards above its own out of the clip.
 * CanvasMarks brings what changes between paints, such as the hovered or dragged cable.
 */
#include "ui/canvas/CablePainter.h"

#include "ui/common/KnobHelpers.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{
namespace
{
constexpr float pinRadius = 6.0f;

// How far the drawing reaches from a curve and from a pin's centre, glow and badge included.
constexpr int cableMargin = 6, pinMargin = 24;

juce::Rectangle<int> areaOfPin (juce::Point<int> centre)
{
    return juce::Rectangle (centre, centre).expanded (pinMargin);
}

/** True of a cable that reads "0%". */
bool isClosed (const Connection& cable)
{
    // The badge rounds with `roundToInt`, which takes 0.5 to the even 0, so the bound itself still
    // counts as closed.
    return cable.amount <= 0.5f;
}

juce::Path makeDashes (const juce::Path& path)
{
    constexpr std::array onAndOff { 5.0f, 4.0f };

    juce::Path dashes;
    // The result is the outline of the dashes, 5 pixels on and 4 off, so it has to be filled and
    // not stroked.
    juce::PathStrokeType (2.0f).createDashedStroke (dashes, path, onAndOff.data(), (int) onAndOff.size());
    return dashes;
}

void drawPinGlow (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour, bool hovered)
{
    // The faint discs lie on top of one another, so the glow grows denser towards the pin.
    if (hovered)
        for (const auto reach : { 10.4f, 7.8f, 5.2f, 2.6f })
            fillDisc (g, centre, 2 * (pinRadius + reach), white (0.1f));

    for (const auto reach : { 6.6f, 4.4f, 2.2f })
        fillDisc (g, centre, 2 * (pinRadius + reach), colour.withAlpha (0.05f));
}

void drawOutputPin (juce::Graphics& g, juce::Point<float> centre, juce::Colour colour, bool hovered)
{
    drawPinGlow (g, centre, colour, hovered);

    juce::Path diamond;
    // Four corners, the first at the top, make the square stand on its point.
    diamond.addPolygon (centre, 4, pinRadius + 1);

    g.setColour (colour);
    g.fillPath (diamond);
    g.setColour (black (0.4f));
    g.strokePath (diamond, juce::PathStrokeType (1.0f));
}

void drawCableInputHandle (juce::Graphics& g, juce::Point<int> point, const Connection& cable, bool dragging,
                           bool hovered)
{
    const auto colour = isClosed (cable) ? ThemeColours::alertRed : ThemeColours::accentGreen;
    const auto valueColour = dragging ? white() : colour;
    const auto centre = point.toFloat();
    const auto circle = juce::Rectangle (centre, centre).expanded (pinRadius);
    // The pie fills clockwise from the top: half of `maxCableAmount` gives half a disc. The limit
    // keeps an amount outside the range from winding past the full circle.
    const auto share = juce::jlimit (0.0f, 1.0f, cable.amount / maxCableAmount);

    drawPinGlow (g, centre, colour, hovered);
    fillDisc (g, centre, 2 * pinRadius, colour.withAlpha (0.22f));

    juce::Path pie;
    pie.addPieSegment (circle, 0.0f, share * juce::MathConstants<float>::twoPi, 0.0f);
    g.setColour (valueColour);
    g.fillPath (pie);

    g.setColour (colour);
    g.drawEllipse (circle, 1.2f);

    if (dragging || hovered)
    {
        g.setFont (boldFont (9.5f));
        drawValueBadge (g, { point.x - 18, point.y - 23, 36, 14 }, juce::String (juce::roundToInt (cable.amount)) + "%",
                        valueColour);
    }
}
} // namespace

CablePainter::CablePainter (const PatchSnapshot& patchToShow, const CardStack& stackToShow)
    : patch (patchToShow), stack (stackToShow)
{
    // From here on the members are used, not the parameters. Input points are computed for hidden
    // cables too, so `i` fits both lists; it is stored because marks name a cable by its place in
    // the patch, not in `cables`.
    const auto inputPoints = computeCableInputPoints (patch);
    const NodeGraph graph (patch.cables);

    for (size_t i = 0; i < inputPoints.size(); ++i)
        if (const auto& cable = patch.cables[i]; patch.isCableShown (cable))
            cables.push_back ({ (int) i, cable, patch.getOutputPinPosition (cable.src, cable.port), inputPoints[i],
                                graph.isFeedback (cable) });

    for (const auto node : stack.fromTop())
    {
        const auto own = outputPinsOf (patch, node);
        // Walking from the top and inserting in front turns the order round: the lowest card's
        // pins end up first, and a card's own pins keep theirs.
        pins.insert (pins.begin(), own.begin(), own.end());
    }
}

template <typename Draw>
void CablePainter::drawAtLevelOf (juce::Graphics& g, int node, juce::Rectangle<int> area, Draw draw) const
{
    // This test comes before the cards are looked through, so an item outside the clip costs next
    // to nothing.
    if (! g.clipRegionIntersects (area))
        return;

    // Restores the clip afterwards; without it, the cards cut out for one item would stay cut out
    // for the next.
    const juce::Graphics::ScopedSaveState state (g);
    excludeNodesAbove (g, node, area);
    draw();
}

void CablePainter::excludeNodesAbove (juce::Graphics& g, int node, juce::Rectangle<int> area) const
{
    // Cards that miss the area cannot hide the item, and leaving them out keeps the clip simple.
    for (const auto other : stack.above (node))
        if (patch[other].visible && patch[other].bounds.intersects (area))
            g.excludeClipRegion (patch[other].bounds);
}

juce::Colour CablePainter::portColour (OutputPin pin) const
{
    const std::array bandColours { ThemeColours::bandLow, ThemeColours::bandMid, ThemeColours::bandHigh };
    // Band ports count from 1 and the colours from 0, so port 3 takes the last of the three.
    return patch.isBandPort (pin.node, pin.port) ? bandColours[(size_t) pin.port - 1] : ThemeColours::accentGreen;
}

void CablePainter::paintCable (juce::Graphics& g, const ShownCable& shown, bool highlighted) const
{
    const auto path = makeCablePath (shown.from, shown.to);

    if (highlighted)
    {
        g.setColour (white (0.06f));

        // Strokes of falling width lie on top of one another and brighten towards the cable. The
        // widest reaches 4.3 pixels to each side, within `cableMargin`.
        for (const auto width : { 8.6f, 6.4f, 4.2f })
            g.strokePath (path, juce::PathStrokeType (width));
    }

    const auto colour =
        isClosed (shown.cable) ? ThemeColours::alertRed : portColour ({ shown.cable.src, shown.cable.port });
    g.setColour (colour.withAlpha (0.85f));

    if (shown.isFeedback)
        g.fillPath (makeDashes (path));
    else
        g.strokePath (path, juce::PathStrokeType (1.8f));
}

void CablePainter::paintCables (juce::Graphics& g, const CanvasMarks& marks) const
{
    for (const auto& shown : cables)
    {
        const auto highlighted = shown.index == marks.hoveredCable || shown.index == marks.insertCable
                                 || OutputPin { shown.cable.src, shown.cable.port } == marks.hoveredPin;

        // A cable belongs to the higher of its two cards, so neither end is hidden by the other
        // card. The rectangle between the ends holds the whole curve, because both control points
        // lie on its edges.
        drawAtLevelOf (g, stack.higherOf (patch.cardOf (shown.cable.src), shown.cable.dest),
                       juce::Rectangle (shown.from, shown.to).expanded (cableMargin),
                       [&] { paintCable (g, shown, highlighted); });
    }

    // The cable being pulled is drawn last and without a level, so no card hides it.
    if (const auto& pending = marks.pendingCable)
    {
        g.setColour (ThemeColours::blue);
        g.strokePath (makeCablePath (patch.getOutputPinPosition (pending->from.node, pending->from.port), pending->to),
                      juce::PathStrokeType (2.0f));
    }
}

void CablePainter::paintPins (juce::Graphics& g, const CanvasMarks& marks) const
{
    for (const auto& pin : pins)
    {
        const auto centre = patch.getOutputPinPosition (pin.node, pin.port);

        drawAtLevelOf (g, patch.cardOf (pin.node), areaOfPin (centre),
                       [&] { drawOutputPin (g, centre.toFloat(), portColour (pin), pin == marks.hoveredPin); });
    }

    // Handles come after the output pins, so a handle stays on top where the two overlap.
    for (const auto& shown : cables)
    {
        const auto dragging = shown.index == marks.dragCable, hovered = shown.index == marks.hoveredCable;

        drawAtLevelOf (g, shown.cable.dest, areaOfPin (shown.to),
                       [&] { drawCableInputHandle (g, shown.to, shown.cable, dragging, hovered); });
    }
}
} // namespace Thudmesh
