/*
 * Cuts rectangles out of rectangles: a knob's cell into caption, control and badge, and a larger
 * area into grid cells and sections. Nothing is stored here, but the two functions that take a
 * section also shrink the caller's area, so the order of their calls decides the layout.
 */
#include "ui/overlays/KnobCell.h"

namespace Thudmesh
{

namespace
{
// With the default style an 80 x 100 cell leaves 80 - 12 - 4 = 64 by 100 - 4 - 17 - 18 = 61
// pixels.
juce::Rectangle<int> controlArea (const KnobCellStyle& style, juce::Rectangle<int> cell)
{
    return style.belowCaption (cell).withTrimmedBottom (style.badgeHeight).reduced (style.controlInsetX, 0);
}
} // namespace

juce::Rectangle<int> KnobCellStyle::captionArea (juce::Rectangle<int> cell) const
{
    return cell.reduced (insetX, insetY).removeFromTop (captionHeight);
}

juce::Rectangle<int> KnobCellStyle::belowCaption (juce::Rectangle<int> cell) const
{
    return cell.reduced (insetX, insetY).withTrimmedTop (captionHeight);
}

juce::Rectangle<int> KnobCellStyle::badgeArea (juce::Rectangle<int> cell) const
{
    return belowCaption (cell).removeFromBottom (badgeHeight);
}

juce::Rectangle<int> KnobCellStyle::knobArea (juce::Rectangle<int> cell) const
{
    const auto area = controlArea (*this, cell);

    if (! maxKnobSize)
        return area;

    // The minimum wins over the space available, so in a tiny cell the square reaches past its
    // area. It must not exceed the maximum, as std::clamp requires.
    const int side = std::clamp (std::min (area.getWidth(), area.getHeight()), minControlSize, *maxKnobSize);
    return area.withSizeKeepingCentre (side, side);
}

juce::Rectangle<int> KnobCellStyle::pillArea (juce::Rectangle<int> cell) const
{
    const auto area = controlArea (*this, cell);

    return area.withSizeKeepingCentre (std::min (area.getWidth(), maxPillWidth),
                                       std::clamp (area.getHeight(), minControlSize, maxPillHeight));
}

juce::Rectangle<int> gridCell (juce::Rectangle<int> area, int index, int columns, int lines)
{
    const int width = area.getWidth() / columns;
    const int height = area.getHeight() / lines;

    return { area.getX() + index % columns * width, area.getY() + index / columns * height, width, height };
}

juce::Rectangle<int> sectionInterior (juce::Rectangle<int> box)
{
    return box.reduced (10).withTrimmedTop (22);
}

int shareOf (int length, float share)
{
    return std::max (0, (int) ((float) length * share));
}

juce::Rectangle<int> takeSectionFromTop (juce::Rectangle<int>& area, int height)
{
    const auto section = area.withHeight (height);
    area = area.withTrimmedTop (height + sectionGap);
    return section;
}

juce::Rectangle<int> takeSectionFromLeft (juce::Rectangle<int>& area, int width)
{
    const auto section = area.withWidth (width);
    area = area.withTrimmedLeft (width + sectionGap);
    return section;
}

} // namespace Thudmesh
