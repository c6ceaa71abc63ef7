/*
 * Opens prompts, messages, menus, file choosers, call-outs and delayed calls on behalf of an owner
 * component, and checks how they end. The owner sits in a unique_ptr so that a test can delete it
 * while something is open, and calls counts the callbacks that got through. OwnerBound::findNewest
 * tells whether anything is still tied to an owner. Answers and closing windows often arrive
 * through the message loop, so tests pump messages before they check them.
 */
#include "tests/support/DialogAnswers.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
// Counts the components placed directly on the desktop, not their children. The number is only
// compared with an earlier reading, since other windows may be open.
int countWindows()
{
    return juce::Desktop::getInstance().getNumComponents();
}

// The item's id must not be 0, which JUCE reports for a menu dismissed without a choice.
juce::PopupMenu menuOfOne()
{
    juce::PopupMenu menu;
    menu.addItem (7, "Seven");
    return menu;
}

struct Dialogs : testing::Test
{
    Dialogs() { owner->setSize (400, 300); }

    std::unique_ptr<juce::Component> owner = std::make_unique<juce::Component>();
    int calls = 0;
};
} // namespace

// Each kind is opened twice, once left unanswered and once with an answer already under way, and
// the owner is deleted each time. Windows, modal state and the bound object must be gone at once,
// before any message is pumped, and no callback may follow.
TEST_F (Dialogs, EndWithTheirOwnerAndNeverCallBack)
{
    // Takes any arguments, so the one counter fits every callback signature below.
    const auto count = [this] (auto&&...) { ++calls; };

    // The openers reach owner through the fixture, so each call uses the component that the loop
    // has just created.
    const std::map<std::string, std::function<void()>> openers {
        { "prompt", [&] { askForName (*owner, "Title", "old", count); } },
        { "question", [&] { askToConfirm (*owner, "Title", "Sure?", "Yes", count); } },
        { "message", [&] { showMessage (*owner, juce::MessageBoxIconType::InfoIcon, "Title", "Done."); } },
        { "menu", [&] { showMenu (*owner, menuOfOne(), count); } },
        { "chooser",
          [&] {
              chooseFile (*owner, { "Title", "*", FileRequest::Mode::open, scratchFile ("a") }, count);
          } },
        { "call-out",
          [&] {
              showCallOut (*owner, std::make_unique<juce::Label>(), { 5, 5, 1, 1 });
          } },
        { "delayed call", [&] { callAfterDelay (*owner, 1, count); } },
    };

    for (const auto& [name, open] : openers)
    {
        for (const auto answerIsOnItsWay : { false, true })
        {
            SCOPED_TRACE (name);
            const auto windowsBefore = countWindows();
            // The round before has deleted the owner, so each one starts with a new component.
            owner = std::make_unique<juce::Component>();
            owner->setSize (400, 300);
            open();
            // Proves that something was opened. Otherwise the checks after the deletion would pass
            // without testing anything.
            ASSERT_NE (OwnerBound::findNewest<OwnerBound>(), nullptr);

            // exitModalState hands over its result later, through the message loop, so the owner
            // is deleted between the answer and its delivery. For an opener that shows nothing
            // modal, both rounds are the same.
            if (auto* modal = juce::Component::getCurrentlyModalComponent(); modal != nullptr && answerIsOnItsWay)
                modal->exitModalState (1);

            owner.reset();
            EXPECT_EQ (countWindows(), windowsBefore);
            EXPECT_EQ (juce::Component::getNumCurrentlyModalComponents(), 0);
            EXPECT_EQ (OwnerBound::findNewest<OwnerBound>(), nullptr);

            // 30 ms is well past the 1 ms of the delayed call, and gives a posted answer the
            // chance to arrive.
            pumpMessages (30);
            EXPECT_EQ (calls, 0);
        }
    }
}

