/*
 * Puts one card on a stage and works its controls by value, mouse and wheel, then reads the
 * parameters back from the processor. A change of module or layout reaches the card only at the
 * stage's refresh, which may replace the knobs, so the tests fetch them anew from the stage
 * instead of keeping them. The tests of the wheel and of the value texts call the functions behind
 * the card directly. The last test does the same kind of work on the output card.
 */
#include "model/ModDestinations.h"
#include "tests/support/CardStage.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/EveryModule.h"
#include "tests/support/TestProcessor.h"
#include "ui/canvas/cards/CardControlSpec.h"
#include "ui/canvas/cards/CardValueText.h"
#include "ui/canvas/cards/CardWheel.h"
#include "ui/common/EqBandEdits.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using testing::ElementsAre;

constexpr int slot = 2;

struct CardControls : testing::Test
{
    // Refreshes at once, because the knobs belong to the type that the card showed last.
    void show (ModuleType type)
    {
        setModule (processor, slot, type);
        stage.refresh();
    }

    std::string labels()
    {
        juce::StringArray texts;

        for (const auto* knob : stage.knobs())
            texts.add (knob->getTitle());

        return texts.joinIntoString (",").toStdString();
    }

    float get (Param param) const { return params.get ({ slot, param }); }
    void set (Param param, float value) { params.set ({ slot, param }, value); }
    // The synchronous notification runs the listeners before this returns, so a test can check the
    // effect on its next line.
    void turn (size_t control, double value) { stage.knobs()[control]->setValue (value, juce::sendNotificationSync); }

    // Must stay ahead of params and stage: members are initialised in the order of their
    // declaration, and both are built from this one.
    ThudmeshAudioProcessor& processor = freshProcessor();
    const LiveParameters& params = processor.params;
    CardStage stage { processor, { slot } };
};
} // namespace

TEST_F (CardControls, EveryControlIsBoundToItsOwnModuleAndRow)
{
    for (const auto type : everyModuleType())
    {
        show (type);
        const auto knobs = stage.knobs();
        const bool isBare =
            type.is (UtilityType::mixer) || type.is (UtilityType::scope) || type.is (UtilityType::groupIn);

        SCOPED_TRACE (getCardTitle (processor, slot, mainLevel) + " " + juce::String (type.variant));
        EXPECT_EQ (knobs.empty(), isBare);

        for (int i = 0; const auto* knob : knobs)
        {
            const auto param = knob->getParam().value();
            const int row = stage.card().getModRow (i);

            EXPECT_EQ (param.slot(), slot);
            // A control without a row in the modulation table must not be found as a drop target,
            // even at its own centre.
            EXPECT_EQ (stage.card().findModDropControlAt (knob->getBounds().getCentre()), row >= 0 ? i : -1);
            ++i;

            // A row has to name this very parameter and fit the module's type. Conversely, a
            // control without a row must not be a plain number, with the pitch shifter's window as
            // the one exception, so a numeric control that loses its row fails here.
            if (row >= 0)
                EXPECT_TRUE (modDestinations[row].param == param.param() && modDestinations[row].fits (type))
                    << param.id();
            else
                EXPECT_TRUE (param.spec().type != ParamSpec::Type::number
                             || param.param() == Param::utilPitchShiftWindow);
        }
    }
}

TEST_F (CardControls, ShareTheRoomThatTheFaceAndTheButtonsLeave)
{
    using Bounds = juce::Rectangle<int>;

    // Each case gives the number of controls and the bounds of the first and the last. The
    // controls share 224 pixels from x 8 in whole pixels: five get 224 / 5 = 44 each, so the last
    // starts at 8 + 4 * 44 = 184, and six get 37, so the last starts at 8 + 5 * 37 = 193.
    const std::tuple<ModuleType, size_t, Bounds, Bounds> cases[] {
        { typeOf (FilterType::lowpass), 5, { 8, 131, 44, 43 }, { 184, 131, 44, 43 } },
        { typeOf (UtilityType::gain), 2, { 8, 47, 112, 43 }, { 120, 47, 112, 43 } },
        { typeOf (EqMode::easy), 6, { 8, 131, 37, 23 }, { 193, 131, 37, 23 } },
        { typeOf (UtilityType::phaser), 3, { 8, 47, 74, 23 }, { 156, 47, 74, 23 } },
        { typeOf (UtilityType::sampleDelay), 4, { 8, 67, 56, 22 }, { 176, 47, 56, 63 } },
        { typeOf (UtilityType::subGenerator), 7, { 8, 131, 32, 63 }, { 200, 131, 32, 63 } },
    };

    for (const auto& [type, count, first, last] : cases)
    {
        show (type);
        ASSERT_EQ (stage.knobs().size(), count);
        EXPECT_EQ (stage.knobs().front()->getBounds().toString(), first.toString());
        EXPECT_EQ (stage.knobs().back()->getBounds().toString(), last.toString());
    }
}

