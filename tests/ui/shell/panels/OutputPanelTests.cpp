/*
 * Drives the output panel through a test window, as a mouse and keyboard would, and checks its
 * folding layout, note readout, project notes, history rows and pins. The fixture places the panel
 * in a viewport and finds its child views once, so tests click at fixed coordinates in the panel
 * or a child. Results are read back from the children's bounds and from the processor's
 * parameters, history and trees. Timer callbacks are either called by hand, which puts a tick at a
 * known point, or left to run under pumpUntil.
 */
#include "ui/shell/panels/output/OutputPanel.h"

#include "model/StateIds.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/RepaintWatch.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using namespace Thudmesh::Test;

// The order of the members matters: the panel takes the processor, the window takes the viewport,
// and the last three search a finished panel. Destruction runs backwards, so the window and
// viewport go while the panel still stands.
struct OutputPanelTest : testing::Test
{
    OutputPanelTest()
    {
        // With false the viewport does not own the panel, which is a member here and must not be
        // deleted twice.
        viewport.setViewedComponent (&panel, false);
        viewport.setSize (204, 800);
    }

    /** Steps that set macro 1 to 1, 2, 3 and so on. */
    void makeSteps (int count)
    {
        for (int step = 1; step <= count; ++step)
        {
            processor.beginTransaction ("Step " + juce::String (step));
            processor.params.set (Global::macro1, (float) step);
        }

        // Ticking by hand lets the history panel take in the steps before the caller measures or
        // clicks it.
        history.timerCallback();
    }

    int macro() const { return juce::roundToInt (processor.params.get (Global::macro1)); }
    juce::String storedNotes() const { return processor.layoutTree[LayoutKeys::projectNotes]; }

    ThudmeshAudioProcessor& processor = freshProcessor();
    OutputPanel panel { processor };
    juce::Viewport viewport;
    TestWindow window { viewport };

    HistoryPanel& history = *findChild<HistoryPanel> (panel);
    NoteTable& table = *findChild<NoteTable> (panel);
    juce::TextEditor& notes = *findChild<juce::TextEditor> (panel);
};
} // namespace

TEST_F (OutputPanelTest, SectionsFoldAndThePanelFillsItsViewport)
{
    // The content ends at 456 + 68 = 524, so a viewport of 800 stretches the panel, while one of
    // 500 leaves it at 524.
    EXPECT_EQ (history.getBounds(), juce::Rectangle (0, 456, 190, 68));
    EXPECT_EQ (notes.getBounds(), juce::Rectangle (10, 314, 170, 130));
    EXPECT_EQ (panel.getHeight(), 800);

    viewport.setSize (204, 500);
    EXPECT_EQ (panel.getHeight(), 524);

    // The first fold lifts the history by 254 px, which also brings the next header under y 45.
    // The second takes away the 130 px of the notes. With the history cut to its header the
    // content ends at 72 + 26 = 98, so the panel fills the 500 px again.
    window.click ({ panel, 100, 15 });
    EXPECT_EQ (history.getY(), 202);

    window.click ({ panel, 100, 45 });
    EXPECT_EQ (history.getY(), 72);

    window.click ({ history, 100, 10 });
    EXPECT_EQ (history.getHeight(), 26);
    EXPECT_EQ (panel.getHeight(), 500);
}

TEST_F (OutputPanelTest, APinnedNoteOutranksTheHoveredOne)
{
    // The two spots lie on notes 0 and 9, counted in semitones from C.
    const Spot c { panel, 50, 40 }, a { panel, 130, 135 };

    window.move (c);
    EXPECT_EQ (table.getShownNote(), 0);

    window.click (a);
    window.move (c);
    EXPECT_EQ (table.getShownNote(), 9);

    window.click (a);
    window.moveAway();
    EXPECT_EQ (table.getShownNote(), std::nullopt);

    EXPECT_EQ (NoteTable::frequencyText (9, 0), "27.5Hz");
    EXPECT_EQ (NoteTable::frequencyText (9, 4), "440Hz");
    EXPECT_EQ (NoteTable::frequencyText (0, 4), "261.626Hz");
    EXPECT_EQ (NoteTable::frequencyText (0, 8), "4.19kHz");
}

TEST_F (OutputPanelTest, TypedNotesAreStoredOutsideUndo)
{
    window.click (notes);
    window.type ("kick\n");
    // A tick here must not copy the stored notes, still empty, over the keys just typed.
    panel.timerCallback(); // before the editor has reported the keys
    window.type ("bus");

    EXPECT_TRUE (pumpUntil ([this] { return storedNotes() == "kick\nbus"; }));
    EXPECT_TRUE (processor.getHistoryDescriptions().isEmpty());
}

