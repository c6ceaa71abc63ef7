#pragma once

#include <juce_graphics/juce_graphics.h>

#include <array>

namespace Thudmesh
{

/** The smallest content that the layout is made for, in content units (pixels at 100 %). */
inline constexpr int designWidth = 1280;
inline constexpr int designHeight = 925;
inline constexpr int headerHeight = 66;
inline constexpr int headerLabelTop = 8, headerLabelHeight = 12;

/** The steps of the zoom box. */
inline constexpr std::array zoomFactors { 0.75f, 0.85f, 1.0f, 1.25f, 1.5f };

struct CollapsedPanels
{
    bool palette = false, output = false, modulation = false;

    bool all() const noexcept { return palette && output && modulation; }
};

struct HeaderSection
{
    juce::Rectangle<int> area;
    const char* label = "";
};

/** Where everything in the window goes. Rectangles are in content units; a collapsed panel's is empty. */
struct EditorLayout
{
    using Area = juce::Rectangle<int>;

    EditorLayout() = default;

    /** The window's size is in pixels. The logo's area is empty when there is none. */
    EditorLayout (Area window, float uiScale, CollapsedPanels, Area logoSize);

    /** Where the update button would cover the module count, moves the count up beside its label. */
    void makeRoomForUpdateButton();

    float scale = 1.0f; // below uiScale in a window too small for it
    Area content;

    std::array<HeaderSection, 4> headerSections;
    Area logo, presetControls, undoButton, redoButton, hidePanelsButton, fitButton, zoomBox;
    Area moduleCountArea, updateButton, helpButton;

    Area palette, output, modulation, paletteToggle, outputToggle, modulationToggle;
    Area scope, groupTabs, canvas, overlays;

private:
    void layOutHeader (Area logoSize);
    void layOutBody (CollapsedPanels);
};

} // namespace Thudmesh