TEST_F (CardControls, FollowTheTypeAndTheTempoSync)
{
    show (typeOf (FilterType::sampleHold));
    EXPECT_EQ (labels(), "Type,Freq,Reso,Rate,Mix");
    show (typeOf (DistCurveType::decimator));
    EXPECT_EQ (labels(), "Curve,Drive,Blend,Mix");
    show (typeOf (UtilityType::delay));
    EXPECT_EQ (labels(), "Time,Feedback,Mix");

    // Switching the sync keeps the module's type but swaps its first control, so a card that
    // compared only types would miss this.
    set (Param::utilDelaySync, 1);
    stage.refresh();
    EXPECT_EQ (labels(), "Div,Feedback,Mix");

    show ({});
    EXPECT_EQ (labels(), "");
}

TEST_F (CardControls, AreNotReplacedUnderTheMouse)
{
    show (typeOf (FilterType::lowpass));
    TestWindow window (stage);
    // Turns null if the knob is deleted, which is how the test sees whether the refresh in
    // mid-drag kept it.
    const juce::Component::SafePointer typeKnob (stage.knobs()[0]);

    window.press (*typeKnob);
    // At that rate a full sweep of the knob takes 250 pixels.
    window.dragTo (Spot (*typeKnob).moved (0, -175)); // 14 of 20 steps
    stage.refresh();
    EXPECT_EQ (params.moduleTypeOf (slot), typeOf (FilterType::combPlus));
    EXPECT_NE (typeKnob, nullptr);

    // The controls of the new type may appear only now. Before the release the drag still depends
    // on the old knob.
    window.release();
    stage.refresh();
    EXPECT_EQ (labels(), "Type,Freq,Feedback,Drive,Mix");
}

TEST_F (CardControls, TakeNoEditWhileLockedCollapsedOrSwapping)
{
    show (typeOf (FilterType::lowpass));
    TestWindow window (stage);
    // A spot on the stage rather than a knob, so the gestures can still be made when the card is
    // collapsed. It lies in the last of the five controls, which starts at (184, 131).
    const auto mixKnob = stage.spot (206, 150);

    // Tries all three ways to edit: a drag, the wheel and the triple click that opens the dialog
    // for typing a value. The mix goes back to 50 first, so a change from an earlier round cannot
    // count in this one.
    const auto isInert = [&]
    {
        set (Param::wet, 50);
        stage.refresh();
        window.drag (mixKnob, mixKnob.moved (0, -30));
        window.wheel (mixKnob, 1.0f);
        window.tripleClick (mixKnob);
        return juce::roundToInt (get (Param::wet)) == 50 && Thudmesh::Test::openAlert() == nullptr;
    };

    for (const auto& key : { LayoutKeys::locked[slot], LayoutKeys::collapsed[slot] })
    {
        processor.setLayoutProperty (key, true);
        EXPECT_TRUE (isInert()) << key.toString();
        // Takes the state off again, so that each one has to block the edits by itself.
        processor.removeLayoutProperty (key);
    }

    stage.state().swapRole = CardState::SwapRole::target;
    EXPECT_TRUE (isInert());

    stage.state().swapRole = CardState::SwapRole::none;
    processor.setModuleName (slot, "Kick");
    // The same gestures must work on a plain card, or the checks above would pass even if the
    // mouse missed the knob.
    EXPECT_FALSE (isInert());
    EXPECT_EQ (Thudmesh::Test::alertMessage(), "M3: Kick: Mix");
}

TEST_F (CardControls, LinkedCutoffsKeepTheirRatioWithinTheRange)
{
    show (typeOf (UtilityType::dualFilter));
    set (Param::dualFilterBCutoff, 1000);
    turn (0, 400);
    EXPECT_NEAR (get (Param::dualFilterBCutoff), 1000, 1) << "not linked yet";

    ASSERT_TRUE (stage.card().togglePillAt (stage.knobs()[2]->getBounds().getCentre()));
    // Moves the ratio from 1000 / 400 = 2.5, as it was when the link went on, to 1000 / 500 = 2.
    // The first turn below has to use the new one: 1000 gives 2000, not 2500.
    set (Param::dualFilterACutoff, 500);

    // At 15000 the partner would need 30000 and stops at 20000. That leaves a ratio of 4 / 3,
    // which the next turn keeps: 500 * 4 / 3 = 667. The link does not go back to 2.
    for (const auto& [a, b] : { std::pair { 1000, 2000 }, { 15000, 20000 }, { 500, 667 } })
    {
        turn (0, a);
        EXPECT_NEAR (get (Param::dualFilterBCutoff), b, 1);
    }

    // The link works from either knob: 1334 / (4 / 3) is about 1000.
    turn (1, 1334);
    EXPECT_NEAR (get (Param::dualFilterACutoff), 1000, 1);

    // While the editor reports that it is open for this slot, a turn on the card must leave the
    // other cutoff where it is.
    stage.card().isDualFilterEditorOpenFor = [] (int asked) { return asked == slot; };
    turn (0, 300);
    EXPECT_NEAR (get (Param::dualFilterBCutoff), 1334, 1);
}

