/*
 * Works the panel's chips, knobs, pad, tabs and lamp with the mouse at fixed pixel positions, and
 * checks its repaints and the envelope drawing. Mouse actions change parameters or the layout
 * tree, and the tests read the result there or from the control. After changes that do not come
 * from the mouse, a tick or a direct timer callback brings the panel up to date. The envelope test
 * at the end uses the shape alone, without a panel.
 */
#include "tests/support/RepaintWatch.h"
#include "tests/ui/shell/panels/ModulationFixture.h"
#include "ui/shell/panels/modulation/MatrixSection.h"
#include "ui/shell/panels/modulation/ModulatorPreview.h"

namespace Thudmesh
{

using namespace Thudmesh::Test;
using ModulationPanelTest = ModulationFixture;

// The number beside each point is the source that the drag must name, so the chip at (50, 44)
// gives modsrc:1.
TEST_F (ModulationPanelTest, ChipsCarryTheirSourceAfterSixPixels)
{
    const std::pair<Spot, int> chips[] { { at (50, 44), 1 },    { at (120, 98), 4 },   { at (50, 152), 9 },
                                         { at (120, 152), 10 }, { at (230, 170), 11 }, { at (230, 188), 12 },
                                         { at (400, 45), 5 },   { at (500, 45), 8 },   { at (600, 45), 6 },
                                         { at (700, 45), 7 } };

    for (const auto& [chip, source] : chips)
    {
        window.press (chip);
        window.dragTo (chip.moved (6, 0));
        EXPECT_EQ (window.getCurrentDragDescription().toString(), "modsrc:" + juce::String (source));

        // Escape cancels the drag before the button is released, so nothing is dropped on the
        // panel. The end of a drag arrives through the message loop and has to be waited for, or
        // the next press would meet a drag still running.
        window.pressKey (juce::KeyPress::escapeKey);
        window.release();
        ASSERT_TRUE (pumpUntil ([this] { return ! window.isDragAndDropActive(); }));
    }

    // Neither a press nor a cancelled drag may count as a click, which would have opened the
    // rename dialog.
    EXPECT_EQ (openAlert(), nullptr);
    EXPECT_EQ (controlAt<KnobEntry> (590, 84)->getName(), "Attack") << "a dragged tab is not selected";
}

TEST_F (ModulationPanelTest, AChipMovedFivePixelsRenames)
{
    const auto& macro5 = *controlAt<KnobEntry> (58, 170);

    // A click with shift held leaves the name alone.
    window.click (at (50, 152), TestWindow::shift);
    EXPECT_EQ (openAlert(), nullptr);

    // Five pixels are one short of a drag, so a slightly shaky click still renames.
    window.drag (at (50, 152), at (55, 152));
    EXPECT_EQ (alertTitle(), "Rename macro");
    answerAlert ("OK", { { "name", " Growl " } });
    // Names are stored by an index from 0, so Macro 5 is macroName4. The spaces typed around the
    // name are cut off.
    EXPECT_EQ (processor.layoutTree["macroName4"].toString(), "Growl");
    EXPECT_EQ (macro5.getName(), "Growl");

    window.click (at (230, 188));
    answerAlert ("OK", { { "name", "Tone" } });
    EXPECT_EQ (processor.layoutTree["padAxisName1"].toString(), "Tone");
    EXPECT_EQ (processor.getHistoryDescriptions(), juce::StringArray ("Rename macro", "Rename X-Y axis"));

    // Position 0 lies before both renames. The knob found at the start is still the same object
    // and takes its standard name back.
    processor.jumpToHistoryPosition (0);
    tick();
    EXPECT_EQ (macro5.getName(), "Macro 5");
}

TEST_F (ModulationPanelTest, AKnobTurnsTakesATypedValueAndResets)
{
    const auto knob = at (130, 62);

    window.drag (knob, knob.moved (0, -50));
    // The knob starts at 0 and 50 pixels upwards make 20, so a pixel is worth 0.4.
    EXPECT_NEAR (value (macroParam (1)), 20.0f, 0.01f);

    processor.setMacroName (1, "Growl");
    tick();
    window.rightClick (knob);
    // The dialog names the knob by its current name, hence the rename and the tick before it.
    EXPECT_EQ (alertMessage(), "Growl");
    answerAlert ("OK", { { "val", "75" } });
    EXPECT_NEAR (value (macroParam (1)), 75.0f, 0.01f);

    window.doubleClick (knob);
    EXPECT_TRUE (pumpUntil ([this] { return value (macroParam (1)) == 0.0f; }));
}

TEST_F (ModulationPanelTest, ThePadAndItsValuesFollowTheMouse)
{
    const auto expectPad = [this] (float x, float y)
    {
        EXPECT_NEAR (value (Global::padX), x, 0.01f);
        EXPECT_NEAR (value (Global::padY), y, 0.01f);
    };

    // With ctrl held, a click on the pad moves nothing.
    window.click (at (292, 83), TestWindow::ctrl);
    expectPad (0, 0);

    window.click (at (292, 83));
    expectPad (50, 25);

    // The drag ends far to the left of the pad and below it, and both axes stop at -100.
    window.drag (at (262, 98), at (20, 220));
    expectPad (-100, -100);
    // Closes the step that is still open, so that the last entry of the history is this drag.
    processor.finishUndoTransaction();
    EXPECT_EQ (processor.getHistoryDescriptions().strings.getLast(), "Move X-Y pad"); // not after one of its axes

    // On the X value, 30 pixels to the right add 30, from -100 to -70. The 70 pixels upwards add
    // nothing.
    window.drag (at (300, 170), at (330, 100));
    expectPad (-70, -100);

    window.press (at (300, 188));
    // Shift makes the step finer: 40 pixels add 10 to Y instead of 40.
    window.dragTo (at (340, 148), TestWindow::shift);
    window.release();
    expectPad (-70, -90);

    window.doubleClick (at (300, 188));
    EXPECT_EQ (alertMessage(), "X-Y Pad: Y");
    answerAlert ("OK", { { "val", "12" } });
    expectPad (-70, 12);
}

TEST_F (ModulationPanelTest, EachTabShowsTheControlsThatItsModeUses)
{
    window.click (at (500, 45));
    EXPECT_EQ (controlAt<BoundKnob> (735, 138)->getParam(), ParamRef (envParam (Global::env1Threshold, 1)));

    choose (600, 178, "Note Trigger");
    EXPECT_EQ (value (envParam (Global::env1TriggerMode, 1)), 1.0f);
    // The threshold knob belongs to a mode that this envelope has just left, so its place on the
    // panel is now empty.
    EXPECT_EQ (controlAt<BoundKnob> (735, 138), nullptr);

    window.click (at (700, 45), TestWindow::shift);
    EXPECT_EQ (controlAt<BoundKnob> (595, 84)->getParam(), ParamRef (lfoParam (Global::lfo1Rate, 1)));

    // Turns on the tempo sync. The tick lets the panel swap the rate knob for the list of
    // divisions, which the next line picks from at the very same point.
    window.click (at (595, 178));
    tick();
    choose (595, 84, "1/8T");
    choose (665, 178, "1-Shot");
    EXPECT_EQ (value (lfoParam (Global::lfo1Sync, 1)), 1.0f);
    EXPECT_EQ (value (lfoParam (Global::lfo1Division, 1)), (float) TempoDivision::eighthTriplet);
    EXPECT_EQ (value (lfoParam (Global::lfo1Trigger, 1)), (float) LfoTrigger::oneShot);

    std::vector<int> edited;
    panel.onEditLfoShape = [&] (int lfo) { edited.push_back (lfo); };

    // The first click comes before Draw is chosen and must not ask for the shape editor. Only the
    // second may, which leaves a single entry: index 1, the second LFO.
    window.click (at (665, 198));
    choose (595, 138, "Draw");
    window.click (at (665, 198));
    EXPECT_THAT (edited, testing::ElementsAre (1));
}

TEST_F (ModulationPanelTest, ANoteLightsTheMidiLampForTwelveTicksUnlessBypassed)
{
    const auto& matrix = *findChild<MatrixSection> (panel);

    patch.noteOn (0).render (silence (64));
    panel.timerCallback();
    EXPECT_EQ (matrix.getMidiActivity(), 1.0f);

    // The callback before the loop lights the lamp, and each further one brings it nearer to going
    // out. It is still lit at tick 12 and dark at tick 13.
    for (int ticks = 1; ticks <= 13; ++ticks)
    {
        panel.timerCallback();
        EXPECT_EQ (matrix.getMidiActivity() > 0.0f, ticks < 13) << ticks;
    }

    // Switches the bypass on. The lamp is already dark here, so a note that got through would
    // show.
    window.click (at (1380, 22));
    patch.noteOn (0).render (silence (64));
    panel.timerCallback();
    EXPECT_EQ (matrix.getMidiActivity(), 0.0f);
}

TEST_F (ModulationPanelTest, ARefreshRepaintsOnlyWhatChanged)
{
    patch.modulate (ModSource::lfo1, { 0, Param::filterCutoff }, 50);
    tick();

    auto& repaints = RepaintWatch::watch (panel);
    // Drops whatever attaching the watch and the earlier tick left behind.
    repaints.takeArea();
    patch.render (noise (0.5f, 4800));
    panel.timerCallback();
    // The LFO moves the cutoff while this plays, but nothing that the panel draws has changed.
    EXPECT_TRUE (repaints.takeArea().isEmpty());

    patch.set (Global::macro1, 30);
    panel.timerCallback();
    // One macro knob redraws its own cell and no more.
    EXPECT_EQ (repaints.takeArea(), juce::Rectangle (26, 38, 64, 48));

    patch.module (0, FilterType::notch);
    panel.timerCallback();
    EXPECT_TRUE (repaints.takeArea().isEmpty()) << "a filter of any type offers the same destinations";
}

TEST (EnvelopePreview, SharesItsWidthAmongTheStagesAndPicksAGrid)
{
    const EnvelopeShape shape { .attack = 100, .hold = 200, .decay = 300, .sustainPercent = 60, .release = 400 };
    // Corners in ms and level. Attack ends at 100, hold at 300 and decay at 600; sustain takes a
    // width of 180 here and release the last 400, which makes 1180. The shape gives x as a
    // fraction of the width, so the loop multiplies by 1180.
    const std::array<juce::Point<float>, 6> expected {
        { { 0, 0 }, { 100, 1 }, { 300, 1 }, { 600, 0.6f }, { 780, 0.6f }, { 1180, 0 } }
    };

    for (size_t i = 0; i < expected.size(); ++i)
    {
        EXPECT_NEAR (shape.corners()[i].x * 1180.0f, expected[i].x, 0.01f);
        EXPECT_NEAR (shape.corners()[i].y, expected[i].y, 0.001f);
    }

    // The grid step grows with the length shown: 200 ms for this shape and 50 ms for the default
    // one.
    EXPECT_EQ (shape.gridStepMs(), 200);
    EXPECT_EQ (EnvelopeShape().gridStepMs(), 50);
    // Since x is a fraction of the whole length, a default shape must still have a length to
    // divide by.
    EXPECT_TRUE (EnvelopeShape().corners().back().isFinite());
}

} // namespace Thudmesh
