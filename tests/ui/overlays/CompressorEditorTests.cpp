/*
 * Drives the compressor overlay through a test window and checks its controls, its transfer curve
 * and its level history. The fixture opens the overlay before each of its tests, which then set
 * parameters and read back positions, messages or parameter values. The signal test builds its own
 * rig instead, because it renders audio before it opens the overlay and then looks for trace
 * colour in a snapshot.
 */
#include "tests/support/Patch.h"
#include "tests/ui/overlays/OverlayRig.h"
#include "ui/overlays/CompressorEditorOverlay.h"

namespace Thudmesh
{
namespace
{
using enum Param;
using namespace Test;

struct CompressorEditor : testing::Test, OverlayRig<CompressorEditorOverlay>
{
    CompressorEditor() { overlay.open (slot); }

    void switchToOtt()
    {
        set (dynAdvMode, AdvCompressorMode::ott);
        // The knobs follow the mode only once messages have run, hence the wait. A failed ASSERT
        // leaves just this function, and the calling test carries on.
        ASSERT_TRUE (pumpUntil ([&] { return knob (dynOttDepth).isVisible(); }));
    }
};

TEST_F (CompressorEditor, OttModePutsItsOwnKnobsInTheSameCells)
{
    const auto kneePlace = knob (dynAdvKnee).getBounds();
    EXPECT_FALSE (knob (dynOttLowMidFreq).isVisible());

    switchToOtt();
    EXPECT_FALSE (knob (dynAdvKnee).isVisible());
    EXPECT_EQ (knob (dynOttLowMidFreq).getBounds(), kneePlace);

    // Both knobs have the same bounds, so the drop has to go to the one that shows, not to the
    // hidden knee.
    window.dropItem ("modsrc:2", centreOf (kneePlace));
    EXPECT_EQ (processor.params.getInt (Global::mod0DestParam), 150);

    window.tripleClick (knob (dynAttack));
    EXPECT_EQ (alertMessage(), "Time");
    // Closes the alert, so that it does not stay open after the test.
    answerAlert ("Cancel");
}

TEST_F (CompressorEditor, APillThatTheModeHidesTakesNoPress)
{
    const auto pill = centreOf (knob (dynAdvDetect).getBounds());
    const float detect = get (dynAdvDetect);
    switchToOtt();

    // A moved panel leaves the hidden pill where no knob covers it.
    const Spot band { overlay, overlay.getPanelBounds().getPosition().translated (5, 5) };
    window.drag (band, band.moved (0, 55));
    // The press proves something only if it lands on the overlay itself; a knob on that spot would
    // take it first.
    ASSERT_EQ (overlay.getComponentAt (overlay.getLocalPoint (nullptr, pill.onScreen)), &overlay);

    window.click (pill);
    EXPECT_EQ (get (dynAdvDetect), detect);
}

TEST_F (CompressorEditor, TheCurveFollowsThresholdAndRatio)
{
    set (dynThreshold, -20);
    set (dynRatio, 4);
    set (dynAdvKnee, 0);

    const auto box = overlay.getKnobAreaBounds().translated (207, 0).withSize (192, 110).toFloat();
    const auto distanceTo = [&] (float inputDb, float x, float y)
    { return overlay.getTransferPoint (inputDb).getDistanceFrom (box.getRelativePoint (x, y)); };

    EXPECT_LT (distanceTo (-120, 0.0f, 1.0f), 0.1f);
    EXPECT_LT (distanceTo (-30, 0.5f, 0.5f), 0.1f);
    // The plot spans 60 dB each way. At 0 dB the input is 20 over the threshold, and a ratio of 4
    // leaves 5 of that, so the output is -15, a quarter of the way down. Inputs under -60 stay in
    // the bottom left corner.
    EXPECT_LT (distanceTo (0, 1.0f, 15.0f / 60.0f), 0.1f);
}
TEST_F (CompressorEditor, TheCurveAndItsDotNeverCrossTheAxesLabel)
{
    const auto label = overlay.getCurveLabelBounds().toFloat();
    // An empty rectangle intersects nothing, so without this check a missing label would pass.
    ASSERT_FALSE (label.isEmpty());

    // Threshold, ratio, knee: the unity line itself, and the hardest and softest curves.
    for (const auto& [threshold, ratio, knee] : { std::tuple { 0.0f, 1.0f, 0.0f },
                                                  { -20.0f, 4.0f, 0.0f },
                                                  { -60.0f, 20.0f, 0.0f },
                                                  { -40.0f, 8.0f, 24.0f },
                                                  { -1.0f, 1.5f, 24.0f } })
    {
        set (dynThreshold, threshold);
        set (dynRatio, ratio);
        set (dynAdvKnee, knee);

        // Steps of 0.25 are exact in a float, so the loop does reach 0 dB.
        for (float inputDb = -60; inputDb <= 0; inputDb += 0.25f)
        {
            const auto dot = juce::Rectangle (6.0f, 6.0f).withCentre (overlay.getTransferPoint (inputDb));
            ASSERT_FALSE (dot.intersects (label)) << threshold << " " << ratio << " " << knee << " at " << inputDb;
        }
    }
}
TEST (CompressorSignals, AFullScaleSignalLeavesTheirLabelsClear)
{
    OverlayRig<CompressorEditorOverlay> rig;
    Patch::transparent()
        .module (rig.slot, DynamicsType::advancedCompressor)
        .set ({ rig.slot, dynMakeup }, 24)
        .cable (inputNode, rig.slot)
        .cable (rig.slot, outputNode)
        .render (steady (1.0f, 8192));

    rig.overlay.open (rig.slot);
    const auto image = snapshotOf (rig.overlay);

    for (const bool output : { false, true })
    {
        const auto label = rig.overlay.getHistoryLabelBounds (output);
        int tracePixels = 0;

        // A pixel counts as trace if its blue exceeds its red by more than 40, so grey text or
        // background does not. The label's bounds serve as pixel positions, which needs a snapshot
        // at scale 1.
        for (int y = label.getY(); y < label.getBottom(); ++y)
            for (int x = label.getX(); x < label.getRight(); ++x)
                if (const auto pixel = image.getPixelAt (x, y); pixel.getBlue() > pixel.getRed() + 40)
                    ++tracePixels;

        EXPECT_EQ (tracePixels, 0) << (output ? "OUT" : "IN");
    }
}
} // namespace
} // namespace Thudmesh
