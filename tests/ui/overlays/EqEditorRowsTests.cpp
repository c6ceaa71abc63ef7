/*
 * Checks the band rows of the EQ editor: which controls a row shows for its band's type, where
 * they lie, and what the icons, lists, knobs and drops on them do. Most tests change the patch,
 * then wait with pumpUntil or call open again so that the rows are laid out anew before they are
 * measured or clicked. Layouts are compared as exact pixel positions at the fixture's size of 1100
 * x 640. Several tests also clear the undo history first, to prove which gestures leave a step in
 * it.
 */
#include "tests/support/DialogAnswers.h"
#include "tests/ui/overlays/EqEditorFixture.h"

namespace Thudmesh
{
namespace
{
using Icon = EqBandRow::Icon;
using testing::ElementsAre;

// The first combo box of a row chooses the type. A disabled box offers nothing, so the result is
// empty then, whatever items the box holds.
std::vector<juce::String> offeredTypes (EqBandRow& row)
{
    const auto& box = *findChild<juce::ComboBox> (row);
    std::vector<juce::String> texts;

    for (int i = 0; i < box.getNumItems(); ++i)
        if (box.isEnabled() && box.isItemEnabled (box.getItemId (i)))
            texts.push_back (box.getItemText (i));

    return texts;
}

// Sorted, so that the order in which a row adds its children does not matter. Controls that share
// a line give equal numbers.
std::vector<int> topsOfShownControls (const EqBandRow& row)
{
    std::vector<int> tops;

    for (const auto* control : row.getChildren())
        if (control->isVisible())
            tops.push_back (control->getY());

    std::ranges::sort (tops);
    return tops;
}
} // namespace

TEST_F (EqEditor, ARowHasTheControlsOfItsBandsType)
{
    EXPECT_EQ (editor.getPlotBounds(), juce::Rectangle (36, 80, 810, 375));
    EXPECT_THAT (topsOfShownControls (row (0)), ElementsAre (30, 30, 30, 102, 102));

    patch.set (Param::eqType1, EqBandType::mResonator).set (eqParam (Param::eqType1, 1), EqBandType::mShape);
    patch.set (eqParam (Param::eqType1, 2), EqBandType::lowPass).set (Param::eqBandCount, 4);

    // Rows are stacked without gaps, so the fourth starts below heights of 237, 200 and 128. The
    // wait gives the editor time to follow the new types.
    ASSERT_TRUE (pumpUntil ([&] { return row (3).getY() == 237 + 200 + 128; }));
    EXPECT_THAT (topsOfShownControls (row (0)), ElementsAre (30, 30, 30, 102, 102, 139, 139, 211));
    EXPECT_THAT (topsOfShownControls (row (1)), ElementsAre (30, 30, 102, 102, 139, 139));
    EXPECT_THAT (topsOfShownControls (row (2)), ElementsAre (30, 30, 102, 102));
    EXPECT_FALSE (row (4).isVisible());
    EXPECT_NE (knobOf ({ 0, eqParam (Param::eqHighGain1, 1) }), nullptr);

    // The boxes are found in the order type, slope and resonator mode. Synchronous notification
    // writes the parameters before they are read below.
    const auto boxes = findAll<juce::ComboBox> (row (0));
    boxes[1]->setText ("96 dB/oct", juce::sendNotificationSync);
    boxes[2]->setText ("Odd", juce::sendNotificationSync);
    EXPECT_EQ (valueOf (Param::eqSlope1), 15);
    EXPECT_EQ (valueOf (Param::eqResMode1), 2);
}

TEST_F (EqEditor, AnEasyEqHasThreeColumnsWithFixedRolesAndNoDrive)
{
    // A stored type that the Easy EQ does not offer must not show: the middle band still reads
    // "Bell" and has no choice of type.
    patch.set ({ 1, eqParam (Param::eqType1, 1) }, EqBandType::mShape);
    editor.open (1);

    EXPECT_EQ (editor.getPlotBounds(), juce::Rectangle (36, 80, 1028, 225));
    // Three columns share 1028 px, so each is 342 px wide and the third starts 684 px to the right
    // of the first.
    EXPECT_EQ (editor.getLocalArea (&row (2), row (2).getLocalBounds()), juce::Rectangle (36 + 2 * 342, 361, 342, 128));
    EXPECT_FALSE (row (3).isVisible());

    EXPECT_THAT (offeredTypes (row (0)), ElementsAre ("Bell", "Low shelf", "High pass"));
    EXPECT_THAT (offeredTypes (row (1)), ElementsAre());
    EXPECT_THAT (offeredTypes (row (2)), ElementsAre ("Bell", "High shelf", "Low pass"));
    EXPECT_EQ (findChild<juce::ComboBox> (row (1))->getText(), "Bell");
    EXPECT_EQ (knobOf ({ 1, Param::eqOffset }), nullptr);
    EXPECT_EQ (knobOf ({ 1, Param::wet })->getWidth(), 342);

    // Clicks where the remove icon would be in an Advanced row.
    click (0, Icon::remove);
    EXPECT_EQ (processor.params.getInt ({ 1, Param::eqBandCount }), 6) << "an Easy row has no icons";

    // Going back to the Advanced EQ must enable the type lists again and bring back the drive
    // knob, which takes a quarter of 1028 px.
    editor.open (0);
    EXPECT_EQ (offeredTypes (row (1)).size(), 7u);
    EXPECT_EQ (knobOf ({ 0, Param::eqOffset })->getWidth(), 257);
}

// A control that rounds or limits a value while it is bound could write it back. Slot 2 therefore
// gets unusual values in the EQ parameters before eqMode, and the whole state is compared after
// the editor has shown all three slots.
TEST_F (EqEditor, OpeningRebindingAndClosingEditNothing)
{
    for (auto param = (int) Param::eqType1; param < (int) Param::eqMode; ++param)
        processor.params.object ({ 2, Param (param) }).setValueNotifyingHost (0.93f);

    forgetHistory();
    const auto before = processor.createStateTree();

    // Slot 2 comes first and last, so it is both left for another slot and bound a second time.
    for (const int slot : { 2, 1, 0, 2 })
    {
        editor.open (slot);
        // Leaves time for delayed updates, which could edit a parameter as well.
        pumpMessages (50);
    }

    editor.close();
    pumpMessages();

    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (before));
    EXPECT_TRUE (history().isEmpty());
    EXPECT_FALSE (editor.isRefreshing());
    // After closing, no knob may stay bound to a parameter.
    EXPECT_EQ (findChild<BoundKnob> (editor, [] (BoundKnob& knob) { return knob.getParam().has_value(); }), nullptr);
}

