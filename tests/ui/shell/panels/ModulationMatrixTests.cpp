/*
 * Works the modulation matrix with the mouse, through the parameters and through undo, and checks
 * the range a route covers. A change reaches the boxes of the panel with tick(), which delivers
 * waiting messages and runs the panel's timer callback, so most tests change something, tick and
 * then read. The destination is stored as a row number within a module, which is why it can
 * outlive the module type it was chosen for. The sweep tests need no panel: they compare the
 * computed range with its text and with what the engine does.
 */
#include "model/LayoutKeys.h"
#include "tests/ui/shell/panels/ModulationFixture.h"
#include "ui/common/ShownValue.h"
#include "ui/shell/panels/modulation/MatrixRow.h"

#include <thread>

namespace Thudmesh
{

namespace
{
using namespace Thudmesh::Test;

// The middle of each cell of the first row.
constexpr int rowY = 63, sourceX = 850, moduleX = 960, destinationX = 1070, polarityX = 1160, amountX = 1236,
              rangeX = 1350;

constexpr ParamRef cutoff { 0, Param::filterCutoff };
constexpr ModuleType gain { ModuleKind::utility, (int) UtilityType::gain };

// Adds shortcuts for the first matrix row, which its helpers address by pixel position.
struct ModulationMatrix : ModulationFixture
{
    juce::ComboBox& box (int x) { return *controlAt<juce::ComboBox> (x, rowY); }
    // The stored number alone. It names a parameter only together with the destination module;
    // route.destinationParameterForRow() puts the two together.
    int destination() const { return processor.params.getInt (Global::mod0DestParam); }

    // Ticks first, because the list is refilled by the panel and not by the parameter change
    // itself.
    std::vector<juce::String> offered()
    {
        tick();
        std::vector<juce::String> texts;

        for (int item = 0; item < box (destinationX).getNumItems(); ++item)
            texts.push_back (box (destinationX).getItemText (item));

        return texts;
    }

    void enterRange (const juce::String& start, const juce::String& end)
    {
        window.click (at (rangeX, rowY));
        answerAlert ("Apply", { { "start", start }, { "end", end } });
    }

