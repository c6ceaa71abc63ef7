/*
 * Turns, clicks and types into a BoundKnob inside a small test window, then checks what reaches
 * the parameters, the host and the knob's own edit callback. The fixture builds the knob over a
 * processor from freshProcessor(), and edits collects each reported change. A test usually sets
 * parameters first, binds the knob, acts through the window and pumps messages where an outcome
 * arrives later. A few tests without the fixture cover badge drawing and the display orders of
 * choices.
 */
#include "model/ModDestinations.h"
#include "tests/support/DialogAnswers.h"
#include "tests/support/HostEar.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"
#include "ui/common/BoundKnob.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/ThudmeshLookAndFeel.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// The 2 is the same index that ShowsModulationByTheEnginesRules uses in engine.modOffsets, so the
// two have to change together.
constexpr ParamRef cutoff { 2, Param::filterCutoff }, wet { 2, Param::wet }, filterType { 2, Param::filterType };

struct BoundKnobTest : testing::Test
{
    // The knob covers 70 to 130 on both axes of the panel. APillIsToggledByItsOwner relies on
    // these numbers for its hit and its miss.
    BoundKnobTest()
    {
        panel.setSize (200, 200);
        panel.addAndMakeVisible (*knob);
        knob->setBounds (70, 70, 60, 60);
        knob->onUserEdit = [this] (float from, float to) { edits.emplace_back (from, to); };
    }

    // Needs a bound knob whose triple click opens the value dialog. The alert must be open by the
    // time tripleClick returns, because no messages are pumped in between.
    void typeValue (const juce::String& text)
    {
        window.tripleClick (*knob);
        Thudmesh::Test::answerAlert ("OK", { { "val", text } });
    }

    // The order of the members matters: the knob is built from processor, and window refers to
    // panel. Destruction runs backwards, so window goes before the knob and the panel it shows.
    ThudmeshAudioProcessor& processor = freshProcessor();
    const LiveParameters& params = processor.params;
    juce::Component panel;
    std::unique_ptr<BoundKnob> knob = std::make_unique<BoundKnob> (processor);
    TestWindow window { panel };
    // Each pair holds the old and the new value in the parameter's own units, such as 20 and 40
    // for wet, not in fractions of the travel.
    std::vector<std::pair<float, float>> edits;
};
} // namespace

TEST_F (BoundKnobTest, BindingChangesNoParameter)
{
    params.set (cutoff, 12345);
    params.set (wet, 40);
    params.setChoice (filterType, FilterType::peak);
    // Created after the set calls, so that only changes made by binding or dragging can count.
    const HostEar host (processor);

    // Every bind brings another range, and cutoff comes round again at the end: a value squeezed
    // into the range of wet or filterType and written back would show there. The 5 for filterType
    // is the place of Peak in the display order, counted from Bypass at 0.
    for (const auto& [param, shown] :
         { std::pair { cutoff, 12345 }, { wet, 40 }, { filterType, 5 }, { cutoff, 12345 } })
    {
        knob->bind (param);
        pumpMessages();
        EXPECT_NEAR (knob->getValue(), shown, 0.01);
    }

    // Without a parameter, even a real drag has nothing to change or report.
    knob->unbind();
    window.drag (*knob, Spot (*knob).moved (0, -40));

    EXPECT_EQ (host.changes, 0);
    EXPECT_THAT (edits, IsEmpty());
}

TEST_F (BoundKnobTest, ADragIsOneUndoStepAndOnlyTheUsersEditsAreReported)
{
    params.set (wet, 20);
    // Closes the step that holds the 20. Otherwise the undo below could take that back together
    // with the drag.
    processor.finishUndoTransaction();
    knob->bind (wet);

    window.drag (*knob, Spot (*knob).moved (0, -50)); // 250 px are the whole travel
    // 50 of 250 px is a fifth of the travel, which is 20 on a range of 0 to 100: 20 + 20 = 40.
    EXPECT_NEAR (params.get (wet), 40, 0.01);
    ASSERT_FALSE (edits.empty());
    // A drag may report several steps, so only the start of the first and the end of the last are
    // checked.
    EXPECT_NEAR (edits.front().first, 20, 0.01);
    EXPECT_NEAR (edits.back().second, 40, 0.01);

    // From here the value changes by undo and by a direct set. The knob has to follow both, but
    // neither is the user's edit, so the list must stay empty.
    edits.clear();
    processor.undo();
    EXPECT_NEAR (knob->getValue(), 20, 0.01);
    params.set (wet, 75);
    pumpMessages();
    EXPECT_NEAR (knob->getValue(), 75, 0.01);
    EXPECT_THAT (edits, IsEmpty());
}

