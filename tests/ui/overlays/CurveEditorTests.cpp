/*
 * Draws curves in the overlay with mouse and keys, and checks what reaches the processor. An edit
 * ends up in two places there: a table of values, read by value, and the nodes and bends it came
 * from, read by stored. Curve positions run from 0 to 1 across and from -1 to 1 upwards, and the
 * fixture's at turns them into spots on the screen. Undo, redo and loading change the processor
 * behind the editor's back, so some tests check that it notices.
 */
#include "tests/support/Patch.h"
#include "tests/ui/overlays/OverlayRig.h"
#include "ui/overlays/CurveDrawOverlay.h"

namespace Thudmesh
{
namespace
{
using Button = CurveDrawOverlay::Button;
using Mode = CurveDrawOverlay::Mode;
using testing::ElementsAre;

constexpr float pixel = 0.007f; // a little over one pixel of the plot's height

auto isNode (float x, float y)
{
    return testing::Truly ([=] (juce::Point<float> node) { return node.getDistanceFrom ({ x, y }) < pixel; });
}

struct CurveEditor : testing::Test, OverlayRig<CurveDrawOverlay>
{
    static constexpr auto kind = CurveKind::pitchEnvCurve; // starts flat at 0

    CurveEditor() { overlay.open (kind, slot); }

    // Rounding to whole screen positions moves a point by up to half a pixel each way, which is
    // why the tests compare with a tolerance.
    Spot at (float x, float y) const { return { overlay, overlay.getPlot().curveToScreen ({ x, y }).roundToInt() }; }
    void press (Button button) { window.click (centreOf (overlay.getButtonBounds (button))); }
    // An index is x times 128, so 32 is x 0.25 and 64 is the middle. The curve must exist, as
    // getCurve returns null until something has been drawn.
    float value (size_t i) const { return processor.getCurve (kind, slot)->at (i); }

    CurveShape stored() const
    {
        CurveShape shape;
        // The key is written out for the fixture's own kind and slot and does not follow a later
        // open with others.
        processor.getCurveNodes ("pitchEnvModuleCurveNodes3", shape.nodes, shape.bends);
        return shape;
    }
};

TEST_F (CurveEditor, EachKindOpensOnItsDefaultShapeAndWritesItsOwnTable)
{
    const struct
    {
        CurveKind kind;
        const char* title;
        float rightEnd;
    } cases[] {
        { CurveKind::distCurve, "M2: Draw Waveshape", 1 },
        { CurveKind::lfoCurve, "LFO2: Draw Shape", 0 },
        { CurveKind::volShaperCurve, "M2: Draw Volume Shape", 1 },
        { CurveKind::waveshaperCurve, "M2: Draw Waveshaper Curve", 1 },
        { CurveKind::sampleAmpEnvCurve, "M2: Amp Envelope", 1 },
        { CurveKind::samplePitchEnvCurve, "M2: Pitch Envelope", 0 },
        { CurveKind::pitchEnvCurve, "M2: Pitch Envelope", 0 },
    };

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.title);
        overlay.open (c.kind, 1);

        EXPECT_EQ (overlay.getCurveTitle(), c.title);
        EXPECT_EQ (overlay.getMode(), c.kind == CurveKind::lfoCurve ? Mode::draw : Mode::points);
        EXPECT_EQ (overlay.isRefreshing(), c.kind == CurveKind::distCurve || c.kind == CurveKind::volShaperCurve);
        // Opening must not write a table; the first edit does.
        EXPECT_EQ (processor.getCurve (c.kind, 1), nullptr);

        window.click (at (0.25f, -0.9f));
        ASSERT_NE (processor.getCurve (c.kind, 1), nullptr);
        EXPECT_NEAR (processor.getCurve (c.kind, 1)->at (32), -0.9f, pixel);
        EXPECT_NEAR (processor.getCurve (c.kind, 1)->back(), c.rightEnd, 1.0e-4f);
    }
}