    // Holds no copy of the row's settings: the tests change parameters and ask this same object
    // again.
    const ModulationRoute route { processor.params, 0 };
};
} // namespace

TEST_F (ModulationMatrix, ShowsTheUsedRowsAndOneMore)
{
    const auto shownRows = [this] { return std::ranges::count_if (findAll<MatrixRow> (panel), &MatrixRow::isVisible); };

    EXPECT_EQ (shownRows(), 1);

    // The used row counts from 0 and the highest one decides. Row 5 in use shows rows 0 to 5 and
    // one more, which makes 7, though rows 1 to 4 are free. Row 15 is the last, so nothing is
    // added and the count stays at 16.
    for (const auto& [usedRow, expected] : { std::pair { 0, 2 }, { 5, 7 }, { 14, 16 }, { 15, 16 } })
    {
        patch.set (modRowParam (Global::mod0Src, usedRow), ModSource::macro1);
        tick();
        EXPECT_EQ (shownRows(), expected);
    }

    saveScreenshot (panel, "matrix-full");
}

TEST_F (ModulationMatrix, ARowShownLaterNamesTheModulesAsTheFirstDoes)
{
    const auto itemsAt = [this] (int y)
    {
        std::vector<juce::String> texts;

        // Starts at item 1, since the modules do not begin at the top of the list: M1 is the
        // second entry.
        for (auto* moduleBox = controlAt<juce::ComboBox> (moduleX, y); auto item : { 1, 2, 3 })
            texts.push_back (moduleBox->getItemText (item));

        return texts;
    };

    // The name and the new module are in place while the second row is still hidden. Using the
    // first row then reveals it, and its list must already hold both.
    processor.layoutTree.setProperty (LayoutKeys::moduleName[1], "Grit", nullptr);
    patch.module (2, UtilityType::pan);
    tick();
    patch.set (Global::mod0Src, ModSource::macro1);
    tick();

    const auto laterRow = itemsAt (rowY + MatrixRow::height);
    EXPECT_EQ (laterRow, itemsAt (rowY));
    EXPECT_EQ (laterRow[0], "M1: Filter");
    EXPECT_TRUE (laterRow[1].contains ("Grit"));
    EXPECT_EQ (laterRow[2], "M3: Pan");
}

TEST_F (ModulationMatrix, ARouteIsBuiltWithTheMouse)
{
    choose (sourceX, rowY, "Macro 5");
    choose (moduleX, rowY, "M2: Distortion");
    EXPECT_EQ (value (Global::mod0Src), (float) ModSource::macro5);
    // Choosing a module picks a destination in it as well, here the drive of the Distortion, so
    // the route works before the third box is touched.
    EXPECT_EQ (route.destinationParameterForRow(), ParamRef (1, Param::distDrive));

    choose (destinationX, rowY, "Dist Tone");
    EXPECT_EQ (route.destinationParameterForRow(), ParamRef (1, Param::distTone));

    // Pressed 30 pixels off the middle: a bar that jumped to the mouse would leave 0 at once. Only
    // the drag below changes the amount, by the distance moved.
    window.click (at (amountX + 30, rowY));
    EXPECT_EQ (value (Global::mod0Amount), 0.0f) << "the bar does not jump to a press";
    window.drag (at (amountX, rowY), at (amountX + 40, rowY));
    EXPECT_GT (value (Global::mod0Amount), 10.0f);

    // A route starts out bipolar, so the first click turns that off.
    window.click (at (polarityX, rowY));
    EXPECT_EQ (value (Global::mod0Bipolar), 0.0f);
    window.click (at (polarityX, rowY));
    EXPECT_EQ (value (Global::mod0Bipolar), 1.0f);

    // One undo takes back the second click alone. The description that remains belongs to the
    // first click, which shows that the two did not merge into one step.
    processor.undo();
    EXPECT_EQ (value (Global::mod0Bipolar), 0.0f);
    EXPECT_EQ (processor.undoManager.getUndoDescription(), "Toggle modulation polarity");
}

TEST_F (ModulationMatrix, OffersOnlyWhatTheModuleHas)
{
    using testing::AllOf;
    using testing::Contains;
    using testing::ElementsAre;
    using testing::Not;

    patch.modulate (ModSource::macro1, cutoff, 50);
    EXPECT_THAT (offered(), ElementsAre ("Filter Cutoff", "Filter Reso", "Filter Drive", "Mix (dry/wet)"));

    patch.module (0, UtilityType::pan);
    EXPECT_THAT (offered(), ElementsAre ("Util Pan", "Mix (dry/wet)"));

    // An empty slot still offers its mix.
    patch.module (0, ModuleType {});
    EXPECT_THAT (offered(), ElementsAre ("Mix (dry/wet)"));

    // Easy mode ends at three bands even with the count at 5. In full mode, below, the count
    // decides and band 5 is the last.
    patch.module (0, EqMode::easy).set (Param::eqBandCount, 5);
    EXPECT_THAT (offered(), AllOf (Contains ("EQ Band 3 Q"), Not (Contains ("EQ Band 4 Freq")), Contains ("EQ Drive")));

    patch.module (0, EqMode::full);
    EXPECT_THAT (offered(), AllOf (Contains ("EQ Band 5 Gain"), Not (Contains ("EQ Band 6 Gain"))));

    patch.set (Global::mod0DestModule, destModuleMaster);
    EXPECT_THAT (offered(), ElementsAre());
    EXPECT_EQ (box (destinationX).getTextWhenNothingSelected(), "Nothing to modulate");

    // Without a destination there is no range to enter, so the click opens no dialog.
    window.click (at (rangeX, rowY));
    EXPECT_EQ (openAlert(), nullptr);
}

TEST_F (ModulationMatrix, TheUsersChangeOfTypeMovesTheDestinationInTheSameStep)
{
    patch.modulate (ModSource::macro1, { 0, Param::filterReso }, 50);
    // The type change opens the transaction, and the panel moves the destination afterwards from
    // the message loop. It must join this transaction, or the single undo below would bring back
    // the Filter but not its Reso.
    processor.beginTransaction ("Change type");
    setModule (processor, 0, gain);

    EXPECT_TRUE (pumpUntil ([this] { return destination() == modRowOf (Param::utilGain); }));

    processor.undo();
    tick();
    EXPECT_EQ (route.destinationParameterForRow(), ParamRef (0, Param::filterReso));
    EXPECT_TRUE (processor.params.moduleTypeOf (0).is (ModuleKind::filter));

    // No tick between the undo and the new edit, so the panel meets both at once. It must not take
    // the edit for part of the undo and leave the destination alone.
    processor.redo();
    processor.undo();
    setModule (processor, 0, gain);
    tick();
    EXPECT_EQ (destination(), modRowOf (Param::utilGain)) << "an edit straight after an undo is the user's";
}

TEST_F (ModulationMatrix, NothingElseRewritesADestinationThatDoesNotFit)
{
    // Pan is a parameter of a utility module, while slot 0 holds a Filter at first and a gain
    // later, so this destination fits neither.
    const auto misfit = modRowOf (Param::utilPan);

    const auto expectKept = [&] (const char* after)
    {
        tick();
        EXPECT_EQ (destination(), misfit) << after;
    };

    patch.modulate (ModSource::macro1, { 0, Param::utilPan }, 50);
    const auto state = processor.createStateTree();
    // A second panel over the same processor, as when an editor is opened again. Building it must
    // not correct the route.
    const ModulationPanel reopened (processor);
    expectKept ("opening");

    processor.beginTransaction ("Change type");
    patch.module (0, UtilityType::pan);
    tick();
    processor.undo();
    expectKept ("undo");
    // A rewrite by the panel would count as a new edit, and a new edit clears what can be redone.
    EXPECT_TRUE (processor.undoManager.canRedo());

    processor.redo();
    tick();
    processor.loadStateTree (state, true, false);
    expectKept ("a load");

    // The change comes from another thread, as automation does, and not from the message thread
    // that carries the user's edits. Joining at once makes sure it is complete before the tick.
    std::thread ([this] { setModule (processor, 0, gain); }).join();
    expectKept ("automation");

    // Both run without a tick in between, so the panel sees only where they end.
    ASSERT_TRUE (processor.undo());
    ASSERT_TRUE (processor.redo());
    expectKept ("redo");
}

TEST_F (ModulationMatrix, ARouteOutlastsTheRemovalOfItsEqBand)
{
    // Bands count from 0 here and from 1 on screen: index 2 is EQ Band 3.
    const ParamRef thirdGain { 0, eqParam (Param::eqGain1, 2) };

    patch.module (0, EqMode::full).set (Param::eqBandCount, 3).modulate (ModSource::macro1, thirdGain, 50);
    tick();
    EXPECT_EQ (box (destinationX).getText(), "EQ Band 3 Gain");

    processor.removeEqBand (0, 2);
    tick();
    // Two bands are left and the third is no longer offered. The stored destination stays, nothing
    // in the list is selected, and the box shows the old name as its placeholder text.
    EXPECT_EQ (route.destinationParameterForRow(), thirdGain);
    EXPECT_EQ (box (destinationX).getSelectedId(), 0);
    EXPECT_EQ (box (destinationX).getTextWhenNothingSelected(), "EQ Band 3 Gain");
}

TEST_F (ModulationMatrix, TheModuleBoxFollowsARename)
{
    patch.modulate (ModSource::macro1, cutoff, 50);

    // An empty name falls back to the name of the module type. The selected ID stays at 2
    // throughout, as only the text of that item changes.
    for (const auto& [name, text] : { std::pair { "Kick", "M1: Kick" }, { "Sub", "M1: Sub" }, { "", "M1: Filter" } })
    {
        processor.setModuleName (0, name);
        tick();
        EXPECT_EQ (box (moduleX).getText(), text);
        EXPECT_EQ (box (moduleX).getSelectedId(), 2);
    }
}

TEST (ModulationSweep, ReadsInTheUnitOfItsDestination)
{
    auto patch = Patch::standard();
    // An amount of 50 goes half of the way from the knob's position to its top, measured on the
    // knob's own scale and not in Hz. That is why the end is 6.17k and not the 10.5k halfway
    // between 1k and 20k.
    patch.set (cutoff, 1000).modulate (ModSource::macro1, cutoff, 50);
    EXPECT_EQ (modulationRangeText (*ModulationRoute (patch.processor.params, 0).sweep()).toStdString(),
               "1k → 6.17k Hz");

    // Three significant figures and one unit at the end, if the parameter has one: 350.4 becomes
    // 350 and 9.5 becomes 9.50. The -0.001 must round to 0.00 without a minus sign.
    const std::tuple<Param, float, float, const char*> cases[] {
        { Param::dynThreshold, -24, -0.001f, "-24.0 → 0.00 dB" },
        { Param::utilDelayTime, 350.4f, 9.5f, "350 → 9.50 ms" },
        { Param::eqFreqOffset, 0, 12, "0.00 → 12.0" },
        { Param::utilAdvReverbDecay, 50, 100, "50.0 → 100" },
    };

    for (const auto& [param, start, end, text] : cases)
        EXPECT_EQ (modulationRangeText ({ modRowOf (param), start, start, end }).toStdString(), text);
}

TEST (ModulationSweep, ReachesWhatTheKnobShowsWhilePlaying)
{
    constexpr ParamRef mix { 1, Param::distMix };

    struct Route
    {
        ModSource source;
        ParamRef target;
        float base, amount;
        bool bipolar;
        float rowMix = 100;
    };

    // Covers sources that go below zero and one that does not, amounts of both signs, both
    // polarities and a row mix below 100. With a base of 100 the knob is already at its top, so
    // the upper part of a sweep has nowhere to go.
    const Route routes[] {
        { ModSource::padX, mix, 100, 42, true },       { ModSource::padX, mix, 100, 42, false },
        { ModSource::lfo1, cutoff, 8000, 60, true },   { ModSource::lfo1, cutoff, 8000, -60, false },
        { ModSource::macro1, cutoff, 1000, 50, true }, { ModSource::macro1, mix, 30, -80, true, 50 },
    };

    for (const auto& [source, target, base, amount, bipolar, rowMix] : routes)
    {
        SCOPED_TRACE ((int) source);
        auto patch = Patch::standard();
        patch.set (target, base).modulate (source, target, amount).set (Global::mod0Bipolar, bipolar);
        patch.set (Global::mod0Mix, rowMix).set (Global::lfo1Rate, 5);

        // The knob's value at the source's lowest and highest value, as the engine moves it while playing.
        float lowest = std::numeric_limits<float>::max(), highest = -lowest;
        const auto follow = [&]
        {
            const auto shown = shownValueOf (patch.processor, target).plain;
            lowest = std::min (lowest, shown), highest = std::max (highest, shown);
        };

        // Read once before playing, so the extremes also include the knob at rest.
        follow();

        for (const float extreme : { -100.0f, 100.0f })
        {
            // The pad runs from -100 to 100 but the macro from 0, so its low extreme is held at 0.
            patch.set (Global::padX, extreme).set (Global::macro1, std::max (extreme, 0.0f));

            // 400 blocks of 32 samples give 12800 samples at each extreme, time for a moving value
            // to arrive and for the LFO to run. Reading after each short block keeps the peaks
            // from being missed.
            for (int block = 0; block < 400; ++block)
            {
                patch.render (steady (0.1f, 32));
                follow();
            }
        }

        const auto sweep = *ModulationRoute (patch.processor.params, 0).sweep();
        EXPECT_NEAR (sweep.start, base, 1e-3f);
        // A negative amount puts the end below the start, so the two limits are sorted before the
        // comparison. The tolerance is 0.2 percent of the base, for example 16 Hz at 8000.
        EXPECT_NEAR (std::min (sweep.lowest, sweep.end), lowest, 0.002f * std::abs (base));
        EXPECT_NEAR (std::max (sweep.lowest, sweep.end), highest, 0.002f * std::abs (base));
    }
}

TEST_F (ModulationMatrix, TheRangeDialogSetsTheKnobAndTheAmount)
{
    patch.modulate (ModSource::macro1, cutoff, 50);
    // Turns Hz into the knob's position from 0 to 1, the scale on which an amount is measured.
    const auto n = [this] (float hz) { return processor.params.object (cutoff).convertTo0to1 (hz); };

    // The amount is the share of the room that is left in the direction of travel. From position
    // 0.4 up to 0.7 it is 100 * 0.3 / 0.6 = 50; from 0.7 down to 0.35 it is -50. Entries above the
    // range stop at 20000, where no room is left and the amount is 0. The last three entries are
    // refused as a whole, even with one good number, so they keep the 20000 and 0 of the row
    // before, and the order of the rows matters.
    const std::tuple<const char*, const char*, float, float> cases[] {
        { "1000", "2000", 1000, 100 * (n (2000) - n (1000)) / (1 - n (1000)) },
        { "4000", "500", 4000, 100 * (n (500) - n (4000)) / n (4000) },
        { "1.5k", "8.0k Hz", 1500, 100 * (n (8000) - n (1500)) / (1 - n (1500)) },
        { "99999", "99999", 20000, 0 },
        { "500", "word", 20000, 0 },
        { "", "100", 20000, 0 },
        { "nan", "100", 20000, 0 },
    };

    for (const auto& [start, end, hz, amount] : cases)
    {
        enterRange (start, end);
        EXPECT_NEAR (value (cutoff), hz, 0.1f) << start;
        EXPECT_NEAR (value (Global::mod0Amount), amount, 0.5f) << start;
    }

    // The refused entries added no undo step, so one undo leads from 20000 straight back to the
    // 1.5k entry.
    processor.undo();
    EXPECT_NEAR (value (cutoff), 1500, 0.1f);
    EXPECT_EQ (processor.undoManager.getRedoDescription(), "Set modulation range");

    // The end is where the route arrives, whatever share of it the row's Mix lets through.
    patch.set (Global::mod0Mix, 50);
    enterRange ("1000", "1500");
    EXPECT_NEAR (route.sweep()->end, 1500, 10); // as near as a step of the Amount comes
}

} // namespace Thudmesh
