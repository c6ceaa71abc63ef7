/*
 * Checks which changes become undo steps, how those steps are named, and what undoing, loading and
 * restoring a pin bring back. A test makes changes through LiveParameters or the processor, closes
 * the open step with finishUndoTransaction, then compares the step names, live values or whole
 * state trees. The saved state and the history are checked apart, because a host's automation has
 * to reach the first without adding to the second. Tests that need such automation call
 * setValueNotifyingHost outside an edit, in places from a second thread.
 */
#include "tests/support/StateTrees.h"

#include <gmock/gmock.h>

#include <thread>

namespace Thudmesh
{
using testing::ElementsAre;

namespace
{
struct Undo : testing::Test
{
    std::vector<juce::String> history() const
    {
        const auto names = processor.getHistoryDescriptions();
        return { names.begin(), names.end() };
    }

    // Sends the values within one gesture, as a drag does, so they end up in one step: { 500, 600
    // } leaves one history entry, and undoing it skips 500.
    void turn (ParamRef ref, std::initializer_list<float> values)
    {
        params.object (ref).beginChangeGesture();

        for (const auto value : values)
            params.set (ref, value);

        params.object (ref).endChangeGesture();
    }

    // Declared before params, which is bound to a member of this processor and so has to be
    // initialised after it.
    ThudmeshAudioProcessor& processor = freshProcessor();
    const LiveParameters& params = processor.params;
    const ParamRef cutoff { 0, Param::filterCutoff };
};

using Pins = Undo;
} // namespace

TEST_F (Undo, EditsInQuickSuccessionStayInTheirOwnNamedSteps)
{
    // No finishUndoTransaction separates the two turns, so the change of parameter alone has to
    // split them into two steps.
    turn (cutoff, { 500, 600 });
    turn ({ 1, Param::wet }, { 10 });
    processor.finishUndoTransaction();
    params.set (Global::mix, 20);
    processor.finishUndoTransaction();
    // A rename brings no step name of its own, so the history lists this one as "Edit".
    processor.setModuleName (0, "Kick");

    EXPECT_THAT (history(), ElementsAre ("M1: Filter - Filter cutoff (Hz)", "M2: Distortion - M2 Mix (%)",
                                         "Mix (dry/wet, %)", "Edit"));

    // A position counts the steps that are applied. At 1 the cutoff is at its last dragged value
    // and the second module's mix is back at its default of 100, while the three undone steps stay
    // listed for redo.
    processor.jumpToHistoryPosition (1);
    EXPECT_EQ (params.get (cutoff), 600);
    EXPECT_EQ (params.get ({ 1, Param::wet }), 100);
    EXPECT_EQ (history().size(), 4u);

    // Positions out of range are clamped: 99 becomes 4, the number of steps, and -1 becomes 0,
    // which brings back the initial cutoff of 8000.
    processor.jumpToHistoryPosition (99);
    EXPECT_EQ (processor.getHistoryPosition(), 4);
    processor.jumpToHistoryPosition (-1);
    EXPECT_EQ (params.get (cutoff), 8000);
}

TEST_F (Undo, UndoRedoAndLoadRecordNothingAfterwards)
{
    // Continuous, skewed and zero-crossing ranges, whose values do not survive the trip through 0..1 unchanged.
    juce::Random random (1);

    const auto scramble = [&]
    {
        // While this object lives, setValueNotifyingHost counts as the user's edit. Without it the
        // values would pass for host automation and leave no steps to undo.
        const LiveParameters::Edit edit;

        for (int slot = 0; slot < numSlots; ++slot)
            for (const auto param : { Param::dynRatio, Param::eqQ1, Param::utilGain, Param::utilCrushFreq })
                params.object ({ slot, param }).setValueNotifyingHost (random.nextFloat());

        processor.finishUndoTransaction();
        return processor.createStateTree();
    };

    // The declarators run from left to right, so first is the state after one step and second the
    // state after two.
    const auto first = scramble(), second = scramble();

    processor.undo();
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (first));
    ASSERT_TRUE (processor.redo());
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (second));
    // Still two steps: the parameter changes that undo and redo make themselves must not be
    // recorded as new edits.
    EXPECT_EQ (history().size(), 2u);

    // Left unfinished on purpose. The load has to drop this pending change along with the history,
    // or the next finishUndoTransaction would record it as a step on top of the loaded state.
    params.set (Global::mix, 5);
    processor.loadStateTree (first, true, false);
    processor.finishUndoTransaction();
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (first));
    EXPECT_TRUE (history().empty());
}

