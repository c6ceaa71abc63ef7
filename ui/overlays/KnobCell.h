#pragma once

#include <juce_graphics/juce_graphics.h>

#include <limits>
#include <optional>

namespace Thudmesh
{

/** How an editor divides the cell of a knob into caption, control and value badge. Sizes are in pixels. */
struct KnobCellStyle
{
    juce::Rectangle<int> captionArea (juce::Rectangle<int> cell) const;
    juce::Rectangle<int> belowCaption (juce::Rectangle<int> cell) const;
    juce::Rectangle<int> badgeArea (juce::Rectangle<int> cell) const;
    juce::Rectangle<int> knobArea (juce::Rectangle<int> cell) const;
    juce::Rectangle<int> pillArea (juce::Rectangle<int> cell) const;

    int insetX = 6;
    int insetY = 2;
    int captionHeight = 17;
    int badgeHeight = 18;
    int controlInsetX = 2; // on top of insetX
    float captionFontHeight = 10.5f;
    float badgeFontHeight = 10.5f;
    int maxPillWidth = std::numeric_limits<int>::max();
    int maxPillHeight = 24;
    int minControlSize = 0;
    std::optional<int> maxKnobSize {}; // makes the knobs square
};

/** A cell of an even grid, counted along the lines. Pixels left over stay unused. */
juce::Rectangle<int> gridCell (juce::Rectangle<int> area, int index, int columns, int lines = 1);

/** The part of a section box that holds its cells. */
juce::Rectangle<int> sectionInterior (juce::Rectangle<int> box);

/** A share of a length in whole pixels, rounded down and never negative. */
int shareOf (int length, float share);

inline constexpr int sectionGap = 10;

/** Takes a section off the top, or the left, of an area, and the gap after it. */
juce::Rectangle<int> takeSectionFromTop (juce::Rectangle<int>& area, int height);
juce::Rectangle<int> takeSectionFromLeft (juce::Rectangle<int>& area, int width);

} // namespace Thudmesh