// An open list is modal and could outlive the row it belongs to. It must close when the editor is
// bound to another slot and when the editor is destroyed.
TEST_F (EqEditor, AnOpenListEndsWithItsRowOrItsEditor)
{
    const auto listIsOpen = [] { return juce::Component::getCurrentlyModalComponent() != nullptr; };
    const auto openResModeList = [&] (EqEditorOverlay& owner)
    {
        owner.open (0);
        // The last box of the first row is the resonator mode, which is why the band is made a
        // resonator beforehand.
        findAll<juce::ComboBox> (*findChild<EqBandRow> (owner)).back()->showPopup();
        ASSERT_TRUE (listIsOpen());
    };

    patch.set (Param::eqType1, EqBandType::mResonator);
    openResModeList (editor);
    editor.open (1);
    EXPECT_FALSE (listIsOpen());

    auto other = std::make_unique<EqEditorOverlay> (processor);
    // Added without being made visible, because open() is what shows it.
    window.addChildComponent (*other);
    other->setBounds (editor.getBounds());
    openResModeList (*other);
    other.reset();
    EXPECT_FALSE (listIsOpen());

    // Lets a late answer from either closed list arrive, which must not change the mode.
    pumpMessages();
    EXPECT_EQ (valueOf (Param::eqResMode1), 0);
}

TEST_F (EqEditor, TheHeaderIconsBypassCollapseAndRemoveABand)
{
    patch.set (Param::eqType1, EqBandType::mResonator);
    // Opening again lays the row out for its new type at once, so the icon bounds used below are
    // current.
    editor.open (0);
    forgetHistory();

    click (0, Icon::collapse);
    // The collapsed state is kept in the layout tree by slot and band, and it makes no undo step.
    EXPECT_TRUE ((bool) processor.layoutTree["eqBandCollapsed0_0"]);
    // Only the 19 px header of the collapsed row is left above the second row.
    EXPECT_EQ (row (1).getY(), 19);
    EXPECT_THAT (topsOfShownControls (row (0)), ElementsAre());
    EXPECT_TRUE (history().isEmpty());

    click (0, Icon::collapse);
    click (0, Icon::bypass);
    EXPECT_EQ (valueOf (Param::eqBypass1), 1);

    for (const auto* control : row (0).getChildren())
        EXPECT_NEAR (control->getAlpha(), 0.35f, 0.01f);

    // As collapsing is not recorded, the one undo takes back the bypass, and the controls return
    // to full opacity.
    processor.undo();
    EXPECT_TRUE (pumpUntil ([&] { return knobOf ({ 0, Param::eqQ1 })->getAlpha() > 0.99f; }));

    click (1, Icon::remove);
    EXPECT_EQ (editor.getBandCount(), 5);
    // The third band, at 750 Hz, moves into the place of the removed second one.
    EXPECT_NEAR (valueOf (Param::eqFreq1, 1), 750, 0.1f);
}

