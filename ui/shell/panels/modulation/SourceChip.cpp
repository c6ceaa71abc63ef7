/*
 * Turns a press on a chip into a drag of its modulation source or into a click. mouseDown() arms
 * chipPressed, and a long enough drag or the release disarms it, whichever comes first, so a press
 * has one outcome at most. The chip paints nothing itself: its owner does that, with
 * drawSourceGrip() for the icon.
 */
#include "ui/shell/panels/modulation/SourceChip.h"

#include "ui/common/DragDescriptions.h"
#include "ui/common/MouseGestures.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

SourceChip::SourceChip (ModSource source, const juce::String& name)
    : chipSourceId (source), defaultName (name.isEmpty() ? choiceNames<ModSource>[(size_t) source] : name)
{
    setName (defaultName);
}

bool SourceChip::setUserName (const juce::String& name)
{
    // The exchange stores the new name and hands back the old one, so the two can be compared in
    // one step.
    if (std::exchange (userName, name) == name)
        return false;

    setName (name.isEmpty() ? defaultName : name);
    return true;
}

void SourceChip::mouseDown (const juce::MouseEvent& e)
{
    chipPressed = allowsModifierKeys || ! e.mods.isAnyModifierKeyDown();
}

void SourceChip::mouseDrag (const juce::MouseEvent& e)
{
    if (! chipPressed || ! hasMovedEnoughToDrag (e))
        return;

    // Disarmed even if no container is found. The release that ends the drag then isn't taken for
    // a click, and further movement doesn't start a second drag.
    chipPressed = false;

    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        container->startDragging (DragDescriptions::forModSource ((int) chipSourceId), this,
                                  juce::ScaledImage (createDragImage()));
}

void SourceChip::mouseUp (const juce::MouseEvent&)
{
    if (std::exchange (chipPressed, false))
        juce::NullCheckedInvocation::invoke (chipReleaseAction);
}

juce::Image SourceChip::createDragImage() const
{
    // Allows 6 px per character plus 16, but at least 34: "X" would give 22 and gets 34, a name of
    // ten letters gets 76. The image starts out cleared, so it stays transparent outside the
    // rounded corners.
    juce::Image image (juce::Image::ARGB, std::max (34, 6 * getName().length() + 16), 18, true);
    juce::Graphics g (image);

    fillRounded (g, image.getBounds().toFloat(), 4.0f, ThemeColours::modPink.withAlpha (0.25f));
    drawText (g, getName(), image.getBounds(), white (0.85f), boldFont (9.5f));
    return image;
}

void drawSourceGrip (juce::Graphics& g, juce::Point<int> topLeft, juce::Colour colour)
{
    constexpr auto size = 12.0f, barLength = 0.34f * size, barThickness = 0.17f * size;

    const auto icon = juce::Rectangle (size, size).withPosition (topLeft.toFloat());
    const auto inner = icon.reduced (0.12f * size);

    fillRounded (g, icon, 3.0f, colour.withAlpha (0.16f));
    outlineRounded (g, icon.reduced (0.5f), 3.0f, colour.withAlpha (0.6f));
    fillDisc (g, icon.getCentre(), 0.32f * size, colour);

    using Corner = juce::Justification;

    for (const Corner corner : { Corner::topLeft, Corner::topRight, Corner::bottomLeft, Corner::bottomRight })
    {
        // A flat and an upright bar, about 4 by 2 px, meet in the corner and form an L.
        g.fillRect (corner.appliedToRectangle (juce::Rectangle (barLength, barThickness), inner));
        g.fillRect (corner.appliedToRectangle (juce::Rectangle (barThickness, barLength), inner));
    }
}

} // namespace Thudmesh
