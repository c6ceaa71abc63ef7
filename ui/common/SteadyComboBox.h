#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** A combo box that makes its text box again only when its look-and-feel has changed. The framework's makes it
    again whenever any parent moves, which a panel built from the inside out does several times over.
*/
class SteadyComboBox : public juce::ComboBox
{
public:
    SteadyComboBox() : textBoxLookAndFeel (&getLookAndFeel()) {}

    void parentHierarchyChanged() override
    {
        if (&getLookAndFeel() != textBoxLookAndFeel)
            juce::ComboBox::parentHierarchyChanged();
    }

    void lookAndFeelChanged() override
    {
        textBoxLookAndFeel = &getLookAndFeel();
        juce::ComboBox::lookAndFeelChanged();
    }

private:
    const juce::LookAndFeel* textBoxLookAndFeel;
};

} // namespace Thudmesh
