/*
 * Moves a SteadyComboBox between parents and looks and reads the mark on its text box, which shows
 * which look made it and whether it was kept or made anew.
 */
#include "ui/common/SteadyComboBox.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
/** Marks each text box that it makes with its name and a number. */
struct MarkingLookAndFeel final : juce::LookAndFeel_V4
{
    explicit MarkingLookAndFeel (juce::String nameToMark) : name (std::move (nameToMark)) {}

    juce::Label* createComboBoxTextBox (juce::ComboBox& box) override
    {
        auto* label = juce::LookAndFeel_V4::createComboBoxTextBox (box);
        label->setComponentID (name + " " + juce::String (++numMade));
        return label;
    }

    juce::String name;
    int numMade = 0;
};

juce::String textBoxOf (const juce::ComboBox& box)
{
    for (auto* child : box.getChildren())
        if (auto* label = dynamic_cast<juce::Label*> (child))
            return label->getComponentID() + ": " + label->getText();

    return "none";
}
} // namespace

TEST (SteadyComboBox, TakesItsTextBoxFromTheLookAndFeelThatItComesUnderAndKeepsItWhileThatStays)
{
    // The looks are declared first so that they outlive the components, which point to them
    // without owning them.
    MarkingLookAndFeel first ("first"), second ("second");
    SteadyComboBox box;
    box.setText ("Kept", juce::dontSendNotification);
    juce::Component inner, outer, otherOuter;
    inner.setLookAndFeel (&first);

    inner.addChildComponent (box);
    EXPECT_EQ (textBoxOf (box), "first 1: Kept");

    // Its parents move, and its look stays.
    outer.addChildComponent (inner);
    otherOuter.addChildComponent (inner);
    EXPECT_EQ (textBoxOf (box), "first 1: Kept");

    inner.setLookAndFeel (&second);
    EXPECT_EQ (textBoxOf (box), "second 1: Kept");

    // The box still gets its look from inner, so this reaches it only once inner gives up its own.
    // The first look has made one text box before, so the new one is its number 2.
    otherOuter.setLookAndFeel (&first);
    inner.setLookAndFeel (nullptr);
    EXPECT_EQ (textBoxOf (box), "first 2: Kept");

    inner.removeChildComponent (&box);
    // Without a parent the box falls back to the default look, which leaves no mark, but the text
    // is carried over.
    EXPECT_EQ (textBoxOf (box), ": Kept");

    otherOuter.setLookAndFeel (nullptr);
}

} // namespace Thudmesh
