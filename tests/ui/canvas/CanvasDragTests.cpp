/*
 * Plays mouse gestures on a patch canvas and checks what they do to cables, card places, the view
 * and the undo history. The fixture's window sends the input to Spots on the canvas, and the
 * results are read back from the processor's patch or the canvas's marks. ready() ends a set-up,
 * so that the list of steps starts empty. The EqDots tests do the same with the dots on an
 * equaliser's plot, where pixels stand for octaves and decibels.
 */
#include "model/ModDestinations.h"
#include "tests/ui/canvas/CanvasFixtures.h"

namespace Thudmesh
{
namespace
{
using CanvasDrags = CanvasFixture;
using DragMode = PatchCanvasComponent::DragMode;

// The handle sits where the cable meets M2: on the left edge at x 276 and 107 px below the top at
// y 90.
constexpr Point inputPin { 140, 46 }, handleOfM2 { 276, 197 }, onLastCable { 684, 166 };
} // namespace

TEST_F (CanvasDrags, ACableIsDrawnFromAPinToAnyNodeButTheInput)
{
    put (2, UtilityType::bandSplit, { 300, 400 });
    setCables ({});
    ready();

    window.drag (at (inputPin), body (2));
    window.drag (on (2, 240, 107), body (outputNode));
    window.drag (on (2, 236, 53), body (2));
    // The last two drags add nothing: the input node takes no cable, and (700, 500) is empty
    // canvas.
    window.drag (on (0, 240, 107), body (inputNode));
    window.drag (at (inputPin), at (700, 500));

    EXPECT_EQ (cables(), (Cables { { inputNode, 2, 0, 0 }, { 2, outputNode, 0, 2 }, { 2, 2, 0, 1 } }));
    EXPECT_EQ (history(), "Add cable,Add cable,Add cable");
}

TEST_F (CanvasDrags, AHandleWeighsItsCableAndARightClickRemovesIt)
{
    setCables ({ { inputNode, 0 }, { 0, 1, 0 } });
    ready();

    // The cable starts at amount 0 and 75 px give 50, so a unit takes 1.5 px. With shift the same
    // pull adds only 12.5.
    window.drag (at (handleOfM2), at (handleOfM2).moved (0, -75));
    EXPECT_FLOAT_EQ (cables()[1].amount, 50);

    window.drag (at (handleOfM2), at (handleOfM2).moved (0, -75), TestWindow::shift);
    EXPECT_FLOAT_EQ (cables()[1].amount, 62.5f);

    // 300 px down would take off 200, so the amount stops at 0 and the cable stays.
    window.drag (at (handleOfM2), at (handleOfM2).moved (0, 300));
    EXPECT_EQ (cables()[1].amount, 0);

    window.rightClick (at (handleOfM2));
    EXPECT_EQ (cables(), (Cables { { inputNode, 0 } }));
    EXPECT_EQ (history(), "Set cable amount,Set cable amount,Set cable amount,Remove cable");
}

TEST_F (CanvasDrags, HoveringMarksAPinOrAHandle)
{
    window.move (at (inputPin));
    EXPECT_EQ (canvas.getMarks().hoveredPin, (OutputPin { inputNode, 0 }));

    window.move (at (handleOfM2).moved (5, 0));
    EXPECT_EQ (canvas.getMarks().hoveredPin, OutputPin());
    EXPECT_EQ (canvas.getMarks().hoveredCable, 1);

    window.moveAway();
    EXPECT_TRUE (canvas.getMarks() == CanvasMarks());
}

TEST_F (CanvasDrags, AMoveIsOneStepAndAClickIsNone)
{
    window.click (header (1));
    window.press (header (1));
    window.dragTo (at (600, 400));
    // Back at the point of the press, 276 + 60 and 90 + 8, so no move is left to record.
    window.dragTo (at (336, 98));
    window.release();

    EXPECT_EQ (numSteps(), 0);
    EXPECT_FALSE (layout.hasProperty (LayoutKeys::x[1]));

    window.drag (header (1), header (1).moved (100, 300));
    // These aims lie beyond the edges, so the cards are held inside. M1 is 240 by 214 px, and its
    // far corner stops at (2396, 2596).
    window.drag (header (inputNode), at (1, 1));
    window.drag (header (outputNode), at (9000, 9000));
    window.drag (header (0), at (9000, 9000));

    EXPECT_EQ (canvas.getCard (1).getCardBounds().getPosition(), Point (376, 390));
    EXPECT_EQ (cornerOf (inputNode), Point (24, 4));
    EXPECT_EQ (cornerOf (outputNode), Point (2220, 2363));
    EXPECT_EQ (cornerOf (0), Point (2156, 2382));
    EXPECT_EQ (history(), "Move M2,Move Audio in,Move Output,Move M1");

    processor.jumpToHistoryPosition (0);
    EXPECT_EQ (cornerOf (1), Point (276, 90));
}

TEST_F (CanvasDrags, OnlyAFreeOrdinaryModuleDropsIntoACable)
{
    put (2, UtilityType::gain, { 100, 400 });
    put (3, UtilityType::groupIn, { 400, 400 });
    ready();
    const auto chain = cables();

    // M1 already has cables and M4 is a group module, so both move without being patched in.
    for (const auto slot : { 0, 3 })
    {
        window.drag (header (slot), at (onLastCable));
        EXPECT_EQ (cables(), chain);
        processor.undo();
        canvas.refresh();
    }

    window.press (header (2));
    window.dragTo (at (onLastCable));
    EXPECT_EQ (canvas.getMarks().insertCable, 2);

    window.release();
    EXPECT_EQ (cables(), (Cables { chain[0], chain[1], { 1, 2, 0 }, { 2, outputNode } }));
    EXPECT_TRUE (canvas.getMarks() == CanvasMarks());

    processor.undo();
    EXPECT_EQ (cables(), chain);
}

TEST_F (CanvasDrags, AnUndoEndsTheDragThatItInterrupts)
{
    processor.beginTransaction ({});
    processor.removeCable (0);
    canvas.refresh();

    // With the first cable gone this one has index 0, and the undo moves it back to 1. A drag that
    // lived on could weigh the wrong cable.
    window.press (at (handleOfM2));
    processor.undo();
    window.dragTo (at (handleOfM2).moved (0, 75));
    window.release();

    EXPECT_EQ (cables(), (Cables { { inputNode, 0 }, { 0, 1 }, { 1, outputNode } }));
}

TEST_F (CanvasDrags, AnInterruptedMoveLeavesNothingThatUndoCannotReach)
{
    window.drag (header (1), header (1).moved (0, 300));
    processor.beginTransaction ({});
    processor.removeCable (0);

    // The first undo brings the cable back, the second the card's old place.
    for (const auto expected : { Point (276, 390), Point (276, 90) })
    {
        window.press (header (1));
        window.dragTo (at (700, 500));
        // The undo comes while the card is held. It must drop the unfinished move and still take
        // back the step before it.
        processor.undo();
        window.release();
        EXPECT_EQ (cornerOf (1), expected);
    }
}

TEST_F (CanvasDrags, TheMiddleButtonAndTheWheelMoveTheView)
{
    window.wheel (body (outputNode), -1.0f);
    window.wheel (body (1), -1.0f);
    EXPECT_EQ (viewport.getViewPosition(), Point());

    window.drag (body (1), body (1).moved (-120, -70), TestWindow::middle);
    EXPECT_EQ (viewport.getViewPosition(), Point (120, 70));

    window.wheel (at (700, 500), -1.0f);
    EXPECT_GT (viewport.getViewPositionY(), 70);
}

TEST_F (CanvasDrags, MixerFadersAnswerWhereTheyAreDrawn)
{
    put (2, UtilityType::mixer, { 300, 400 });
    // Three of these cables enter the mixer, so it has three bars, and the last bar belongs to
    // index 3.
    setCables ({ { inputNode, 2, 0 }, { 0, 1 }, { 0, 2, 0 }, { 1, 2, 0 } });
    ready();

    // Three bars of 24 px, 4 px apart, centred: the last is at 136 to 160.
    const auto fader = on (2, 158, 31);
    const auto pull = [&] { window.drag (fader, fader.moved (0, -30)); };

    pull();
    EXPECT_FLOAT_EQ (cables()[3].amount, 20);

    put (3, UtilityType::groupIn, { 700, 400 });

    for (const auto* key : { &LayoutKeys::locked, &LayoutKeys::collapsed, &LayoutKeys::groupId })
    {
        // The 3 suits every key: it counts as true for the first two, and as a group it names the
        // slot filled above.
        store ((*key)[2], 3);
        pull();
        EXPECT_FLOAT_EQ (cables()[3].amount, 20) << (*key)[2].toString();
        layout.removeProperty ((*key)[2], nullptr);
    }
}

namespace
{
/** An Advanced EQ whose plot spans 304 to 536 and has 0 dB at y 470, with one band at 632 Hz: the plot's centre. */
struct EqDots : CanvasFixture
{
    EqDots()
    {
        put (2, EqMode::full, { 300, 400 });
        params.set ({ 2, Param::eqBandCount }, 0);
        // 632.46 is the square root of 20 * 20000, the middle of a logarithmic scale from 20 Hz to
        // 20 kHz.
        processor.addEqBand (2, 632.46f, 0);
        ready();
    }