// A handle moves only up and down and sits at twice the height of the curve's middle. Pulled to
// 0.5, it gives 0.25 at the middle and 2 * 0.25 * 0.75 * 0.5 = 0.1875 at a quarter. The right
// click therefore goes to 0.5, where the handle is, not to the curve.
TEST_F (CurveEditor, AHandlePullsItsSegmentHalfWayAndARightClickFlattensIt)
{
    window.drag (at (0.5f, 0), at (0.7f, 0.5f));
    EXPECT_NEAR (value (64), 0.25f, pixel);
    EXPECT_NEAR (value (32), 0.1875f, pixel);
    EXPECT_THAT (stored().bends, ElementsAre (testing::FloatNear (0.5f, pixel)));

    window.rightClick (at (0.5f, 0.5f));
    EXPECT_EQ (value (64), 0.0f);
}

TEST_F (CurveEditor, NodesStayInOrderAndTheEndsStayPut)
{
    window.click (at (0.6f, 0.5f));
    // The start node already holds x 0, so the new node is put just after it, at 0.01.
    window.click (at (0, -0.8f));
    EXPECT_THAT (stored().nodes,
                 ElementsAre (isNode (0, 0), isNode (0.01f, -0.8f), isNode (0.6f, 0.5f), isNode (1, 0)));

    // The drag aims beyond the node at 0.6 but stops 0.005 short of it. The end node in the next
    // drag keeps its x of 0, and its 1.1 is held at 1.
    window.drag (at (0.01f, -0.8f), at (0.9f, -0.5f));
    window.drag (at (0, 0), at (0.3f, 1.1f));
    EXPECT_THAT (stored().nodes,
                 ElementsAre (isNode (0, 1), isNode (0.595f, -0.5f), isNode (0.6f, 0.5f), isNode (1, 0)));
    // The gap needs a check of its own, because the tolerance of isNode is wider than 0.005.
    EXPECT_NEAR (stored().nodes[2].x - stored().nodes[1].x, 0.005f, 1.0e-4f);

    // The two ends ignore the right click, so only the inner node goes, and one bend goes with it.
    for (const auto spot : { at (0, 1), at (1, 0), at (0.595f, -0.5f) })
        window.rightClick (spot);

    EXPECT_THAT (stored().nodes, ElementsAre (isNode (0, 1), isNode (0.6f, 0.5f), isNode (1, 0)));
    EXPECT_THAT (stored().bends, ElementsAre (0.0f, 0.0f));
}

TEST_F (CurveEditor, SnappingFollowsTheGridUnlessAltIsHeldAndOutlastsClosing)
{
    for (const auto button : { Button::gridX, Button::gridX, Button::gridX, Button::snap })
        press (button);

    window.pressKey (juce::KeyPress::escapeKey);
    ASSERT_FALSE (overlay.isVisible());
    overlay.open (kind, slot);

    // Only the grid across is on so far, so x moves from 0.3 to 0.25 while y stays at 0.6.
    window.click (at (0.3f, 0.6f));
    EXPECT_THAT (stored().nodes[1], isNode (0.25f, 0.6f));

    press (Button::gridY);
    window.drag (at (0.25f, 0.6f), at (0.45f, 0.7f));
    EXPECT_THAT (stored().nodes[1], isNode (0.5f, 1));

    window.drag (at (0.5f, 1), at (0.3f, 0.6f), TestWindow::alt);
    EXPECT_THAT (stored().nodes[1], isNode (0.3f, 0.6f));

    // After the finest grid, 32, the button goes back to none.
    EXPECT_EQ (CurveGrid::nextDivision (32), 0);
}

// The stroke jumps from x 0.75 to 0.25 in one mouse move, and the values between are filled in
// along a straight line. Its end is held at 1 before that, so index 64 gets 1 - 1.5 * 32 / 64 =
// 0.25, not the 0.35 that a line to 1.2 would give.
TEST_F (CurveEditor, AFastStrokeLeavesNoGapsAndResetRemovesEverything)
{
    window.click (at (0.1f, 0.5f));
    press (Button::draw);

    window.press (at (0.75f, -0.5f));
    window.dragTo (at (0.25f, 1.2f));
    window.release();

    for (size_t i = 32; i <= 96; ++i)
        EXPECT_NEAR (value (i), 1.0f - 1.5f * (float) (i - 32) / 64.0f, pixel) << i;

    // Freehand drawing changes the table and leaves the three nodes as they were.
    EXPECT_EQ (stored().nodes.size(), 3u);

    press (Button::points);
    press (Button::reset);
    EXPECT_EQ (processor.getCurve (kind, slot), nullptr);
    EXPECT_TRUE (stored().nodes.empty());
    EXPECT_EQ (overlay.getMode(), Mode::draw);
}

