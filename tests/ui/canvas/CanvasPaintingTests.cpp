/*
 * Sets up cards and cables through the fixture, then judges the canvas by the pixels of a snapshot
 * or by the area it asks to repaint. The tests write to the patch first and let a refresh carry
 * that over to the canvas, which shareOf does itself. A strip one pixel high is enough to tell a
 * cable's colour, its gaps and whether a card lies over it.
 */
#include "tests/support/RepaintWatch.h"
#include "tests/ui/canvas/CanvasFixtures.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{
namespace
{
struct CanvasPainting : CanvasFixture
{
    /** The share of the pixels in an area that have about this colour. */
    float shareOf (juce::Colour colour, Bounds area)
    {
        canvas.refresh();
        const auto image = canvas.createComponentSnapshot (area);
        int matches = 0;

        for (int y = 0; y < image.getHeight(); ++y)
            for (int x = 0; x < image.getWidth(); ++x)
                if (const auto pixel = image.getPixelAt (x, y);
                    std::abs (pixel.getHue() - colour.getHue()) < 0.02f && pixel.getBrightness() > 0.5f)
                    ++matches;

        return (float) matches / (float) (area.getWidth() * area.getHeight());
    }
};
} // namespace

TEST_F (CanvasPainting, ACableShowsItsBandAmountAndLoop)
{
    // The middle pin of M3 and the handle of M4 are level, at y 507.
    put (2, UtilityType::bandSplit, { 100, 400 });
    put (3, UtilityType::scope, { 700, 400 });
    const Bounds stretch (400, 507, 180, 1);

    setCables ({ { 2, 3, 100, 0 } });
    EXPECT_EQ (shareOf (ThemeColours::accentGreen, stretch), 1);

    // The next case has band 2 as well, so here the low amount must win over the band's colour.
    setCables ({ { 2, 3, 0.4f, 2 } });
    EXPECT_EQ (shareOf (ThemeColours::alertRed, stretch), 1);

    setCables ({ { 2, 3, 100, 2 } });
    EXPECT_EQ (shareOf (ThemeColours::bandMid, stretch), 1);

    // The cables 2 to 3, 3 to 1 and 1 to 2 close a ring, so the first is now drawn with gaps: 5 in
    // 9 of the strip's 180 pixels, about 100, keep the colour.
    setCables ({ { 2, 3, 100, 2 }, { 3, 1, 60 }, { 1, 2, 30 }, { inputNode, 0 }, { 2, 0, 0, 1 }, { 3, outputNode } });
    EXPECT_NEAR (shareOf (ThemeColours::bandMid, stretch), 5.0 / 9, 0.08);

    window.move (on (1, 0, 107));
    saveScreenshot (viewport, "canvas-loop");
}

TEST_F (CanvasPainting, ACardHidesACableOnlyFromAboveBothItsEnds)
{
    put (2, UtilityType::scope, { 100, 400 });
    put (3, UtilityType::scope, { 700, 400 });
    put (4, UtilityType::scope, { 400, 350 });
    setCables ({ { 2, 3 } });
    const Bounds stretch (420, 507, 180, 1);

    EXPECT_EQ (shareOf (ThemeColours::accentGreen, stretch), 0);

    // Raising one end is enough, as card 4 is then no longer above both.
    canvas.bringCardToFront (2);
    EXPECT_EQ (shareOf (ThemeColours::accentGreen, stretch), 1);
}

TEST_F (CanvasPainting, ADamagedPatchIsStillShownAndHandled)
{
    put (2, UtilityType::groupIn, {});
    put (3, UtilityType::groupOut, {});
    put (4, UtilityType::mixer, { 300, 400 });
    put (5, UtilityType::bandSplit, { 9999, 9999 });

    // Slots 0 and 1 get NaN and 1e30 under each key, while modules 2 and 3 end up naming
    // themselves as their own group and out slot.
    for (const auto* key : { &LayoutKeys::x, &LayoutKeys::y, &LayoutKeys::groupId, &LayoutKeys::groupOutSlot })
        for (const auto& [slot, value] : { std::pair (0, std::nan ("")), { 1, 1e30 }, { 2, 2.0 }, { 3, 3.0 } })
            store ((*key)[slot], value);

    Cables list;

    for (const auto src : { INT_MIN, -2, inputNode, 3, 5, 40, outputNode, INT_MAX })
        for (const auto dest : { INT_MIN, inputNode, 3, 4, 5, outputNode, 65 })
            list.push_back ({ src, dest, 1e30f, src });

    setCables (list);

    for (const auto group : { 2, mainLevel })
    {
        canvas.setCurrentGroup (group);
        window.drag (at (420, 460), at (500, 300));
        window.dropItem ("palette:1:1", at (700, 100));
        EXPECT_TRUE (snapshotOf (canvas).isValid());
    }

    EXPECT_EQ (canvas.getCard (0).getCardBounds(), Bounds (20, 90, 240, 214));
    // Slots 6 and 7 are taken only if the drop worked in both passes of the loop.
    EXPECT_EQ (patch().freeSlots().front(), 8);
}

TEST_F (CanvasPainting, OnlyAChangeRepaints)
{
    snapshotOf (viewport);
    auto& repaints = RepaintWatch::watch (canvas);
    // Throws away what the set-up asked for, so that only the refreshes below are judged.
    repaints.takeArea();

    canvas.refresh();
    EXPECT_TRUE (repaints.takeArea().isEmpty());

    processor.setCableAmount (0, 50);
    canvas.refresh();
    EXPECT_TRUE (repaints.takeArea().contains (20, 197));
}
} // namespace Thudmesh