TEST_F (BoundKnobTest, LettingGoInMidDragEndsTheGestureAndSparesTheNextParameter)
{
    knob->bind (wet);
    const HostEar host (processor);

    window.press (*knob);
    EXPECT_EQ (host.openGestures, 1);
    // Binding anew while the button is down has to close the gesture on wet. The rest of the same
    // drag must then leave cutoff alone.
    knob->bind (cutoff);
    EXPECT_EQ (host.openGestures, 0);
    window.dragTo (Spot (*knob).moved (0, 50));
    window.release();
    EXPECT_EQ (host.changes, 0);

    // The same with the knob destroyed under the pressed button: the gesture must be closed
    // although the release no longer finds a knob.
    window.press (*knob);
    knob.reset();
    window.release();
    EXPECT_EQ (host.openGestures, 0);
}

TEST_F (BoundKnobTest, ADoubleClickResetsLateAndATripleClickNever)
{
    params.set (wet, 30);
    knob->bind (wet, "Mix");

    window.tripleClick (*knob);
    EXPECT_EQ (Thudmesh::Test::alertTitle(), "Enter value");
    EXPECT_EQ (Thudmesh::Test::alertMessage(), "Mix");
    EXPECT_EQ (Thudmesh::Test::alertField ("val"), "30");
    Thudmesh::Test::answerAlert ("Cancel", { { "val", "55" } });
    // Waits past the double click delay: a reset still pending from the second of the three clicks
    // would turn the 30 into 100 here.
    pumpMessages (doubleClickDelayMs + 100);
    EXPECT_NEAR (params.get (wet), 30, 0.01);

    // The counter is unsigned, so the difference taken below stays right even if it wraps between
    // the two readings.
    const auto start = juce::Time::getMillisecondCounter();
    window.doubleClick (*knob);
    // The reset counts as a user's edit, which is what ends the wait.
    EXPECT_TRUE (pumpUntil ([&] { return ! edits.empty(); }));
    EXPECT_GE ((int) (juce::Time::getMillisecondCounter() - start), doubleClickDelayMs / 2) << "timers can run early";
    EXPECT_EQ (params.get (wet), 100);
}

TEST_F (BoundKnobTest, ReadsTypedValuesAsTheyAreShown)
{
    constexpr ParamRef gain { 2, Param::utilGain }, shift { 2, Param::eqFreqOffset }, ratio { 2, Param::dynRatio },
        attack { 2, Param::dynAttack }, phase { 2, Param::utilAutoFilterStereoPhase },
        mShapeOut { 2, Param::eqLowGain1 }, master { Global::outputGain };
    // Set again before each case. A refused text is recognised by its parameter keeping the value
    // given here, so an expected value below that equals this one means that nothing changed.
    const std::pair<ParamRef, float> before[] {
        { cutoff, 500 }, { gain, 1 },  { shift, 5 },     { wet, 30 },      { ratio, 2 },
        { attack, 10 },  { phase, 0 }, { mShapeOut, 0 }, { master, 0.8f },
    };

    struct Typed
    {
        ParamRef param;
        const char* text;
        float value;
        bool acceptsNotes = false;
    };

    // Numbers beyond the range stop at its end: 99999 and an exponent too large for a float both
    // give 20000. On the linear master gain, -6 dB is 10^(-6/20) = 0.501, and 0.05 s is 50 on an
    // attack counted in ms.
    const Typed cases[] {
        { cutoff, "1.5k", 1500 },
        { cutoff, "1.5 kHz", 1500 },
        { cutoff, "20k", 20000 },
        { cutoff, "8K", 8000 },
        { cutoff, " 250 Hz", 250 },
        { cutoff, "99999", 20000 },
        { cutoff, "1e99999999999 Hz", 20000 },
        { gain, "-3 dB", -3 },
        { gain, "-3dB", -3 },
        { shift, "+2 st", 2 },
        { wet, "50%", 50 },
        { wet, "50 %", 50 },
        { ratio, "6:1", 6 },
        { gain, "12.5", 12.5f },
        { gain, ".5", 0.5f },
        { wet, "-0", 0 },
        { wet, "1e1", 10 },
        { cutoff, "A3", 220, true },
        { cutoff, "300", 300, true },
        { cutoff, "8k", 8000, true },

        // Another unit of the same kind is converted, and so is a level typed into a linear gain.
        { attack, "0.05 s", 50 },
        { attack, "20ms", 20 },
        { master, "-6 dB", 0.501f },
        { master, "0 dB", 1 },
        { master, "0.5", 0.5f },
        { phase, "90 deg", 90 },
        { mShapeOut, "-3 dB", -3 },

        // A unit that the knob does not show is never read as a bare number.
        { master, "50%", 0.8f },
        { gain, "0.5 s", 1 },
        { attack, "5 Hz", 10 },
        { attack, "1k", 10 },
        { cutoff, "5 ms", 500 },
        { wet, "3 dB", 30 },
        { wet, "8k", 30 },
        { ratio, "4 dB", 2 },

        // Without a number, or with more than a unit after it, nothing changes.
        { cutoff, "", 500 },
        { cutoff, "nan", 500 },
        { cutoff, "C4", 500 },
        { cutoff, "kHz", 500 },
        { wet, "fifty", 30 },
        { wet, "50 apples", 30 },
        { wet, "1,5", 30 },
        { wet, "5 5", 30 },
    };

    for (const auto& [param, text, value, acceptsNotes] : cases)
    {
        for (const auto& [each, start] : before)
            params.set (each, start);

        knob->bind (param, "Value");
        // Assigned in every round, so that C4 further down, which must be refused, does not
        // inherit the true of A3.
        knob->acceptsNotes = acceptsNotes;
        typeValue (text);
        EXPECT_NEAR (params.get (param), value, 0.01) << text;
    }

    // The dialog shows 1.2345 as 1.23. Confirming that text unchanged must not round the
    // parameter, and the tolerance of 1e-4 is tight enough to tell the two apart.
    params.set (gain, 1.2345f);
    knob->bind (gain);
    typeValue ("1.23"); // the rounded prefill
    EXPECT_NEAR (params.get (gain), 1.2345f, 1e-4);

    knob->bind (filterType);
    window.tripleClick (*knob);
    EXPECT_EQ (Thudmesh::Test::openAlert(), nullptr);
}

