/*
 * Works three filter editors by mouse, typed values and direct parameter writes, and compares the
 * parameters, captions, badges and pixels with the expected ones. Each fixture combines a test
 * with OverlayRig, which supplies the overlay, its window, the processor and the slot. The
 * difference between set and typeInto matters: set changes a parameter as automation does, which
 * linked knobs must ignore, while typeInto is an edit by the user, which they follow. Effects that
 * arrive later are awaited with pumpUntil or pumpMessages. The last two tests check the geometry
 * of the envelope graph without an editor.
 */
#include "tests/ui/overlays/OverlayRig.h"
#include "ui/common/KnobHelpers.h"
#include "ui/overlays/AutoFilterEditorOverlay.h"
#include "ui/overlays/DualFilterEditorOverlay.h"
#include "ui/overlays/EnvelopeGraph.h"
#include "ui/overlays/PhatFilterEditorOverlay.h"

namespace Thudmesh
{
namespace
{
using enum Param;
using namespace Test;

// Matches two frequencies to within 0.5 Hz each, which leaves room for rounding in the parameters.
auto isPair (float first, float second)
{
    return testing::Pair (testing::FloatNear (first, 0.5f), testing::FloatNear (second, 0.5f));
}

//==============================================================================
struct DualFilterEditor : testing::Test, OverlayRig<DualFilterEditorOverlay>
{
    // The editor must be open before the cutoffs are set. It then knows both values, so the first
    // typed edit already has a ratio to work from. Finishing the transaction keeps these writes
    // apart from the undo steps that follow.
    void openLinked (float a, float b)
    {
        overlay.open (slot);
        set (dualFilterLinkCutoff, 1);
        set (dualFilterACutoff, a);
        set (dualFilterBCutoff, b);
        processor.finishUndoTransaction();
    }