TEST_F (OutputPanelTest, NotesFollowALoadWhileTheyHaveTheFocus)
{
    const auto load = [this] (const juce::String& text)
    {
        auto state = processor.createStateTree();
        state.getChildWithName (StateIds::layout).setProperty (LayoutKeys::projectNotes, text, nullptr);
        processor.loadStateTree (state, true, false);
    };

    window.click (notes);
    ASSERT_TRUE (notes.hasKeyboardFocus (true));

    load ("first");
    EXPECT_TRUE (pumpUntil ([this] { return notes.getText() == "first"; }));

    // A keystroke that comes before the next tick.
    load ("second");
    // The editor still shows "first" when the key arrives, so storing its text would overwrite the
    // load. The load wins and the "x" is dropped.
    window.type ("x");
    notes.onTextChange();
    EXPECT_EQ (storedNotes(), "second");
    EXPECT_EQ (notes.getText(), "second");
}

TEST_F (OutputPanelTest, AClickOnAHistoryRowJumpsThere)
{
    makeSteps (25);
    EXPECT_EQ (history.getHeight(), 26 + 20 * 20 + 2);

    // Rows run from the newest down: y 86 is the top of row 3, which is step 25 - 3 = 22. Below, y
    // 65 is the last pixel of row 1, step 24, still listed after the jump back.
    window.click ({ history, 50, 26 + 3 * 20 });
    EXPECT_EQ (macro(), 22);

    window.click ({ history, 50, 26 + 2 * 20 - 1 });
    EXPECT_EQ (macro(), 24);
    // Twenty rows of 25 steps cover the zero-based indices 24 down to 5.
    EXPECT_EQ (history.buildRows().back().index, 5);
}

TEST_F (OutputPanelTest, PinsAreAddedRestoredRenamedAndRemoved)
{
    const Spot pin { history, 50, 50 };

    window.click ({ history, 175, 12 });
    EXPECT_EQ (alertTitle(), "Pin current state");
    answerAlert ("OK", { { "name", " Dry " } });
    EXPECT_EQ (history.getHeight(), 49 + 20 + 42);

    makeSteps (2);
    window.click (pin);
    EXPECT_EQ (macro(), 0);
    // Restoring a pin is a history step of its own, at index 2 after the two made above.
    EXPECT_EQ (processor.getHistoryDescriptions()[2], "Restore pin: Dry");

    window.rightClick (pin);
    EXPECT_THAT (menuTexts(), testing::ElementsAre ("Restore", "Rename...", "Remove"));
    answerMenu ("Rename...");
    EXPECT_EQ (alertField ("name"), "Dry");
    answerAlert ("OK", { { "name", "Wet" } });
    EXPECT_EQ (processor.pinsTree.getChild (0)[StateIds::pinName].toString(), "Wet");

    window.rightClick (pin);
    answerMenu ("Remove");
    // Three rows remain, two steps and the restore, so renaming and removing a pin add none.
    EXPECT_EQ (history.getHeight(), 26 + 3 * 20 + 2);
}

TEST_F (OutputPanelTest, APatchWithAllItsPinsSaysSoAndTakesNoMore)
{
    for (int pin = 0; pin < maxPins; ++pin)
        processor.addPin ({});

    window.click ({ history, 175, 12 });
    EXPECT_EQ (alertTitle(), "Pin current state");
    EXPECT_TRUE (alertMessage().contains ("at most " + juce::String (maxPins))) << alertMessage();
    saveScreenshot (*openAlert(), "dialog-pins-full");
    answerAlert ("OK");
    EXPECT_EQ (processor.pinsTree.getNumChildren(), maxPins);
}

TEST_F (OutputPanelTest, ItsOwnTimerClosesEditsAndOtherwiseRepaintsNothing)
{
    processor.params.set (Global::macro1, 40);
    EXPECT_TRUE (pumpUntil ([this] { return history.getHeight() == 26 + 20 + 2; }));
    EXPECT_EQ (processor.getHistoryDescriptions(), juce::StringArray ("Macro 1"));

    auto& repaints = RepaintWatch::watch (panel);
    repaints.takeArea();
    panel.timerCallback();
    history.timerCallback();
    EXPECT_TRUE (repaints.takeArea().isEmpty());

    processor.undo();
    history.timerCallback();
    EXPECT_FALSE (repaints.takeArea().isEmpty());
}

} // namespace Thudmesh