TEST_F (Undo, AValueThatOnlyRoundsIsNoChange)
{
    // An EQ band's Q of 1 comes back from 0..1 a rounding lower, and the recorded value stays 1.
    const ParamRef q { 0, Param::eqQ1 };
    params.set (q, 1);
    params.set (cutoff, 500);
    // Taken before the step is finished, so the comparison at the end also covers what recording
    // does to the values, not just undo and redo.
    const auto saved = processor.createStateTree();

    processor.finishUndoTransaction();
    EXPECT_EQ (params.get (q), 1);
    processor.undo();
    processor.redo();
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (saved));
}

TEST_F (Undo, AutomationThatArrivesWhileAChangeIsRecordedStays)
{
    // The open step's last action is offered each new one, after the recording has read the live value.
    struct Arrival final : juce::UndoableAction
    {
        bool perform() override { return true; }
        bool undo() override { return true; }

        UndoableAction* createCoalescedAction (UndoableAction*) override
        {
            // Emptied before it is called, so the automation arrives once; a second offer would
            // call an empty std::function, which throws.
            std::exchange (arrive, nullptr)();
            // Null tells the UndoManager that the two actions do not merge, so the new one is
            // added after this one.
            return nullptr;
        }

        std::function<void()> arrive;
    };

    auto& automated = params.object (cutoff);
    auto* arrival = new Arrival;
    arrival->arrive = [&] { automated.setValueNotifyingHost (automated.convertTo0to1 (700)); };
    // Has to come before the cutoff change, so that this is the last action in the open step when
    // that change is recorded. The UndoManager owns the action from here on.
    processor.undoManager.perform (arrival);
    params.set (cutoff, 500);
    processor.finishUndoTransaction();
    // 500 was read for the recording, then 700 arrived. Writing the recorded 500 back to the
    // parameter would lose the newer value, both live and in the saved state.
    EXPECT_EQ (params.get (cutoff), 700);
    EXPECT_EQ (storedValue (processor.createStateTree(), cutoff), 700);

    processor.undo();
    EXPECT_EQ (params.get (cutoff), 8000);
}

TEST_F (Undo, TheHostsChangesAreNoStepsButReachTheSavedStateAndLaterSteps)
{
    // As a host's automation and its own controls arrive: from the audio thread, or outside any edit.
    auto& automated = params.object (cutoff);
    const auto automate = [&] (float normalised)
    {
        std::thread audio ([&] { automated.setValueNotifyingHost (normalised); });
        // Joined first, so the value has certainly arrived by the time the step is finished.
        audio.join();
        processor.finishUndoTransaction();
    };

    automate (0.25f);
    automated.setValueNotifyingHost (0.5f);
    processor.finishUndoTransaction();
    params.object ({ 0, Param::bypass }).setValueNotifyingHost (1.0f);
    const auto saved = processor.createStateTree();
    EXPECT_TRUE (history().empty());
    EXPECT_EQ (storedValue (saved, cutoff), params.get (cutoff));
    EXPECT_EQ (storedValue (saved, { 0, Param::bypass }), 1.0f);

    turn (cutoff, { 500 });
    // Falls between two user edits, and must neither join the step before it nor the one after it.
    automate (0.75f);
    turn ({ 1, Param::wet }, { 10 });
    processor.finishUndoTransaction();
    EXPECT_THAT (history(), ElementsAre ("M1: Filter - Filter cutoff (Hz)", "M2: Distortion - M2 Mix (%)"));

    const auto automatedCutoff = params.get (cutoff);
    // Undoes the mix alone. The cutoff keeps its automated value, as this step did not change it.
    processor.undo();
    EXPECT_EQ (params.get ({ 1, Param::wet }), 100);
    EXPECT_EQ (params.get (cutoff), automatedCutoff);
    processor.undo();
    // The cutoff step goes back to what it replaced, the host's value from 0.5, and not to the
    // default or the later 0.75.
    EXPECT_EQ (params.get (cutoff), storedValue (saved, cutoff));
}

TEST_F (Undo, AutomationThatArrivesWhileTheHostSavesIsNoStep)
{
    auto& automated = params.object (cutoff);
    std::atomic<bool> playing = true;
    std::thread audio (
        [&]
        {
            // Runs without a pause, so that new values can land at any point inside saving and
            // finishing below.
            for (int block = 0; playing; ++block)
                automated.setValueNotifyingHost ((float) (block % 100) / 100.0f);
        });

    for (int save = 0; save < 20; ++save)
    {
        juce::MemoryBlock state;
        processor.getStateInformation (state);
        processor.finishUndoTransaction();
    }

    // Cleared before the join, which would otherwise wait for a loop that does not end.
    playing = false;
    audio.join();
    processor.finishUndoTransaction();
    EXPECT_TRUE (history().empty()) << history().size();
}

