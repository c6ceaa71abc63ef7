/*
 * Divides the window into rectangles for the header and the body. The scale is chosen first, and
 * the content is the window divided by it, so everything after that is in content units. The
 * header is laid out from left to right with a running start, while the body is cut piece by piece
 * from the edges of what is left, so the order of the cuts decides which panel owns a corner.
 * makeRoomForUpdateButton is a separate step on a finished layout.
 */
#include "ui/shell/EditorLayout.h"

namespace Thudmesh
{

namespace
{
constexpr float smallestScale = 0.05f;

constexpr int fallbackMarkWidth = 190;
constexpr int controlTop = 26, controlHeight = 28;
constexpr int sectionGap = 16;

constexpr int paletteWidth = 162, outputWidth = 204, modulationHeight = 224;
constexpr int sideToggleWidth = 22, sideToggleHeight = 40;
constexpr int bottomToggleWidth = 28, bottomToggleHeight = 16;
constexpr int scopeHeight = 175, groupTabsHeight = 30;

// A window of 1280 x 740 at scale 1 is too low, so it gets min (1.0, 740 / 925) = 0.8 and a
// content of 1600 x 925. The lower bound keeps the constructor from dividing by 0 when the window
// is empty.
float scaleThatFits (juce::Rectangle<int> window, float uiScale)
{
    const auto size = window.toFloat();

    // Compared in whole pixels, so that a window of the rounded design size keeps its scale: 0.85
    // * 925 is 786.25, and a height of 786 still counts as enough.
    if (window.getWidth() >= juce::roundToInt (uiScale * designWidth)
        && window.getHeight() >= juce::roundToInt (uiScale * designHeight))
        return uiScale;

    return std::max (smallestScale, std::min (size.getWidth() / designWidth, size.getHeight() / designHeight));
}

juce::Rectangle<int> headerControl (int x, int width)
{
    return { x, controlTop, width, controlHeight };
}
} // namespace

EditorLayout::EditorLayout (Area window, float uiScale, CollapsedPanels collapsed, Area logoSize)
    : scale (scaleThatFits (window, uiScale)), content (juce::roundToInt ((float) window.getWidth() / scale),
                                                        juce::roundToInt ((float) window.getHeight() / scale))
{
    layOutHeader (logoSize);
    layOutBody (collapsed);
}

void EditorLayout::layOutHeader (Area logoSize)
{
    logo = logoSize.withPosition (11, (headerHeight - logoSize.getHeight()) / 2);

    int start = (logoSize.isEmpty() ? fallbackMarkWidth : logoSize.getWidth()) + 35;
    size_t numSections = 0;

    // Closes a section at the right edge of its last control and moves start to the next one, so
    // it has to follow the placing of that control. Without a logo, the presets run from 225 to
    // 713 and the history starts at 729. headerSections has room for four calls.
    const auto addHeaderLabel = [&] (const char* label, Area lastControl)
    {
        const auto end = lastControl.getRight();
        headerSections[numSections++] = { Area (start, controlTop, end - start, controlHeight).expanded (8, 5), label };
        start = end + sectionGap;
    };

    presetControls = headerControl (start, 488);
    addHeaderLabel ("PRESET", presetControls);

    undoButton = headerControl (start, 46);
    redoButton = headerControl (start + 48, 46);
    addHeaderLabel ("HISTORY", redoButton);

    hidePanelsButton = headerControl (start, 84);
    fitButton = headerControl (start + 90, 98);
    zoomBox = headerControl (start + 194, 76);
    addHeaderLabel ("VIEW", zoomBox);

    moduleCountArea = headerControl (start, 86);
    addHeaderLabel ("PATCH", moduleCountArea);

    // In a narrow content the anchor stops 24 units after the last section, and the update button
    // then lies over the module count. Without a logo this happens at a width of 1280, where start
    // + 24 is 1251 and the other term 1112.
    const auto anchor = std::max (start + 24, content.getWidth() - 168);
    helpButton = headerControl (anchor - 34, 28);
    updateButton = headerControl (anchor - 136, 96);
}

void EditorLayout::makeRoomForUpdateButton()
{
    constexpr int labelWidth = 50;

    // The moved count ends at 22, above the controls' top at 26, so a second call finds no overlap
    // and changes nothing.
    if (updateButton.intersects (moduleCountArea))
        moduleCountArea = moduleCountArea.translated (labelWidth, 0)
                              .withY (headerLabelTop)
                              .withHeight (headerLabelHeight)
                              .expanded (0, 2);
}

void EditorLayout::layOutBody (CollapsedPanels collapsed)
{
    auto rest = content.withTrimmedTop (headerHeight);

    if (! collapsed.modulation)
        modulation = rest.removeFromBottom (modulationHeight);

    // The toggle's strip is cut off whether or not the panel is there, so a collapsed panel can be
    // opened again. The side toggles work the same way.
    modulationToggle =
        rest.removeFromBottom (bottomToggleHeight).withSizeKeepingCentre (bottomToggleWidth, bottomToggleHeight);

    if (! collapsed.palette)
        palette = rest.removeFromLeft (paletteWidth);

    paletteToggle = rest.removeFromLeft (sideToggleWidth).withSizeKeepingCentre (sideToggleWidth, sideToggleHeight);

    if (! collapsed.output)
        output = rest.removeFromRight (outputWidth);

    outputToggle = rest.removeFromRight (sideToggleWidth).withSizeKeepingCentre (sideToggleWidth, sideToggleHeight);

    scope = rest.removeFromTop (scopeHeight);
    groupTabs = rest.removeFromTop (groupTabsHeight);
    canvas = rest;

    // The modulation panel stays in reach, so that its sources can be dragged onto an overlay's knobs.
    overlays = content;

    // Takes off the same two heights as the cuts above, so an overlay ends where the toggle's
    // strip begins.
    if (! collapsed.modulation)
        overlays.removeFromBottom (modulationHeight + bottomToggleHeight);
}

} // namespace Thudmesh
