/*
 * Plays clicks, double clicks and wheel turns on the cards of a patch canvas and checks what they
 * change: parameters, layout, undo steps, editor callbacks, menus and call-outs. Input goes
 * through the window, and the results are read from the processor, the canvas or the `Answers`
 * helpers. Slots count from 0, so the card that a comment calls M3 is slot 2.
 */
#include "tests/ui/canvas/CanvasFixtures.h"

namespace Thudmesh
{
namespace
{
using testing::ElementsAre;
using CanvasClicks = CanvasFixture;
} // namespace

TEST_F (CanvasClicks, StripsToggleTheirSwitchUnlessLocked)
{
    // Distances up from the bottom edge: on a card 200 high, the clicks would land at y 189 and y
    // 169.
    constexpr int lower = 11, upper = 31; // above the card's bottom

    const std::tuple<ModuleType, int, Param> cases[] {
        { typeOf (UtilityType::phaser), lower, Param::utilPhaserSync },
        { typeOf (UtilityType::phaser), upper, Param::utilPhaserFreeze },
        { typeOf (UtilityType::reverser), lower, Param::utilReverserSync },
        { typeOf (UtilityType::volumeShaper), lower, Param::utilVolShaperSync },
        { typeOf (UtilityType::flanger), lower, Param::utilFlangerSync },
        { typeOf (DynamicsType::transientShaper), lower, Param::dynNoteRetrig },
        { typeOf (UtilityType::pitchEnvelope), lower, Param::utilPitchEnvTrigger },
        { typeOf (UtilityType::reverb), lower, Param::utilReverbTrigger },
        { typeOf (UtilityType::advancedReverb), lower, Param::utilAdvReverbTrigger },
    };

    for (const auto& [type, height, param] : cases)
    {
        setModule (processor, 1, type);
        // Read once for both passes, so the locked pass has to come first: its click must leave
        // the value alone, and the unlocked click must then flip it. In the other order the locked
        // pass would start from a flipped value and fail.
        const auto before = params.isOn ({ 1, param });

        for (const auto locked : { true, false })
        {
            store (LayoutKeys::locked[1], locked);
            canvas.refresh();
            window.click (on (1, 120, canvas.getNodeBounds (1).getHeight() - height));
            EXPECT_EQ (params.isOn ({ 1, param }) == before, locked) << specOf (param).text;
        }
    }
}

TEST_F (CanvasClicks, StackButtonsAndTheWheelCountFromOneToSixteen)
{
    const auto minus = on (0, 40, 203), label = on (0, 120, 203), plus = on (0, 200, 203);
    std::vector<float> counts;

    // The first minus must give 1, the two pluses 2 and 3, the label must leave 3 alone, and the
    // last minus goes back to 2.
    for (const auto spot : { minus, plus, plus, label, minus })
    {
        window.click (spot);
        counts.push_back (get (0, Param::stack));
    }

    EXPECT_THAT (counts, ElementsAre (1, 2, 3, 3, 2));

    // The count is 2 before these two turns of the wheel and must be 3 after them, so exactly one
    // step may be added in all.
    window.wheel (body (0), 1.0f, TestWindow::ctrl);
    store (LayoutKeys::collapsed[0], true);
    window.wheel (header (0), 1.0f, TestWindow::ctrl);
    EXPECT_EQ (get (0, Param::stack), 3);
}

TEST_F (CanvasClicks, EachModuleOpensItsOwnEditor)
{
    using Canvas = PatchCanvasComponent;

    // Pairs each module with the canvas member that should be called. Several modules share the
    // curve editor, so a callback can appear more than once.
    const std::pair<ModuleType, Canvas::SlotCallback Canvas::*> cases[] {
        { typeOf (EqMode::easy), &Canvas::onOpenEqEditor },
        { typeOf (DistCurveType::waveshape), &Canvas::onOpenCurveEditor },
        { typeOf (DynamicsType::advancedCompressor), &Canvas::onOpenCompressorEditor },
        { typeOf (UtilityType::sample), &Canvas::onOpenSampleEditor },
        { typeOf (UtilityType::volumeShaper), &Canvas::onOpenCurveEditor },
        { typeOf (UtilityType::waveshaper), &Canvas::onOpenCurveEditor },
        { typeOf (UtilityType::pitchEnvelope), &Canvas::onOpenCurveEditor },
        { typeOf (UtilityType::clipDistortion), &Canvas::onOpenClipperEditor },
        { typeOf (UtilityType::phatFilter), &Canvas::onOpenPhatFilterEditor },
        { typeOf (UtilityType::autoFilter), &Canvas::onOpenAutoFilterEditor },
        { typeOf (UtilityType::dualFilter), &Canvas::onOpenDualFilterEditor },
        { typeOf (UtilityType::advancedReverb), &Canvas::onOpenAdvancedReverbEditor },
        { typeOf (UtilityType::bitcrusher), &Canvas::onOpenBitcrusherEditor },
    };

    for (const auto& [type, callback] : cases)
    {
        std::vector<int> opened;
        // Puts the previous callback back at the end of each round. It must be declared after
        // `opened`, so that the lambda is gone before the vector it refers to.
        const juce::ScopedValueSetter<Canvas::SlotCallback> bound (canvas.*callback,
                                                                   [&] (int slot) { opened.push_back (slot); });
        setModule (processor, 1, type);

        for (const auto locked : { true, false })
        {
            store (LayoutKeys::locked[1], locked);
            canvas.refresh();
            window.doubleClick (body (1));
            window.click (at (CardGeometry::editStrip (canvas.getNodeBounds (1), traitsOf (type)).getCentre()));
        }

        // Slot 1 has had four gestures, two locked and two unlocked, of which two may report. This
        // one on slot 0 must add nothing, or a 0 would show up in the list.
        window.doubleClick (body (0));
        EXPECT_THAT (opened, ElementsAre (1, 1)) << typeNameOf (type);
    }
}

TEST_F (CanvasClicks, HeaderButtonsAndPillsWorkOnALockedCard)
{
    put (2, UtilityType::sampleDelay, { 300, 400 });
    ready();
    // The test compares with this value instead of assuming how the link starts out.
    const auto linked = params.isOn ({ 2, Param::utilSampleDelayLink });

    // Locking comes first, so that the other three clicks meet a locked card. Collapsing comes
    // last, because a card 34 high no longer reaches down to the pill at y 78.
    window.click (lockButton (2));
    window.click (bypassButton (2));
    window.click (on (2, 30, 78));
    window.click (collapseButton (2));

    EXPECT_TRUE (patch()[2].locked && patch()[2].bypassed);
    EXPECT_NE (params.isOn ({ 2, Param::utilSampleDelayLink }), linked);
    EXPECT_EQ (canvas.getCard (2).getCardBounds().getHeight(), 34);

    // Collapsing is a matter of the view, and is not undone.
    processor.undo();
    // One undo has to take back the lock, even though other clicks came after it, and must leave
    // the card collapsed.
    EXPECT_FALSE (patch()[2].locked);
    EXPECT_TRUE (patch()[2].collapsed);

    window.click (on (outputNode, 80, 165));
    window.click (on (outputNode, 160, 14));
    // Repeats the first click after the card has shrunk to a height of 34, so y 165 now lies below
    // it. If the switch still answered, mono would be toggled twice and end up where it began.
    window.click (on (outputNode, 80, 165));
    EXPECT_TRUE (params.isOn (Global::masterMono));
    EXPECT_EQ (canvas.getNodeBounds (outputNode).getHeight(), 34);
}

TEST_F (CanvasClicks, ADoubleClickOnACardWithoutAnEditorSaysSo)
{
    setModule (processor, 1, typeOf (DynamicsType::clipper));
    ready();

    window.doubleClick (body (1));
    // The cast gives null both when no call-out is open and when it holds something other than a
    // label, so one assertion covers both.
    const auto* note = dynamic_cast<juce::Label*> (Answers::openCallOut());
    ASSERT_NE (note, nullptr);
    EXPECT_EQ (note->getText(), "Clipper has no editor: all of its controls are on its card.");
}

TEST_F (CanvasClicks, LockingAndUnlockingAreNamedSteps)
{
    put (2, UtilityType::pan, { 300, 400 });
    ready();

    // Two clicks on the same button must leave two steps, each named after what it did.
    window.click (lockButton (2));
    window.click (lockButton (2));
    EXPECT_EQ (history(), "Lock module,Unlock module");
}

TEST_F (CanvasClicks, TheCardOnTopTakesThePressAndShowsTheTooltip)
{
    // The cards lie 22 pixels apart and overlap almost completely, and the one placed later starts
    // on top.
    put (2, UtilityType::pan, { 300, 400 });
    put (3, UtilityType::pan, { 322, 400 });
    ready();

    // Here M3's lock lies under M4's bypass button.
    window.click (lockButton (2));
    EXPECT_TRUE (patch()[3].bypassed && ! patch()[2].locked);

    // This spot is 10 pixels into M3, left of where M4 begins, so only M3 can take the press. That
    // brings M3 to the front, and the next click reaches its own lock. M4 must still be bypassed,
    // which shows that its button was not hit a second time.
    window.click (on (2, 10, 20));
    window.click (lockButton (2));
    EXPECT_TRUE (patch()[3].bypassed && patch()[2].locked);

    auto* underMouse = dynamic_cast<juce::TooltipClient*> (canvas.getComponentAt (502, 414));
    ASSERT_NE (underMouse, nullptr);
    EXPECT_EQ (underMouse->getTooltip(), "Unlock module");
}

TEST_F (CanvasClicks, ASwapNeedsASecondOrdinaryUnlockedCard)
{
    put (2, UtilityType::groupIn, { 100, 400 });
    put (3, UtilityType::pan, { 400, 400 });
    store (LayoutKeys::locked[3], true);
    ready();

    // A group's card cannot start a swap, so no slot may be marked.
    window.click (swapButton (2));
    EXPECT_EQ (canvas.getMarks().swapSourceSlot, noSlot);

    // Five places where a swap cannot end: the source itself, the group, the locked card, the
    // output and the empty canvas. Each round marks slot 0 afresh, and the right click must clear
    // the mark.
    for (const auto spot : { swapButton (0), body (2), body (3), body (outputNode), at (800, 500) })
    {
        window.click (swapButton (0));
        EXPECT_EQ (canvas.getMarks().swapSourceSlot, 0);
        window.rightClick (spot);
        EXPECT_EQ (canvas.getMarks().swapSourceSlot, noSlot);
    }

    EXPECT_EQ (numSteps(), 0);
    // The right clicks were used up by cancelling, so none of them may have opened a menu or a
    // call-out.
    EXPECT_TRUE (Answers::openCallOut() == nullptr && Answers::menuItems().empty());

    window.click (swapButton (0));
    // While a source is marked, a press anywhere on the other card completes the swap, even over a
    // knob. The history must show the swap alone, with no edit of the knob.
    window.click (on (1, 120, 150)); // on a knob
    EXPECT_TRUE (patch()[0].type.is (ModuleKind::distortion) && patch()[1].type.is (ModuleKind::filter));
    EXPECT_EQ (history(), "Swap modules");
}

TEST_F (CanvasClicks, MenusOfferWhatTheCardAllows)
{
    // Closes the menu again before returning, so each call starts with none open and nothing is
    // chosen.
    const auto menuOf = [&] (int slot)
    {
        window.rightClick (header (slot));
        const auto texts = Answers::menuTexts();
        Answers::dismissMenu();
        return texts;
    };

    setModule (processor, 1, typeOf (UtilityType::sample));
    put (2, UtilityType::groupIn, { 100, 400 });
    ready();

    EXPECT_THAT (menuOf (0), ElementsAre ("Rename...", "Duplicate", "Remove"));
    EXPECT_THAT (menuOf (1),
                 ElementsAre ("Load Sample...", "Rename Sample...", "Rename Module...", "Duplicate", "Remove"));
    EXPECT_THAT (menuOf (2), ElementsAre ("Rename Group...", "Delete Group"));
    EXPECT_EQ (numSteps(), 0);

    // The same card as before, now locked and with the slots filled: the entries stay in place,
    // four of them in brackets, and only `Remove` is still plain.
    fillSlots();
    store (LayoutKeys::locked[1], true);
    EXPECT_THAT (menuOf (1),
                 ElementsAre ("[Load Sample...]", "[Rename Sample...]", "[Rename Module...]", "[Duplicate]", "Remove"));
}

TEST_F (CanvasClicks, MenuItemsEditTheirCard)
{
    const auto choose = [&] (int slot, const char* item)
    {
        window.rightClick (header (slot));
        Answers::answerMenu (item);
    };

    const auto rename = [&] (int slot, const char* item, const char* name)
    {
        choose (slot, item);
        Answers::answerAlert ("OK", { { "name", name } });
    };

    put (2, UtilityType::sample, { 100, 400 });
    put (3, UtilityType::groupIn, { 500, 400 });
    ready();

    choose (2, "Load Sample...");
    Answers::answerFileChooser (soundFile ("Kick.wav"));
    // The spaces around the name must be trimmed. The empty name that follows must be ignored, so
    // `Boom` stays.
    rename (2, "Rename Sample...", " Boom ");
    rename (2, "Rename Sample...", "");
    EXPECT_EQ (processor.getSampleName (2), "Boom");

    rename (0, "Rename...", "Sweep");
    rename (3, "Rename Group...", "Bus");
    EXPECT_EQ (processor.getModuleName (0), "Sweep");
    EXPECT_EQ (getGroupLabel (processor, 3), "Bus");

    // Slots 0 to 3 are in use, so the copy is expected in slot 4.
    choose (2, "Duplicate");
    EXPECT_TRUE (canvas.getCard (4).isVisible());

    choose (0, "Remove");
    choose (3, "Delete Group");
    EXPECT_FALSE (canvas.getCard (0).isVisible() || canvas.getCard (3).isVisible());
    // Eight menu items were chosen above, but six steps are expected, so a choice does not always
    // add one.
    EXPECT_EQ (numSteps(), 6);
}
} // namespace Thudmesh