TEST_F (CardControls, TheLinkTakesUpTheRatioThatItFindsWhenSwitchedOnAgain)
{
    show (typeOf (UtilityType::dualFilter));
    set (Param::dualFilterLinkCutoff, 1);
    const auto toggleLink = [this] { stage.card().togglePillAt (stage.knobs()[2]->getBounds().getCentre()); };

    turn (0, 2000);
    EXPECT_NEAR (get (Param::dualFilterBCutoff), 4000, 1) << "the first turn is only noted";
    turn (0, 500);
    EXPECT_NEAR (get (Param::dualFilterBCutoff), 1000, 1);

    toggleLink();
    turn (0, 5000);
    EXPECT_NEAR (get (Param::dualFilterBCutoff), 1000, 1);

    // The pair now stands at 5000 and 1000, a ratio of 0.2, so 5500 gives 1100. The ratio of 2
    // from before the switch would ask for 11000.
    toggleLink();
    turn (0, 5500);
    EXPECT_NEAR (get (Param::dualFilterBCutoff), 1100, 1);
}

TEST_F (CardControls, TheLinkLeavesLoadsUndoAndAutomationAlone)
{
    const auto cutoffs = [this]
    {
        // Lets pending messages run first, so that a link which answers a change late would be
        // caught too.
        pumpMessages();
        return std::array { juce::roundToInt (get (Param::dualFilterACutoff)),
                            juce::roundToInt (get (Param::dualFilterBCutoff)) };
    };

    show (typeOf (UtilityType::dualFilter));
    set (Param::dualFilterLinkCutoff, 1);
    set (Param::dualFilterACutoff, 1200);
    set (Param::dualFilterBCutoff, 4000);
    const auto stored = processor.createStateTree().createCopy();

    set (Param::dualFilterBCutoff, 1000);
    set (Param::dualFilterACutoff, 500);
    // Ends the undo step here, so that the undo below takes back the drag alone and not these
    // values.
    processor.finishUndoTransaction();
    EXPECT_THAT (cutoffs(), ElementsAre (500, 1000));

    TestWindow window (stage);
    window.drag (*stage.knobs()[0], Spot (*stage.knobs()[0]).moved (0, -30));
    EXPECT_GT (cutoffs()[1], 2000);
    processor.undo();
    EXPECT_THAT (cutoffs(), ElementsAre (500, 1000));

    processor.loadStateTree (stored, true, false);
    EXPECT_THAT (cutoffs(), ElementsAre (1200, 4000));

    // The ratio now comes from the loaded pair: 4000 / 1200 * 600 = 2000. The ratio of 2 from
    // before the load would give 1200.
    turn (0, 600);
    EXPECT_THAT (cutoffs(), ElementsAre (600, 2000));
}

