/*
 * Shows two pad parameters as a point in a square and as two value badges, and turns mouse
 * gestures into changes of them. refresh() copies the values into shownValues and the axis names
 * from the layout into the chips, and painting works from those copies. mouseDown() decides
 * whether a gesture moves the pad or one value, and mouseDrag() keeps to that until the next
 * press. The chips take their own presses and call back for a rename.
 */
#include "ui/shell/panels/modulation/XYPadSection.h"

#include "model/LayoutKeys.h"
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "ui/common/Dialogs.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/ThudmeshLookAndFeel.h"

namespace Thudmesh
{

namespace
{
constexpr std::array axisParams { Global::padX, Global::padY };
constexpr std::array axisEntryLabels { "X-Y Pad: X", "X-Y Pad: Y" };

// The square reaches 60 px from its centre to an edge, which makes 60 / 0.6 = 100 there.
constexpr auto pixelsPerPercent = 0.6f;
constexpr auto fineDragFactor = 0.25f;
constexpr int lineHeight = 16;

/** The pad counts upwards, the screen downwards. */
std::array<float, numPadAxes> alongAxes (juce::Point<int> offset)
{
    return { (float) offset.x, (float) -offset.y };
}
} // namespace

XYPadSection::XYPadSection (Uses<const ShownParameters, PatchLayout, UndoHistory> plugin)
    : PanelSection ("X-Y PAD", ThemeColours::accentMagenta, 144),
      params (plugin.get<const ShownParameters>().getLiveParameters()), layout (plugin.get<PatchLayout>()),
      history (plugin.get<UndoHistory>())
{
    for (size_t axis = 0; axis < chips.size(); ++axis)
    {
        // The square ends at y 152, so the two lines start at 158 and 174.
        chips[axis].setBounds (inset, square().getBottom() + 6 + lineHeight * (int) axis, 74, lineHeight);
        chips[axis].chipReleaseAction = [this, axis] { showRenameAxisDialog (axis); };
        addAndMakeVisible (chips[axis]);
    }
}

juce::Rectangle<int> XYPadSection::valueArea (size_t axis) const
{
    // The rest of the chip's line, up to the right edge of the square: the chip spans x 12 to 86,
    // the value 86 to 132.
    return chips[axis].getBounds().withRight (square().getRight()).withLeft (chips[axis].getRight());
}

void XYPadSection::refresh()
{
    for (size_t axis = 0; axis < chips.size(); ++axis)
    {
        updateShown (*this, shownValues[axis], params.get (axisParams[axis]));

        // setUserName() returns false for an unchanged name, so a regular refresh causes no
        // needless repaint here.
        if (chips[axis].setUserName (layout.getLayout()[LayoutKeys::padAxisName[(int) axis]]))
            repaint();
    }
}

void XYPadSection::mouseDown (const juce::MouseEvent& e)
{
    // Both are cleared before the early return, so that a press with a modifier key leaves nothing
    // for mouseDrag() to carry on with.
    padDragging = false;
    padValueAxis.reset();

    if (e.mods.isAnyModifierKeyDown())
        return;

    for (size_t axis = 0; axis < chips.size(); ++axis)
        if (valueArea (axis).contains (e.getPosition()))
            pressValue (axis, e.getNumberOfClicks());

    padDragging = square().contains (e.getPosition());

    // It moves both axes, so the step is named after neither.
    if (padDragging)
    {
        // Begun once per press and before the first change. setPadFromPoint() runs for the drag
        // events too, so it can't be the one to begin a transaction.
        history.beginTransaction ("Move X-Y pad");
        setPadFromPoint (e.getPosition());
    }
}

void XYPadSection::pressValue (size_t axis, int numClicks)
{
    // The second click of a double click opens the dialog and leaves padValueAxis empty, as
    // mouseDown() has reset it. Moving the mouse then drags nothing.
    if (numClicks > 1)
    {
        showValueEntryDialog (*this, params, axisParams[axis], axisEntryLabels[axis]);
        return;
    }

    padValueAxis = axis;
    // The drag adds its whole offset to this value rather than small steps to the current one, so
    // rounding can't build up along the way.
    padValueAtPress = params.get (axisParams[axis]);
}

void XYPadSection::mouseDrag (const juce::MouseEvent& e)
{
    if (padDragging)
    {
        setPadFromPoint (e.getPosition());
    }
    else if (padValueAxis)
    {
        // One pixel is one unit here, unlike in the square: 20 px to the right, or upwards for the
        // second axis, adds 20, or 5 with Shift held.
        const auto distance = alongAxes (e.getOffsetFromDragStart())[*padValueAxis];

        params.set (axisParams[*padValueAxis],
                    padValueAtPress + distance * (e.mods.isShiftDown() ? fineDragFactor : 1.0f));
        refresh();
    }
}

void XYPadSection::setPadFromPoint (juce::Point<int> point)
{
    // The centre is at (72, 92). A press at (102, 62) lies 30 px to the right and 30 px above,
    // which sets both axes to 30 / 0.6 = 50.
    const auto offset = alongAxes (point - square().getCentre());

    for (size_t axis = 0; axis < offset.size(); ++axis)
        params.set (axisParams[axis], offset[axis] / pixelsPerPercent);

    refresh();
}

void XYPadSection::showRenameAxisDialog (size_t axis)
{
    askForName (*this, "Rename axis", chips[axis].getUserName(),
                [this, axis] (const juce::String& name)
                {
                    // The name takes the way through the layout: refresh() reads it back from
                    // there and hands it to the chip. Naming the chip directly would last only
                    // until the next refresh.
                    history.beginTransaction ("Rename X-Y axis");
                    layout.setPadAxisName ((int) axis, name);
                    refresh();
                });
}

void XYPadSection::paintContent (juce::Graphics& g)
{
    paintXYPad (g);

    for (size_t axis = 0; axis < chips.size(); ++axis)
        paintAxis (g, axis);
}

void XYPadSection::paintXYPad (juce::Graphics& g) const
{
    const auto area = square().toFloat();
    // The inverse of setPadFromPoint(): values of 50 and 50 land 30 px to the right of the centre
    // and 30 px above it. A change to the scale or to the sign of an axis has to be made in both.
    const auto point = area.getCentre() + juce::Point (shownValues[0], -shownValues[1]) * pixelsPerPercent;

    const auto drawCross = [&] (juce::Point<float> through, juce::Colour lineColour)
    {
        g.setColour (lineColour);
        g.drawLine (through.x, area.getY(), through.x, area.getBottom());
        g.drawLine (area.getX(), through.y, area.getRight(), through.y);
    };

    fillRounded (g, area, 6.0f, black (0.35f));
    outlineRounded (g, area, 6.0f, colour.withAlpha (0.45f), 1.2f);

    // The faint line at one half is covered by the brighter centre cross that follows.
    for (const auto quarter : { 0.25f, 0.5f, 0.75f })
        drawCross (area.getRelativePoint (quarter, quarter), white (0.06f));

    drawCross (area.getCentre(), white (0.14f));
    drawCross (point, colour.withAlpha (0.25f));

    fillDisc (g, point, 22.0f, colour.withAlpha (0.22f));
    fillDisc (g, point, 11.0f, colour);
    g.setColour (white (0.5f));
    g.drawEllipse (juce::Rectangle (11.0f, 11.0f).withCentre (point), 1.0f);
}

void XYPadSection::paintAxis (juce::Graphics& g, size_t axis) const
{
    const auto& chip = chips[axis];

    // The chip is a child without a paint method of its own, so its icon and name are drawn here,
    // within its bounds.
    drawSourceGrip (g, chip.getPosition().translated (0, 2), colour);
    drawText (g, chip.getName(), chip.getBounds().withTrimmedLeft (15), ThemeColours::textDim, boldFont (9.0f),
              juce::Justification::centredLeft);

    g.setFont (boldFont (9.5f));
    drawValueBadge (g, valueArea (axis).reduced (3, 1), signedPercentText (shownValues[axis]), colour);
}

} // namespace Thudmesh