TEST_F (CurveEditor, NodesAreReadAgainAfterUndoRedoAndLoad)
{
    const auto untouched = processor.createStateTree();
    // A drag writes back all the nodes that the editor holds, so the count shows which ones it
    // has. The lift gets its own transaction, so that the undo takes back the lift alone and the
    // next undo meets the step before it.
    const auto nodesAfterLiftingTheEnd = [&]
    {
        processor.beginTransaction ("Lift");
        window.drag (at (1, 0), at (1, 0.5f));
        const auto count = stored().nodes.size();
        processor.undo();
        return count;
    };

    window.click (at (0.3f, 0.6f));
    processor.undo();
    processor.redo();
    EXPECT_EQ (nodesAfterLiftingTheEnd(), 3u);

    processor.undo();
    EXPECT_EQ (nodesAfterLiftingTheEnd(), 2u);

    window.click (at (0.3f, 0.6f));
    processor.loadStateTree (untouched, true, false);
    EXPECT_EQ (nodesAfterLiftingTheEnd(), 2u);
}

TEST_F (CurveEditor, AnUndoEndsTheDragAndShowsWithoutAnyInput)
{
    const auto dot = overlay.getPlot().curveToScreen ({ 0.3f, 0.6f }).roundToInt();
    const auto dotShows = [&] { return snapshotOf (overlay).getPixelAt (dot.x, dot.y).getBrightness() > 0.3f; };

    window.press (at (0.3f, 0.6f));
    ASSERT_TRUE (dotShows());

    // The mouse button is still down here, so the later move must not bring the removed node back.
    processor.undo();
    EXPECT_TRUE (pumpUntil ([&] { return ! dotShows(); }));

    window.dragTo (at (0.4f, 0.2f));
    window.release();
    EXPECT_EQ (processor.getCurve (kind, slot), nullptr);
}

// Nodes far outside the plot are held at its edges, here (0, 1) and (1, 1). The bend of -0.5 puts
// the handle at 1 - 0.5 = 0.5; pulled down to 0, it leaves the middle of the curve half way, at
// 0.5.
TEST_F (CurveEditor, DamagedNodesComeBackOntoThePlot)
{
    processor.setCurveNodes ("pitchEnvModuleCurveNodes3", { { -7.0f, 3.0e38f }, { 3.0e38f, 3.0e38f } }, { -0.5f });
    overlay.open (kind, slot);

    window.drag (at (0.5f, 0.5f), at (0.5f, 0));
    EXPECT_THAT (stored().nodes, ElementsAre (isNode (0, 1), isNode (1, 1)));
    EXPECT_NEAR (value (64), 0.5f, pixel);
}

TEST_F (CurveEditor, OnlyItsTitleMovesThePanelAndAPressOutsideLeavesItOpen)
{
    const auto centred = overlay.getPanelBounds();
    const Spot corner { overlay, centred.getPosition().translated (5, 5) };

    window.click ({ overlay, 5, 5 });
    window.drag (corner, corner.moved (30, 0));
    EXPECT_TRUE (overlay.isOpen());
    EXPECT_EQ (overlay.getPanelBounds(), centred);

    // This spot lies in the title, 15 lower and 300 further right than the corner that moved
    // nothing.
    window.drag (corner.moved (300, 15), corner.moved (330, 15));
    EXPECT_EQ (overlay.getPanelBounds(), centred.translated (30, 0));

    window.click (centreOf (overlay.getCloseButtonBounds()));
    EXPECT_FALSE (overlay.isOpen());
}

TEST_F (CurveEditor, ADrawnCurveIsHeard)
{
    auto patch = Patch::single (UtilityType::volumeShaper);
    EXPECT_NEAR (patch.settle (0.1f), 0.1f, 0.001f);

    overlay.open (CurveKind::volShaperCurve, 0);
    // At 1 the shaper passes 0.1 unchanged. Both ends go down to 0, the middle of the range from
    // -1 to 1, which halves the level to 0.05.
    window.drag (at (0, 1), at (0, 0));
    window.drag (at (1, 1), at (1, 0));
    EXPECT_NEAR (patch.settle (0.1f, 24000), 0.05f, 0.001f);
}
} // namespace
} // namespace Thudmesh