TEST_F (EqEditor, OnlyAFrequencyKnobTakesANoteName)
{
    window.tripleClick (*knobOf ({ 0, eqParam (Param::eqFreq1, 1) }));
    // The prompt mentions notes for a frequency only; the drive prompt below shows just its name.
    EXPECT_EQ (Thudmesh::Test::alertMessage(), "M1: Band 2 Freq  (Hz, or a note like C4)");

    Thudmesh::Test::answerAlert ("OK", { { "val", "A4" } });
    EXPECT_NEAR (valueOf (Param::eqFreq1, 1), 440, 0.1f);

    window.tripleClick (*knobOf ({ 0, Param::eqOffset }));
    EXPECT_EQ (Thudmesh::Test::alertMessage(), "M1: Drive");
    Thudmesh::Test::answerAlert ("Cancel");
    EXPECT_TRUE (editor.isOpen());
}

TEST_F (EqEditor, AModulationSourceLandsOnTheKnobThatIsSeenUnderIt)
{
    // Returns the number of the destination that the drop assigned, or -1 if it assigned none. The
    // source is cleared first, or an earlier drop would pass for a success.
    const auto drop = [&] (Spot spot)
    {
        patch.set (Global::mod0Src, ModSource::none);
        window.dropItem ("modsrc:6", spot);
        return processor.params.getInt (Global::mod0Src) == 6 ? processor.params.getInt (Global::mod0DestParam) : -1;
    };

    EXPECT_EQ (drop (*knobOf ({ 0, eqParam (Param::eqGain1, 1) })), 18);
    EXPECT_EQ (drop (*knobOf ({ 0, Param::eqOffset })), 126);
    EXPECT_EQ (drop (*knobOf ({ 0, Param::eqFreqOffset })), 127);

    // The fourth row lies past the end of the list; under a taller first row, behind the Mix knob.
    EXPECT_EQ (drop (*knobOf ({ 0, eqParam (Param::eqQ1, 3) })), -1);
    patch.set (Param::eqType1, EqBandType::mShape).set (Param::eqBandCount, 7);
    // Lays out the taller first row and the seven bands before the next drop.
    editor.open (0);
    EXPECT_EQ (drop (*knobOf ({ 0, eqParam (Param::eqGain1, 3) })), 189);

    // Scrolled to the end, the Q knob of the sixth band comes into view and takes the drop itself.
    findChild<juce::Viewport> (editor)->setViewPositionProportionately (0, 1);
    EXPECT_EQ (drop (*knobOf ({ 0, eqParam (Param::eqQ1, 5) })), 28);
    EXPECT_EQ (drop (*knobOf ({ 0, eqParam (Param::eqQ1, 6) })), -1) << "band 7 is no destination";

    // A locked slot refuses the drive knob that accepted a drop above.
    processor.setLayoutProperty (LayoutKeys::locked[0], true);
    EXPECT_EQ (drop (*knobOf ({ 0, Param::eqOffset })), -1);
}

TEST_F (EqEditor, WithoutBandsItSaysHowToAddOne)
{
    // Finds the hint only while it is really on screen, since isShowing also requires visible
    // parents.
    const auto hint = [this]
    {
        return findChild<juce::Label> (editor, [] (juce::Label& label)
                                       { return label.isShowing() && label.getText().contains ("Double-click"); });
    };

    patch.set (Param::eqBandCount, 0);
    ASSERT_TRUE (pumpUntil ([&] { return hint() != nullptr; }));
    EXPECT_TRUE (editor.getLocalArea (hint(), hint()->getLocalBounds()).intersects (editor.getPanelBounds()));
    saveScreenshot (editor, "eq-without-bands");

    // The double-click must reach the plot even where the hint is shown, and the first band makes
    // the hint go away.
    window.doubleClick (at (1000, 6));
    EXPECT_TRUE (pumpUntil ([&] { return hint() == nullptr; }));
    EXPECT_EQ (valueOf (Param::eqBandCount), 1);
}

} // namespace Thudmesh