TEST_F (CardControls, TheWheelStepsWhatTheModuleOffers)
{
    struct Case
    {
        ModuleType type;
        float deltaY;
        bool ctrl;
        Param param;
        float from, to;
    };

    // Choices wrap round at both ends, such as slope 3 to 0 and range 0 to 7, whereas the stack
    // stops at 1 and 16. A delta of 0 changes nothing, nor does a wheel turn that the module has
    // no use for.
    const Case cases[] {
        { typeOf (FilterType::lowpass), 1, false, Param::filterSlope, 3, 0 },
        { typeOf (FilterType::lowpass), 0, false, Param::filterSlope, 2, 2 },
        { typeOf (FilterType::combMinus), -1, false, Param::filterRange, 0, 7 },
        { typeOf (FilterType::chorus), 1, false, Param::filterSlope, 1, 1 },
        { typeOf (FilterType::lowpass), 1, true, Param::filterSlope, 1, 1 },
        { typeOf (FilterType::lowpass), 1, true, Param::stack, 15, 16 },
        { typeOf (FilterType::lowpass), 1, true, Param::stack, 16, 16 },
        { typeOf (UtilityType::gain), -1, true, Param::stack, 1, 1 },
        { typeOf (UtilityType::advancedReverb), -1, true, Param::utilAdvReverbMode, 0, 3 },
        { typeOf (UtilityType::reverb), 1, false, Param::utilReverbMode, 0, 0 },
        { typeOf (UtilityType::delay), -1, true, Param::utilDelaySync, 0, 1 },
        { typeOf (UtilityType::flanger), 0, true, Param::utilFlangerSync, 0, 0 },
    };

    for (const auto& c : cases)
    {
        setModule (processor, slot, c.type);
        set (c.param, c.from);
        applyCardWheel (params, slot, c.deltaY, c.ctrl);
        EXPECT_EQ (get (c.param), c.to) << "case " << &c - cases;
    }

    const auto q = eqParam (Param::eqQ1, 3), slope = eqParam (Param::eqSlope1, 3);

    applyEqDotWheel (params, slot, 3, 0.5f, false);
    EXPECT_NEAR (get (q), 3.0f, 1e-3);
    applyEqDotWheel (params, slot, 3, -2.0f, false);
    EXPECT_NEAR (get (q), 0.1f, 1e-3);

    set (slope, 0);
    // The zero delta must not step. The small negative one then takes one whole step back, from 0
    // round to 15.
    applyEqDotWheel (params, slot, 3, 0.0f, true);
    applyEqDotWheel (params, slot, 3, -0.1f, true);
    EXPECT_EQ (get (slope), 15);
}

TEST (CardValueText, IsShortAndCarriesTheRightUnit)
{
    // The edge cases are values that change their look by rounding: 999.6 becomes 1k, and -0.001
    // becomes 0 without a sign. A choice past the last type gives an empty text.
    const std::tuple<Param, float, const char*> cases[] {
        { Param::filterCutoff, 1500, "1.5k" },    { Param::filterCutoff, 999.6f, "1k" },
        { Param::utilCrushFreq, 20000, "20k" },   { Param::utilGain, 0.25f, "0.25" },
        { Param::eqFreqOffset, 2, "+2 st" },      { Param::utilDelayTime, 1234.5678f, "1234.57" },
        { Param::eqFreqOffset, 0, "0 st" },       { Param::eqFreqOffset, -1.5f, "-1.5 st" },
        { Param::eqFreqOffset, -0.001f, "0 st" }, { Param::distBias, -0.004f, "0" },
        { Param::utilCrushBits, 24.5f, "--" },    { Param::utilCrushBits, 8.5f, "8" },
        { Param::utilPhaserRate, 0, "Static" },   { Param::utilPhaserRate, 0.5f, "0.5" },
        { Param::filterType, 10, "Peak" },        { Param::filterType, 21, "" },
    };

    for (const auto& [param, value, text] : cases)
        EXPECT_EQ (formatCardControlValue (value, param), text);

    EXPECT_EQ (formatCardControlValue (0.5f, Param::utilPhaserRate, true), "Static");
    EXPECT_EQ (formatMasterValue (0.8f, Global::outputGain), "0.8");
    EXPECT_EQ (formatMasterValue (-0.3f, Global::masterCeiling), "-0.3 dB");
    EXPECT_EQ (formatMasterValue (99.6f, Global::mix), "100%");
}

TEST (OutputCard, CarriesTheMasterSection)
{
    auto& processor = freshProcessor();
    CardStage stage (processor, { outputNode });
    TestWindow window (stage);

    const std::tuple<int, Global, const char*> knobs[] {
        { 16, Global::mix, "Output: Mix-out" },
        { 68, Global::outputGain, "Master: Gain" },
        { 120, Global::masterCeiling, "Master: Ceiling" },
    };

    for (const auto& [x, param, label] : knobs)
    {
        // The dialog's title tells which knob lies at this x, and the 0 typed into it then shows
        // that the knob writes to the right parameter.
        window.tripleClick (stage.spot (x, 45));
        EXPECT_EQ (Thudmesh::Test::alertMessage(), label);
        Thudmesh::Test::answerAlert ("OK", { { "val", "0" } });
        EXPECT_NEAR (processor.params.get (param), 0, 1e-4);
    }

    findChild<juce::ComboBox> (stage)->setSelectedId (3, juce::sendNotificationSync);
    EXPECT_EQ (processor.params.getChoice<MasterMode> (Global::masterMode), MasterMode::softClip);

    EXPECT_TRUE (stage.card().togglePillAt ({ 10, 155 }));
    EXPECT_TRUE (processor.params.isOn (Global::masterMono));

    // The same spot that switched the mono pill above must do nothing once the card is collapsed.
    processor.setLayoutProperty (LayoutKeys::outputCollapsed, true);
    stage.refresh();
    EXPECT_FALSE (stage.card().togglePillAt ({ 10, 155 }));
}

} // namespace Thudmesh
