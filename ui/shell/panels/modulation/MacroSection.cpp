#include "ui/shell/panels/modulation/MacroSection.h"

#include "model/LayoutKeys.h"
#include "plugin/ThudmeshAudioProcessor.h"
#include "ui/common/Dialogs.h"

namespace Thudmesh
{

namespace
{
constexpr std::array<ModSource, numMacros> macroSources { ModSource::macro1, ModSource::macro2, ModSource::macro3,
                                                          ModSource::macro4, ModSource::macro5, ModSource::macro6 };
} // namespace

MacroSection::MacroSection (ThudmeshAudioProcessor& source)
    : PanelSection (source, "MACRO CONTROLS", ThemeColours::accentCyan, 160)
{
    for (int macro = 0; macro < numMacros; ++macro)
    {
        auto* chip = chips.add (std::make_unique<SourceChip> (macroSources[(size_t) macro]));
        auto* knob = knobs.add (std::make_unique<KnobEntry> (processor, macroParam (macro), chip->getName(), colour));

        knob->setBounds (inset + 72 * (macro % 2), contentTop + 54 * (macro / 2), 64, KnobEntry::height);
        chip->setBounds (knob->getBounds().withHeight (KnobEntry::stripHeight));
        chip->chipReleaseAction = [this, macro] { showRenameMacroDialog (macro); };

        addAndMakeVisible (knob);
        addAndMakeVisible (chip);
    }
}

void MacroSection::refresh()
{
    for (int macro = 0; macro < numMacros; ++macro)
    {
        if (chips[macro]->setUserName (processor.layoutTree[LayoutKeys::macroName[macro]]))
            knobs[macro]->setLabel (chips[macro]->getName());

        knobs[macro]->refresh();
    }
}

void MacroSection::paintOverChildren (juce::Graphics& g)
{
    for (const auto* chip : chips)
        drawSourceGrip (g, chip->getBounds().getTopRight().translated (-13, 1), colour);
}

void MacroSection::showRenameMacroDialog (int macro)
{
    askForName (*this, "Rename macro", chips[macro]->getUserName(),
                [this, macro] (const juce::String& name)
                {
                    processor.beginTransaction ("Rename macro");
                    processor.setMacroName (macro, name);
                    refresh();
                });
}

} // namespace Thudmesh