    std::pair<float, float> cutoffs() const { return { get (dualFilterACutoff), get (dualFilterBCutoff) }; }
};

TEST_F (DualFilterEditor, LinkedCutoffsKeepTheirRatioWithinTheAudibleRange)
{
    openLinked (500, 2000);

    // Doubling A from 500 to 1000 Hz doubles B from 2000 to 4000 Hz.
    typeInto (dualFilterACutoff, "1000");
    EXPECT_THAT (cutoffs(), isPair (1000, 4000));
    // The link works both ways: B falls to a tenth, from 4000 to 400 Hz, and takes A to 100 Hz.
    typeInto (dualFilterBCutoff, "400");
    EXPECT_THAT (cutoffs(), isPair (100, 400));
    // A grows a hundredfold, which would put B at 40 kHz, so B stops at 20 kHz.
    typeInto (dualFilterACutoff, "10000");
    EXPECT_THAT (cutoffs(), isPair (10000, 20000));

    const Spot a = knob (dualFilterACutoff);
    window.drag (a, a.moved (0, 80));
    EXPECT_LT (get (dualFilterACutoff), 5000.0f);
    // The limit has changed the ratio from 4 to 2, and the drag keeps the new one; the earlier
    // ratio does not come back.
    EXPECT_NEAR (get (dualFilterBCutoff) / get (dualFilterACutoff), 2.0f, 0.01f);

    set (dualFilterLinkCutoff, 0);
    const float b = get (dualFilterBCutoff);
    typeInto (dualFilterACutoff, "50");
    EXPECT_THAT (cutoffs(), isPair (50, b));
}

TEST_F (DualFilterEditor, TheFirstChangeAfterOpeningIsOnlyRecorded)
{
    openLinked (500, 2000);
    // Opening again forgets the last known cutoffs. The first edit therefore has nothing to be
    // compared with and moves A alone.
    overlay.open (slot);

    typeInto (dualFilterACutoff, "250");
    EXPECT_THAT (cutoffs(), isPair (250, 2000));
    // Now 250 Hz is known, so going to 500 Hz doubles B as well.
    typeInto (dualFilterACutoff, "500");
    EXPECT_THAT (cutoffs(), isPair (500, 4000));
}

TEST_F (DualFilterEditor, TheLinkIgnoresAutomationUndoAndLoads)
{
    openLinked (1200, 4000);
    const auto stored = processor.createStateTree();

    set (dualFilterACutoff, 300);
    pumpMessages();
    EXPECT_THAT (cutoffs(), isPair (300, 4000));

    processor.undo();
    EXPECT_THAT (cutoffs(), isPair (1200, 4000));

    // Halves both cutoffs, which shows that the link took note of the undone value of 1200 Hz.
    // Measured from the automated 300 Hz, B would have doubled to 8000 Hz.
    typeInto (dualFilterACutoff, "600");
    EXPECT_THAT (cutoffs(), isPair (600, 2000));

    // Loading doubles A from 600 to 1200 Hz, but B must come from the stored state and not from
    // the link.
    processor.loadStateTree (stored, true, false);
    pumpMessages();
    EXPECT_THAT (cutoffs(), isPair (1200, 4000));
}

TEST_F (DualFilterEditor, SwapExchangesLinkedFiltersInOneStepEvenWhenLocked)
{
    // A lock on the slot does not stop this swap, unlike the one in the PhatFilter editor.
    processor.setLayoutProperty (LayoutKeys::locked[slot], true);
    set (dualFilterAType, DualFilterType::combPlus);
    set (dualFilterBType, DualFilterType::notch);
    set (dualFilterAMix, 30);
    openLinked (1000, 4000);
    // Taken after openLinked has finished its transaction, so the swap alone can add to it.
    const int steps = processor.getHistoryPosition();

    window.click (*findByText (overlay, "Swap A/B"));
    pumpMessages();
    processor.finishUndoTransaction();

    // If the link reacted to the swap, moving A from 1000 to 4000 Hz would push B up fourfold as
    // well.
    EXPECT_THAT (cutoffs(), isPair (4000, 1000));
    EXPECT_EQ (overlay.getBadgeText (dualFilterAType), "Notch");
    EXPECT_EQ (overlay.getBadgeText (dualFilterBType), "Comb+");
    EXPECT_EQ (overlay.getBadgeText (dualFilterBMix), "30%");
    EXPECT_EQ (processor.getHistoryPosition(), steps + 1);
    // The history counts from zero, so the step made by the swap is at the old position.
    EXPECT_EQ (processor.getHistoryDescriptions()[steps], "Dual Filter: Swap A/B");

    processor.undo();
    EXPECT_THAT (cutoffs(), isPair (1000, 4000));
}

// Only the type of filter B changes. Filter A stays a low pass, so its caption and its width knob
// prove that each filter goes by its own type.
TEST_F (DualFilterEditor, CaptionsAndUnusedKnobsFollowTheType)
{
    const struct
    {
        DualFilterType type;
        const char *cutoff, *reso;
        bool width, range;
    } cases[] {
        { DualFilterType::peak, "Cutoff", "Gain", true, false },
        { DualFilterType::notch, "Cutoff", "Reso", false, false },
        { DualFilterType::flangerMinus, "Freq", "Feedback", false, true },
        { DualFilterType::resonator, "Freq", "Feedback", false, false },
        { DualFilterType::resonatorOdd, "Freq", "Range", false, false },
        { DualFilterType::formant, "Vowel", "Reso", false, false },
        { DualFilterType::chorus, "Rate", "Depth", false, false },
    };

    set (dualFilterAType, DualFilterType::lowpass);

    for (const auto& c : cases)
    {
        // Names the type in a failure message, since all cases share the same expectations.
        SCOPED_TRACE (nameOf (c.type));
        set (dualFilterBType, c.type);
        // Opening brings captions and knobs up to date at once, so no wait is needed.
        overlay.open (slot);

        EXPECT_EQ (overlay.getCaption (dualFilterBCutoff), c.cutoff);
        EXPECT_EQ (overlay.getCaption (dualFilterBReso), c.reso);
        EXPECT_EQ (knob (dualFilterBWidth).isEnabled(), c.width);
        EXPECT_EQ (knob (dualFilterBRange).isEnabled(), c.range);
        EXPECT_EQ (overlay.getCaption (dualFilterAReso), "Reso");
        EXPECT_TRUE (knob (dualFilterAWidth).isEnabled());
    }
}

TEST_F (DualFilterEditor, TheGraphFollowsTheFilters)
{
    set (dualFilterAType, DualFilterType::lowpass);
    set (dualFilterBType, DualFilterType::chorus);
    overlay.open (slot);

    // 632 Hz lies in the middle, and 6 dB below the zero line is 15 px.
    const auto graph = overlay.getKnobAreaBounds().withHeight (120);
    // Looks down the middle column, from 15 px below the zero line to the end of the graph, for a
    // bright pixel of the curve. It finds one only if the response at 632 Hz is about 6 dB down or
    // more.
    const auto curveIsLowAtMiddle = [&]
    {
        const auto image = snapshotOf (overlay);

        for (int y = graph.getCentreY() + 15; y < graph.getBottom(); ++y)
            if (image.getPixelAt (graph.getCentreX(), y).getBrightness() > 0.3f)
                return true;

        return false;
    };

    // At 8 kHz the low pass leaves 632 Hz alone, while at 250 Hz it has cut it by more than 6 dB.
    set (dualFilterACutoff, 8000);
    EXPECT_FALSE (curveIsLowAtMiddle());
    set (dualFilterACutoff, 250);
    EXPECT_TRUE (curveIsLowAtMiddle());
    // The AM type must not keep showing the curve of the low pass before it.
    set (dualFilterAType, DualFilterType::am);
    EXPECT_FALSE (curveIsLowAtMiddle());
}

//==============================================================================
struct PhatFilterEditor : testing::Test, OverlayRig<PhatFilterEditorOverlay>
{
    PhatFilterEditor() { overlay.open (slot); }