TEST_F (Dialogs, ReturnInAnyFieldConfirmsAndEscapeCancels)
{
    TestWindow window (*owner);
    juce::StringArray answers;

    // Escape comes first with the same typing. If it confirmed, its texts would stand in answers
    // before those of Return.
    for (const auto key : { juce::KeyPress::escapeKey, juce::KeyPress::returnKey })
    {
        askForText (*owner, { "Save", {}, { { "name", " Kick " }, { "bank" } } },
                    [&] (const auto& texts) { answers.addArray (texts); });
        EXPECT_TRUE (Thudmesh::Test::openAlert()->getTextEditor ("name")->hasKeyboardFocus (true));
        // Moves the focus from the first field to the second, so that Return is pressed somewhere
        // other than where the dialog starts.
        Thudmesh::Test::openAlert()->getTextEditor ("bank")->grabKeyboardFocus();
        window.type ("Drums ");
        window.pressKey (key);
        // The alert closes through the message loop. The next round must not begin while this one
        // is still open.
        ASSERT_TRUE (pumpUntil ([] { return Thudmesh::Test::openAlert() == nullptr; }));
    }

    // One pair only, from Return, with the blanks around \" Kick \" and after \"Drums \" trimmed.
    EXPECT_EQ (answers, juce::StringArray ("Kick", "Drums"));
}

TEST_F (Dialogs, GiveTheKeysBackToTheComponentThatHadThem)
{
    // Claims every key and counts it, which shows whether a key pressed after a dialog has closed
    // arrives here, and just once.
    struct KeyTaker final : juce::Component
    {
        KeyTaker() { setWantsKeyboardFocus (true); }
        bool keyPressed (const juce::KeyPress&) override { return ++keys, true; }
        int keys = 0;
    } taker;

    owner->addAndMakeVisible (taker);
    taker.setBounds (0, 0, 100, 100);
    TestWindow window (*owner);

    // Waits for the title to change rather than for the alert to vanish, because the answer may
    // open another alert at once, as \"Refused\" does below.
    const auto closeAlertByKey = [&] (int key)
    {
        const auto title = Thudmesh::Test::alertTitle();
        window.pressKey (key);
        pumpUntil ([&] { return Thudmesh::Test::alertTitle() != title; });
    };

    const auto ignore = [] (auto&&) {};
    const std::map<std::string, std::function<void()>> dialogs {
        { "prompt",
          [&]
          {
              askForName (*owner, "Rename", "old", ignore);
              closeAlertByKey (juce::KeyPress::returnKey);
          } },
        { "message",
          [&]
          {
              showMessage (*owner, juce::MessageBoxIconType::InfoIcon, "Saved", "Done.");
              closeAlertByKey (juce::KeyPress::escapeKey);
          } },
        { "menu",
          [&]
          {
              showMenu (*owner, menuOfOne(), ignore);
              EXPECT_TRUE (chooseMenuItem ("Seven"));
          } },
        { "prompt, then its message",
          [&]
          {
              // The message opens from within the prompt's callback. The focus must still find its
              // way back to taker, not to the prompt that has closed in between.
              askForName (*owner, "Rename", "old",
                          [&] (auto&&)
                          { showMessage (*owner, juce::MessageBoxIconType::WarningIcon, "Refused", "No."); });
              closeAlertByKey (juce::KeyPress::returnKey);
              EXPECT_EQ (Thudmesh::Test::alertTitle(), "Refused");
              closeAlertByKey (juce::KeyPress::escapeKey);
          } },
        { "chooser",
          [&]
          {
              chooseFile (*owner, { "Title", "*", FileRequest::Mode::open, scratchFile ("a") }, ignore);
              // An empty answer stands for cancelling the chooser.
              Thudmesh::Test::answerFileChooser ({});
          } },
    };

    for (const auto& [name, openAndClose] : dialogs)
    {
        SCOPED_TRACE (name);
        // The click gives taker the focus that each dialog then has to return. The count is
        // cleared afterwards, so only the key pressed after the dialog is counted.
        window.click (taker);
        ASSERT_TRUE (taker.hasKeyboardFocus (false));
        taker.keys = 0;

        openAndClose();
        pumpMessages();
        EXPECT_TRUE (taker.hasKeyboardFocus (false));
        EXPECT_TRUE (window.pressKey ('z', TestWindow::ctrl));
        EXPECT_EQ (taker.keys, 1);
    }

    // An answer that hides the component leaves the keys with the nearest one around it that takes them.
    owner->setWantsKeyboardFocus (true);
    window.click (taker);
    askForName (*owner, "Rename", "old", [&] (auto&&) { taker.setVisible (false); });
    closeAlertByKey (juce::KeyPress::returnKey);
    EXPECT_TRUE (owner->hasKeyboardFocus (false));
}