TEST_F (Undo, AStepStaysOpenWhileAButtonIsHeld)
{
    {
        // Pretends that the left button is down until the end of this scope, which restores the
        // real modifiers. The finishUndoTransaction inside it must leave the step open, so that
        // padY joins padX.
        const juce::ScopedValueSetter held (juce::ModifierKeys::currentModifiers,
                                            juce::ModifierKeys (juce::ModifierKeys::leftButtonModifier));
        params.set (Global::padX, 10);
        processor.finishUndoTransaction();
        params.set (Global::padY, 10);
    }

    processor.finishUndoTransaction();
    EXPECT_EQ (history().size(), 1u);
}

TEST_F (Undo, CableEditsJoinTheOpenStepAndNameItOnlyIfItHasNoOtherName)
{
    const auto original = processor.getConnections();

    processor.beginTransaction ("Anything");
    // Two equal cables are both kept: the three of the fresh patch and these make five.
    processor.addCable (1, 1, 0, 0);
    processor.addCable (1, 1, 0, 0);
    EXPECT_EQ (processor.getConnections().size(), 5u);

    processor.beginTransaction ({});

    // The amount ends at 100 because 250 is clamped, and the three changes merge into a single
    // action.
    for (const auto amount : { 20.0f, -5.0f, 250.0f })
        processor.setCableAmount (3, amount);

    EXPECT_EQ (processor.getConnections()[3].amount, 100);
    EXPECT_EQ (processor.undoManager.getNumActionsInCurrentTransaction(), 1);

    processor.beginTransaction ({});
    // With five cables, 5 is one past the end. Neither this index nor -1 removes a cable or gives
    // the step a name.
    processor.removeCable (5);
    processor.removeCable (-1);
    processor.removeModuleCables (1);
    EXPECT_THAT (processor.getConnections(), ElementsAre (original[0]));
    EXPECT_THAT (history(), ElementsAre ("Anything", "Set cable amount", "Remove module cables"));

    processor.jumpToHistoryPosition (1);
    EXPECT_EQ (processor.getConnections()[3].amount, 0);
    processor.undo();
    EXPECT_EQ (processor.getConnections(), original);
}

TEST_F (Pins, AreNumberedByCountNeverNestAndAreNoSteps)
{
    for (int i = 0; i < 3; ++i)
        processor.addPin ({});

    // Leaves "Pin 1" and "Pin 3". The next pin is numbered by count, 2 + 1, so there are two
    // called "Pin 3".
    processor.removePin (1);
    processor.addPin ({});
    processor.renamePin (0, "Verse");
    // An empty name is ignored, as are the pin numbers past the end below.
    processor.renamePin (1, {});
    processor.renamePin (7, "Nobody");
    processor.restorePin (7);

    std::vector<juce::String> names;

    for (const auto& pin : processor.pinsTree)
    {
        names.push_back (pin["name"]);
        EXPECT_FALSE (pin.getChildWithName ("THUDMESH_STATE").getChildWithName ("PINS").isValid());
    }

    EXPECT_THAT (names, ElementsAre ("Verse", "Pin 3", "Pin 3"));
    EXPECT_TRUE (history().empty());
}

TEST_F (Pins, ARestoreIsOneStepAndTheStepsBeforeItStillWork)
{
    processor.setModuleName (0, "Old");
    processor.addPin ("Verse");

    processor.beginTransaction ("Rename module");
    processor.setModuleName (0, "New");
    processor.removeCable (0);
    params.set (cutoff, 300);
    params.setChoice (Global::midiMode, MidiMode::bypass);
    const auto edited = processor.createStateTree();

    // Called with the rename step still open. The restore has to close that step first, or one
    // undo would take back both.
    processor.restorePin (0);
    EXPECT_EQ (history().back(), "Restore pin: Verse");
    EXPECT_EQ (params.get (cutoff), 8000);
    EXPECT_EQ (processor.getConnections().size(), 3u);
    EXPECT_TRUE (params.isOn (Global::midiMode));

    processor.undo();
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (edited));

    processor.undo();
    EXPECT_EQ (processor.getModuleName (0), "Old");
    EXPECT_EQ (params.get (cutoff), 8000);
}
} // namespace Thudmesh