    std::pair<float, float> edges() const { return { get (utilDonkeyBpLow), get (utilDonkeyBpHigh) }; }
};

// This link keeps a distance in Hz, not a ratio as in the Dual Filter. From 200 and 2000 Hz the
// width is 1800, so a low edge of 300 gives 2100; a ratio would give 3000.
TEST_F (PhatFilterEditor, TheLinkKeepsTheBandsWidthOnlyForTheUsersEdits)
{
    set (utilDonkeyBpLink, 1);
    // The link is already on here, yet the edges can be set one by one because these are not edits
    // by the user.
    set (utilDonkeyBpLow, 200);
    set (utilDonkeyBpHigh, 2000);
    processor.finishUndoTransaction();
    EXPECT_THAT (edges(), isPair (200, 2000));

    typeInto (utilDonkeyBpLow, "300");
    EXPECT_THAT (edges(), isPair (300, 2100));

    // One undo restores both edges, so the linked change belongs to the same step as the typed
    // one.
    processor.undo();
    EXPECT_THAT (edges(), isPair (200, 2000));

    // Keeping the width would put the low edge at -800 Hz, so it stops at 20 Hz and the band gets
    // narrower.
    typeInto (utilDonkeyBpHigh, "1000");
    EXPECT_THAT (edges(), isPair (20, 1000));
}

TEST_F (PhatFilterEditor, KnobsThatTheTypeLeavesUnusedTakeNoPress)
{
    set (utilDonkeyFilterType, PhatFilterType::resonator);
    set (utilDonkeyDist2Type, PhatDistortionType::resonatorOdd);
    // The knobs follow a type change with a delay, so the other checks wait for the first knob to
    // switch.
    ASSERT_TRUE (pumpUntil ([&] { return knob (utilDonkeyFilterRange).isEnabled(); }));

    EXPECT_FALSE (knob (utilDonkeyReso).isEnabled());
    EXPECT_TRUE (knob (utilDonkeyDist2Freq).isEnabled() && knob (utilDonkeyDist2Range).isEnabled());
    // Stages 1 and 3 keep their types, so their knobs must not follow stage 2.
    EXPECT_FALSE (knob (utilDonkeyDist1Freq).isEnabled() || knob (utilDonkeyDist3Range).isEnabled());

    // A triple click on an enabled knob asks for a value; on this disabled one no prompt may open.
    window.tripleClick (knob (utilDonkeyReso));
    EXPECT_EQ (openAlert(), nullptr);

    set (utilDonkeyFilterType, PhatFilterType::flangerMinus);
    EXPECT_TRUE (pumpUntil ([&] { return knob (utilDonkeyReso).isEnabled(); }));
    EXPECT_TRUE (knob (utilDonkeyFilterRange).isEnabled());
}

TEST_F (PhatFilterEditor, ASwapButtonExchangesTwoStagesUnlessTheSlotIsLocked)
{
    set (utilDonkeyDist2Type, PhatDistortionType::fold);
    set (utilDonkeyDist2Amount, 70);
    set (utilDonkeyDist3Type, PhatDistortionType::diode);
    set (utilDonkeyDist3Range, 15);
    // Stages are counted from 0 here, so 1 and 2 mean the second and third distortion.
    const auto button = centreOf (overlay.getSwapButtonBounds (1, 2));

    window.click (button);
    processor.finishUndoTransaction();
    // Type, amount and range all have to travel together, so each stage is given a value that the
    // other one does not have.
    EXPECT_EQ (overlay.getBadgeText (utilDonkeyDist2Type), "Diode");
    EXPECT_EQ (overlay.getBadgeText (utilDonkeyDist2Range), "15%");
    EXPECT_EQ (overlay.getBadgeText (utilDonkeyDist3Type), "Fold");
    EXPECT_EQ (overlay.getBadgeText (utilDonkeyDist3Amount), "70%");
    EXPECT_EQ (processor.undoManager.getUndoDescription(), "Swap PhatFilter distortion 2 and 3");

    processor.undo();
    EXPECT_EQ (overlay.getBadgeText (utilDonkeyDist2Type), "Fold");

    processor.setLayoutProperty (LayoutKeys::locked[slot], true);
    // Under the lock the button does nothing, so the order restored by the undo stays.
    window.click (button);
    EXPECT_EQ (overlay.getBadgeText (utilDonkeyDist2Type), "Fold");
}

TEST_F (PhatFilterEditor, ARightClickListsTheChoicesInDisplayOrder)
{
    // A knob with a continuous value has no choices to list, so no menu opens.
    window.rightClick (knob (utilDonkeyCutoff));
    EXPECT_THAT (menuTexts(), testing::IsEmpty());

    window.rightClick (knob (utilDonkeyDist1Type));
    ASSERT_EQ (menuTexts().size(), 21u);
    EXPECT_EQ (menuTexts()[1], "Scream");
    answerMenu ("Waveshape");
    // The stored number belongs to the chosen type and not to its place in the menu, which is
    // sorted for display.
    EXPECT_EQ (get (utilDonkeyDist1Type), 12.0f);

    window.rightClick (knob (utilDonkeyBpType));
    EXPECT_THAT (menuTexts(), testing::ElementsAre ("Classic", "Clean", "Fat", "Sharp"));
    dismissMenu();
}

// A double-click resets a knob only after a delay, and a menu answers later still. Both can be
// pending when the editor is destroyed, and neither may act afterwards.
TEST_F (PhatFilterEditor, ItsMenuAndAPendingResetEndWithIt)
{
    set (utilDonkeyCutoff, 500);
    window.doubleClick (knob (utilDonkeyCutoff));
    window.rightClick (knob (utilDonkeyFilterType));
    ASSERT_FALSE (menuTexts().empty());

    // On a slow machine the reset may have come already.
    const float cutoff = get (utilDonkeyCutoff);
    // Destroys the overlay, so nothing below may use it or its knobs.
    owner.reset();
    // Waits past the moment at which the reset would have happened.
    pumpMessages (doubleClickDelayMs + 50);

    EXPECT_THAT (menuTexts(), testing::IsEmpty());
    EXPECT_EQ (get (utilDonkeyCutoff), cutoff);
}

//==============================================================================
struct AutoFilterEditor : testing::Test, OverlayRig<AutoFilterEditorOverlay>
{
    AutoFilterEditor() { overlay.open (slot); }
};

TEST_F (AutoFilterEditor, ButtonsChooseTypeAndSlope)
{
    // Buttons 0 to 3 choose the type and those from 4 on the slope, so button 6 stands for slope
    // 2.
    window.click (centreOf (overlay.getFilterButtonBounds (3)));
    window.click (centreOf (overlay.getFilterButtonBounds (6)));
    EXPECT_EQ (get (utilAutoFilterType), 3.0f);
    EXPECT_EQ (get (utilAutoFilterSlope), 2.0f);
    EXPECT_EQ (overlay.getFilterButtonLabel (6), "Narw");

    // The slope buttons are named after the type: the same button reads "Narw" for type 3 and
    // "18dB" for type 2.
    window.click (centreOf (overlay.getFilterButtonBounds (2)));
    EXPECT_EQ (overlay.getFilterButtonLabel (6), "18dB");
}

TEST_F (AutoFilterEditor, TheEnvelopesTargetsAreWrittenOut)
{
    const auto arrow = juce::String::fromUTF8 ("→ ");

    set (utilAutoFilterCutoff, 1000);
    set (utilAutoFilterEnvAmount, 0);
    EXPECT_EQ (overlay.getEnvelopeTargetText (utilAutoFilterCutoff), "");
    // An amount of 50 raises the cutoff by two octaves, so 1 kHz goes to 4 kHz and 3 kHz to 12
    // kHz. With an amount of 0 there is no target to show.
    set (utilAutoFilterEnvAmount, 50);
    EXPECT_EQ (overlay.getEnvelopeTargetText (utilAutoFilterCutoff), arrow + "4 kHz");
    set (utilAutoFilterCutoff, 3000);
    EXPECT_EQ (overlay.getEnvelopeTargetText (utilAutoFilterCutoff), arrow + "12 kHz");

    set (utilAutoFilterReso, 60);
    // The resonance is shifted by plain addition: 60 less 25 gives 35%.
    set (utilAutoFilterEnvAmountReso, -25);
    EXPECT_EQ (overlay.getEnvelopeTargetText (utilAutoFilterReso), arrow + "35%");
}

TEST_F (AutoFilterEditor, AFaderDoesNotJumpToAPress)
{
    set (utilAutoFilterSpread, 10);
    // The click lands in the middle of the fader, far from the value of 10, and must leave it
    // there. Only a movement may change it.
    window.click (knob (utilAutoFilterSpread));
    EXPECT_NEAR (get (utilAutoFilterSpread), 10.0f, 0.01f);
}

TEST_F (AutoFilterEditor, NoteTriggerDisablesTheThresholdWhichCanStillBeReset)
{
    const float standard = get (utilAutoFilterThreshold);
    // Moves away from the default so that the reset at the end has a visible effect.
    set (utilAutoFilterThreshold, standard - 5);
    set (utilAutoFilterTrigger, 1);
    ASSERT_TRUE (pumpUntil ([&] { return ! knob (utilAutoFilterThreshold).isEnabled(); }));

    const Spot threshold = knob (utilAutoFilterThreshold);
    window.drag (threshold, threshold.moved (0, -40));
    EXPECT_NEAR (get (utilAutoFilterThreshold), standard - 5, 0.01f);

    // Disabling stops drags but not the reset, which comes after a delay and so is awaited.
    window.doubleClick (threshold);
    EXPECT_TRUE (pumpUntil ([&] { return std::abs (get (utilAutoFilterThreshold) - standard) < 0.01f; }));
}

TEST (EnvelopeGraph, SegmentsKeepWithinReadableWidths)
{
    // Rounds the corners to whole pixels and turns them into text, so that a failure prints
    // readable points.
    const auto cornersOf = [] (const EnvelopeGraph& graph, float width)
    {
        std::vector<juce::String> corners;

        for (const auto corner : graph.getCorners ({ width, 100.0f }))
            corners.push_back (corner.roundToInt().toString());

        return corners;
    };

    // Without a delay the first two corners coincide. An attack of 1 ms still gets 6 px, the decay
    // 20 and the held sustain 16, and the release fills the other 58. A sustain of 25% lies at 75
    // of 100 px, as y grows downwards.
    EXPECT_THAT (cornersOf ({ .attackMs = 1, .decayMs = 240, .sustainPercent = 25 }, 100),
                 testing::ElementsAre ("0, 100", "0, 100", "6, 0", "26, 75", "42, 75", "100, 100"));

    // The longest times weigh 0.3, 0.34 and 0.3, and the release still 0.1.
    EXPECT_THAT (cornersOf ({ .delayMs = 2000, .attackMs = 2000, .decayMs = 2000, .sustainPercent = 100 }, 120),
                 testing::ElementsAre ("0, 100", "30, 100", "64, 0", "94, 0", "110, 0", "120, 100"));
}
// One graph has its sustain at the bottom and the other at the top, so dots at both extremes are
// tested against the two rows of labels.
TEST (EnvelopeGraph, ItsLabelsLieClearOfTheCurveAndItsDots)
{
    const juce::Rectangle box (0, 0, 400, 110); // as the editor has it at full size
    const auto [top, bottom] = EnvelopeGraph::getLabelRows (box);
    const auto plot = EnvelopeGraph::getPlot (box).toFloat();

    for (const auto& graph : { EnvelopeGraph { .attackMs = 5, .decayMs = 150, .sustainPercent = 0 },
                               EnvelopeGraph { .delayMs = 200, .attackMs = 500, .sustainPercent = 100 } })
    {
        for (const auto corner : graph.getCorners (plot))
        {
            // A dot is taken as 5 x 5 px around its corner, so half of it reaches beyond the
            // curve.
            const auto dot = juce::Rectangle (5.0f, 5.0f).withCentre (corner);
            EXPECT_FALSE (dot.intersects (top.toFloat()) || dot.intersects (bottom.toFloat())) << corner.toString();
        }
    }

    // Keeps the labels from winning their space by squeezing the plot: more than 60 of the 110 px
    // must remain.
    EXPECT_GT (plot.getHeight(), 60);
}
} // namespace
} // namespace Thudmesh