// A window's picture lives in memory shared with the X server, which reads its requests when it likes. A window closed
// before then must leave the server nothing to find missing: Xlib ends the process on the error.
TEST_F (Dialogs, MayCloseTheMomentTheyHavePainted)
{
    for (int i = 0; i < 200; ++i)
    {
        juce::Component brief;
        // The widths run from 300 to 499, so no two of these windows have the same size.
        brief.setBounds (0, 0, 300 + i, 200);
        brief.addToDesktop (0);
        brief.setVisible (true);
        // Paints at once instead of waiting for the message loop. The window is then destroyed at
        // the end of the round, right after its picture was handed over.
        brief.getPeer()->performAnyPendingRepaintsNow();
    }

    TestWindow window (*owner);
    EXPECT_TRUE (owner->isShowing());
}

TEST_F (Dialogs, AMenuReportsTheChosenItem)
{
    TestWindow window (*owner);
    window.click (*owner);
    int chosen = 0;
    showMenu (*owner, menuOfOne(), [&] (int id) { chosen = id; });

    ASSERT_TRUE (chooseMenuItem ("Seven"));
    // The choice is reported through the message loop, so it needs pumping. After that, nothing
    // may remain bound to the owner.
    EXPECT_TRUE (pumpUntil ([&] { return chosen == 7; }));
    EXPECT_EQ (OwnerBound::findNewest<OwnerBound>(), nullptr);
}

TEST_F (Dialogs, ACallbackMayDeleteTheOwner)
{
    // This call is due in a minute and is still pending when the 1 ms call deletes the owner, so
    // the last check shows that it went too. The shorter one deletes the owner from inside its own
    // callback, so whatever runs it must not rely on the owner afterwards.
    callAfterDelay (*owner, 60000, [this] { ++calls; });
    callAfterDelay (*owner, 1, [this] { owner.reset(); });

    EXPECT_TRUE (pumpUntil ([this] { return owner == nullptr; }));
    EXPECT_EQ (OwnerBound::findNewest<OwnerBound>(), nullptr);
}

TEST_F (Dialogs, ASecondChooserReplacesTheFirstAndCancellingCallsNothing)
{
    // Opening the second chooser must drop the first without calling back, and the empty answer
    // below cancels the second. Either callback would raise calls.
    for (const auto* title : { "First", "Second" })
        chooseFile (*owner, { title, "*", FileRequest::Mode::save, scratchFile ("a") },
                    [this] (const auto&) { ++calls; });

    EXPECT_EQ (Thudmesh::Test::openFileRequest()->title, "Second");
    Thudmesh::Test::answerFileChooser ({});
    pumpMessages();

    EXPECT_EQ (Thudmesh::Test::openFileRequest(), nullptr);
    EXPECT_EQ (calls, 0);
}

TEST_F (Dialogs, AMessageBoxShowsItsWholeIcon)
{
    for (const auto type : { juce::MessageBoxIconType::WarningIcon, juce::MessageBoxIconType::InfoIcon })
    {
        showMessage (*owner, type, "Import bank", "That bank holds no presets.");
        auto& box = *Thudmesh::Test::openAlert();
        saveScreenshot (box, type == juce::MessageBoxIconType::WarningIcon ? "message-warning" : "message-info");
        const auto picture = snapshotOf (box);

        // Inside the outline, the icon is the only coloured thing in the box: its pixels lie clear of every edge.
        juce::Rectangle<int> icon;
        constexpr int outline = 2;

        // Saturation leaves out white and grey text, and brightness leaves out dark tints. What
        // remains grows into the smallest rectangle around all coloured pixels.
        for (int y = outline; y < picture.getHeight() - outline; ++y)
            for (int x = outline; x < picture.getWidth() - outline; ++x)
                if (const auto pixel = picture.getPixelAt (x, y);
                    pixel.getSaturation() > 0.5f && pixel.getBrightness() > 0.4f)
                    icon = icon.isEmpty() ? juce::Rectangle (x, y, 1, 1) : icon.getUnion ({ x, y, 1, 1 });

        // Fails when no coloured pixel was found, as the rectangle is then empty.
        EXPECT_GT (icon.getWidth(), 30);
        // The search begins 2 px from the edge, but the icon has to keep 4 px away. An icon cut
        // off at a side would have pixels in between and fail.
        EXPECT_TRUE (picture.getBounds().reduced (4).contains (icon)) << icon.toString();
        Thudmesh::Test::answerAlert ("OK");
    }
}

} // namespace Thudmesh