TEST_F (BoundKnobTest, DialogsAndPendingResetsEndWithTheKnob)
{
    params.set (wet, 30);
    knob->bind (wet);
    window.tripleClick (*knob);
    ASSERT_NE (Thudmesh::Test::openAlert(), nullptr);

    int clickCounter = 0;
    // Leaves a delayed callback behind that fails the test if it ever runs. The pump at the end
    // gives it more than enough time to do so.
    handleKnobMultiClick (knob.get(), clickCounter, 2, {}, [] { FAIL(); });
    knob.reset();

    EXPECT_EQ (Thudmesh::Test::openAlert(), nullptr);
    pumpMessages (doubleClickDelayMs + 100);
}

TEST_F (BoundKnobTest, TypesAreTurnedAndListedInDisplayOrder)
{
    params.setChoice (filterType, FilterType::notch);
    knob->bind (cutoff); // leaves a skewed range behind
    knob->bind (filterType);
    knob->hasChoiceMenu = true;

    window.drag (*knob, Spot (*knob).moved (0, -13)); // a twentieth of the travel
    // 13 of 250 px across the 20 steps between 21 types is 1.04 steps, so Notch at place 4 moves
    // to Peak at place 5. The edit carries the enum values, not the places.
    EXPECT_THAT (edits, ElementsAre (Pair ((float) FilterType::notch, (float) FilterType::peak)));

    window.rightClick (*knob);
    auto texts = Thudmesh::Test::menuTexts();
    ASSERT_EQ (texts.size(), 21u);
    EXPECT_TRUE (Thudmesh::Test::menuItems()[5].isTicked);
    texts.resize (8);
    EXPECT_THAT (texts,
                 ElementsAre ("Bypass", "Lowpass", "Highpass", "Bandpass", "Notch", "Peak", "Allpass", "Diode LP"));
    Thudmesh::Test::answerMenu ("Diode LP");
    EXPECT_EQ (params.getChoice<FilterType> (filterType), FilterType::diodeLp);

    // wet has no choices, so no menu opens although hasChoiceMenu was switched on above.
    knob->bind (wet);
    window.rightClick (*knob);
    EXPECT_THAT (Thudmesh::Test::menuTexts(), IsEmpty());
}

