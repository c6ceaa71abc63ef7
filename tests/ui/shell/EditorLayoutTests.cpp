/*
 * Checks the shell's geometry as plain numbers, without opening an editor: a layout is built from
 * a window size, a zoom, the collapsed panels and a logo size, and its rectangles are compared.
 * Two further tests paint or scale small images in memory and read single pixels.
 */
#include "ui/shell/EditorLayout.h"
#include "ui/shell/HeaderPainting.h"
#include "ui/shell/ImageScaling.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using Area = juce::Rectangle<int>;
const Area logoSize (200, 27);
} // namespace

TEST (EditorLayout, PlacesEverythingInTheFirstWindow)
{
    // The rectangles tile the window. Across: 162 + 22 + 1090 + 22 + 204 = 1500. Down: the canvas
    // ends at 825, the toggle adds 16 and the modulation panel 224, which makes 1065.
    const EditorLayout layout ({ 1500, 1065 }, 1.0f, {}, logoSize);

    const std::pair<Area, Area> places[] {
        { layout.logo, { 11, 19, 200, 27 } },
        { layout.headerSections[1].area, { 731, 21, 110, 38 } },
        { layout.redoButton, { 787, 26, 46, 28 } },
        { layout.zoomBox, { 1043, 26, 76, 28 } },
        { layout.moduleCountArea, { 1135, 26, 86, 28 } },
        { layout.updateButton, { 1196, 26, 96, 28 } },
        { layout.helpButton, { 1298, 26, 28, 28 } },
        { layout.palette, { 0, 66, 162, 759 } },
        { layout.paletteToggle, { 162, 425, 22, 40 } },
        { layout.scope, { 184, 66, 1090, 175 } },
        { layout.groupTabs, { 184, 241, 1090, 30 } },
        { layout.canvas, { 184, 271, 1090, 554 } },
        { layout.outputToggle, { 1274, 425, 22, 40 } },
        { layout.output, { 1296, 66, 204, 759 } },
        { layout.modulationToggle, { 736, 825, 28, 16 } },
        { layout.modulation, { 0, 841, 1500, 224 } },
        { layout.overlays, { 0, 0, 1500, 825 } },
    };

    for (const auto& [actual, expected] : places)
        EXPECT_EQ (actual.toString(), expected.toString());
}

TEST (EditorLayout, GivesCollapsedPanelsRoomToTheCanvas)
{
    const EditorLayout layout ({ 1500, 1065 }, 1.0f, { true, true, true }, logoSize);

    // The two side toggles of 22 px stay, so the width is 1500 - 44; below, the 16 px toggle
    // stays: 1065 - 271 - 16 = 778.
    EXPECT_EQ (layout.canvas, Area (22, 271, 1456, 778));
    EXPECT_EQ (layout.overlays, Area (1500, 1065));
}

TEST (EditorLayout, ZoomsOutFurtherInAWindowThatIsTooSmall)
{
    // The content is the window divided by the scale. 640 px at 150% would leave too little width,
    // so the scale drops to 640 / 1280 = 0.5 and the height becomes 925 / 0.5 = 1850. For 100 by 3
    // the scale stops at 0.05, which gives 2000 by 60.
    const std::tuple<Area, float, Area> cases[] {
        { { 1366, 768 }, 0.75f, { 1821, 1024 } },
        { { 960, 694 }, 0.75f, { 1280, 925 } },
        { { 640, 925 }, 1.5f, { 1280, 1850 } },
        { { 100, 3 }, 1.0f, { 2000, 60 } },
    };

    for (const auto& [window, uiScale, content] : cases)
        EXPECT_EQ (EditorLayout (window, uiScale, {}, logoSize).content.toString(), content.toString());

    // 60 px of content end above the body, which starts at 66. Heights have to stop at 0 and not
    // turn negative.
    const EditorLayout bodiless ({ 100, 3 }, 1.0f, {}, logoSize);

    for (const auto& area :
         { bodiless.palette, bodiless.modulation, bodiless.scope, bodiless.canvas, bodiless.overlays })
        EXPECT_EQ (area.getHeight(), 0);

    EXPECT_EQ (bodiless.paletteToggle.getHeight(), 40);
}

TEST (EditorLayout, TheUpdateButtonNeverCoversTheModuleCount)
{
    // At 1500 the button starts at 1196 and the count would end at 1221, so the count moves up
    // from 26 to 6. At 1600 it can stay in its row.
    for (const auto& [width, top] : { std::pair (1280, 6), std::pair (1500, 6), std::pair (1600, 26) })
    {
        EditorLayout layout ({ width, 925 }, 1.0f, {}, logoSize);
        layout.makeRoomForUpdateButton();

        EXPECT_FALSE (layout.moduleCountArea.intersects (layout.updateButton)) << width;
        EXPECT_TRUE (layout.content.contains (layout.moduleCountArea)) << width;
        EXPECT_EQ (layout.moduleCountArea.getY(), top) << width;
    }
}

TEST (EditorLayout, AMarkStandsInForAMissingLogo)
{
    const EditorLayout layout ({ 1280, 925 }, 1.0f, {}, {});
    juce::Image image (juce::Image::RGB, 300, headerHeight, true, juce::SoftwareImageType());
    juce::Graphics g (image);
    paintHeader (g, layout, 0);

    EXPECT_EQ (layout.presetControls.getX(), 225);
    EXPECT_GT (image.getPixelAt (23, 33).getBlue(), 180);
}

TEST (Logo, IsDownscaledInLinearLightAndWeightedByAlpha)
{
    // Three boxes of two pixels: black with white, red with nothing, and nothing.
    juce::Image source (juce::Image::ARGB, 6, 1, true);
    source.setPixelAt (0, 0, juce::Colours::black);
    source.setPixelAt (1, 0, juce::Colours::white);
    source.setPixelAt (2, 0, juce::Colours::red);
    const auto result = downscaleImageLinearLight (source, 3, 1);

    EXPECT_EQ (result.getPixelAt (0, 0).getARGB(), 0xffbcbcbc); // half the light is 188, not 128
    // Alpha is (255 + 0) / 2, rounded up. Without the weighting, red would come out at half light,
    // about 188.
    EXPECT_EQ (result.getPixelAt (1, 0).getAlpha(), 128);
    EXPECT_GT (result.getPixelAt (1, 0).getRed(), 250); // the empty pixel does not darken it
    EXPECT_EQ (result.getPixelAt (2, 0).getARGB(), 0u);
}

} // namespace Thudmesh