    int numBands() const { return params.getInt ({ 2, Param::eqBandCount }); }

    const Spot dot = at (420, 470);
};
} // namespace

TEST_F (EqDots, ADotIsDraggedFromWhereTheOffsetsPutIt)
{
    params.set ({ 2, Param::eqFreqOffset }, 12);
    params.set ({ 2, Param::eqOffset }, 15);

    // The offsets show the dot at (443, 450), an octave and 15 dB away, so this drag from its bare
    // place meets nothing.
    window.drag (dot, at (304, 430));
    EXPECT_NEAR (get (2, Param::eqFreq1), 632.5, 1);

    // An octave is 23 px and 15 dB are 20 px.
    window.drag (at (443, 450), at (420, 460));
    EXPECT_NEAR (get (2, Param::eqFreq1), 316.2, 1);
    EXPECT_NEAR (get (2, Param::eqGain1), -7.5, 0.1);
}

TEST_F (EqDots, AModulatedDotStaysUnderThePointer)
{
    // Half of the way up to +30 dB, which is 20 px.
    auto& offset = processor.engine.modOffsets[2][(size_t) modRowOf (Param::eqGain1)];
    offset.store (0.5f);
    // The pull is level, so the band's own gain must stay at 0: the 15 dB of modulation must not
    // be written into it.
    window.drag (at (420, 450), at (443, 450));
    offset.store (0.0f);

    EXPECT_NEAR (get (2, Param::eqFreq1), 1255, 5);
    EXPECT_NEAR (get (2, Param::eqGain1), 0, 0.1);
}

TEST_F (EqDots, RightClicksStepTheTypeAndAPassBandHasNoGain)
{
    window.click (dot, TestWindow::right, 2);
    window.rightClick (dot);
    ASSERT_EQ (numBands(), 1);
    EXPECT_EQ (params.getChoice<EqBandType> ({ 2, Param::eqType1 }), EqBandType::lowPass);

    // 40 px up would be 30 dB, but a low pass takes only the frequency, which is 20 kHz at the
    // plot's right edge.
    window.drag (dot, at (536, 430));
    EXPECT_NEAR (get (2, Param::eqFreq1), 20000, 1);
    EXPECT_NEAR (get (2, Param::eqGain1), 0, 1e-4);
}

TEST_F (EqDots, ADoubleClickAddsOrRemovesABandAndArmsNothing)
{
    // This is a quarter of the way along the 232 px plot, and 20 * 1000^0.25 is 112.5 Hz. 20 px
    // above the 0 dB line are 15 dB.
    window.doubleClick (at (362, 450));
    EXPECT_EQ (canvas.getDragMode(), DragMode::none);
    EXPECT_NEAR (get (2, eqParam (Param::eqFreq1, 1)), 112.5, 1);
    EXPECT_NEAR (get (2, eqParam (Param::eqGain1, 1)), 15, 0.1);

    window.doubleClick (dot);
    EXPECT_EQ (numBands(), 1);
    EXPECT_EQ (history(), "Add EQ band,Remove EQ band");
}

TEST_F (EqDots, OnlyTheDotsOfAnOpenUnlockedCardAnswer)
{
    const auto poke = [&]
    {
        window.wheel (dot, 0.25f);
        window.drag (dot, dot.moved (0, -20));
    };

    put (3, UtilityType::groupIn, { 700, 400 });

    for (const auto* key : { &LayoutKeys::locked, &LayoutKeys::collapsed, &LayoutKeys::groupId })
    {
        store ((*key)[2], 3);
        ready();
        poke();
        EXPECT_EQ (numSteps(), 0) << (*key)[2].toString();
        layout.removeProperty ((*key)[2], nullptr);
    }

    // With the keys gone the same gestures work, which shows that they were refused above and did
    // not just miss.
    poke();
    EXPECT_NEAR (get (2, Param::eqQ1), 2, 0.02);
    EXPECT_NEAR (get (2, Param::eqGain1), 15, 0.1);
}
} // namespace Thudmesh