// The badge is only 44 px wide, so long names have to be shortened. Comparing raw pixels shows
// whether two names with the same beginning still look different.
TEST (ValueBadge, LongNamesThatBeginAlikeStayDistinct)
{
    const auto pixelsOf = [] (const char* text)
    {
        juce::Image image (juce::Image::SingleChannel, 44, 16, true, juce::SoftwareImageType());
        juce::Graphics g (image);
        g.setFont (boldFont (13.0f));
        drawValueBadge (g, image.getBounds(), text, white());

        const juce::Image::BitmapData pixels (image, juce::Image::BitmapData::readOnly);
        // Copies the bytes, since the image ends with the lambda. The parentheses matter: braces
        // would build a vector of two pointers.
        return std::vector (pixels.data, pixels.data + pixels.size);
    };

    EXPECT_NE (pixelsOf ("Resonator Even"), pixelsOf ("Resonator Odd"));
    EXPECT_NE (pixelsOf ("Waveshape"), pixelsOf ("Waveshapa"));
}

TEST (DisplayOrders, OfferEveryChoiceOnce)
{
    int numOrdered = 0;

    for (int index = 0; index < numSlotParams; ++index)
    {
        const ParamRef param { 0, Param (index) };

        if (const auto order = displayOrderOf (param); ! order.empty())
        {
            ++numOrdered;
            // The full length and the absence of duplicates together mean that no choice is left
            // out or offered twice.
            EXPECT_EQ (order.size(), param.spec().items.size()) << param.id();
            EXPECT_EQ (std::set (order.begin(), order.end()).size(), order.size()) << param.id();
        }
    }

    // Parameters without an order are skipped above, so a lost order would go unnoticed without
    // this count. It has to be raised when another parameter gets one.
    EXPECT_EQ (numOrdered, 8);
}

TEST_F (BoundKnobTest, OnlyAVerticalWheelTurnsIt)
{
    params.set (wet, 50);
    knob->bind (wet);

    // The first number is the horizontal movement and the second the vertical one, which is zero
    // here.
    window.wheel (*knob, juce::MouseWheelDetails { 0.5f, 0.0f, false, false, false });
    EXPECT_THAT (edits, IsEmpty());
    window.wheel (*knob, 0.5f);
    EXPECT_GT (params.get (wet), 51);
}

TEST_F (BoundKnobTest, APillIsToggledByItsOwner)
{
    knob->makePill ("Stereo", "Mono");
    knob->bind (Global::masterMono);

    // A plain click on the knob must not toggle it; only togglePillAt does, with a point in the
    // panel's coordinates. x = 130 is just past the right edge, and (70, 70) is the top left
    // corner.
    window.click (*knob);
    EXPECT_FALSE (knob->togglePillAt ({ 130, 100 }));
    EXPECT_FALSE (params.isOn (Global::masterMono));
    EXPECT_TRUE (knob->togglePillAt ({ 70, 70 }));
    EXPECT_TRUE (params.isOn (Global::masterMono));
    EXPECT_EQ (knob->getValue(), 1.0);
}

TEST_F (BoundKnobTest, ShowsModulationByTheEnginesRules)
{
    auto& wetOffset = processor.engine.modOffsets[2][(size_t) modRowOf (Param::wet)];
    params.set (wet, 20);
    params.set (Global::outputGain, 0.4f); // a fifth of its travel too

    // wet moves by a share of the room left in the offset's direction: 20 + 0.5 * 80 = 60, but 20
    // - 0.5 * 20 = 10. The master gain moves by a share of its whole range of 2 and is then held
    // inside it: 0.4 + 1 = 1.4, while 0.4 - 1 stops at 0. The last number is the distance covered
    // as a fraction of the travel.
    const std::tuple<ParamRef, float, float, double> cases[] {
        { wet, 0.5f, 60, 0.4 },
        { wet, -0.5f, 10, -0.1 },
        { Global::outputGain, 0.5f, 1.4f, 0.5 },
        { Global::outputGain, -0.5f, 0, -0.2 },
        { wet, 0, 20, 0 },
    };

    for (const auto& [param, offset, plain, travel] : cases)
    {
        // Both offsets are written in every round, so the bound parameter alone decides which rule
        // applies.
        wetOffset = offset;
        processor.engine.masterModOffset = offset;
        knob->bind (param);

        const auto shown = knob->updateModulation();
        EXPECT_NEAR (shown.plain, plain, 1e-4);
        EXPECT_EQ (shown.isModulated, offset != 0);
        EXPECT_NEAR ((double) knob->getProperties()[SliderProperties::tmModOffset], travel, 1e-6);
    }
}

} // namespace Thudmesh
