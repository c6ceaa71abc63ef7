/*
 * Lays out a knob per macro, with a draggable chip over its caption. Names live in the patch
 * layout, and a refresh copies them to the chips and from there to the captions, so a rename made
 * elsewhere shows up by the same path.
 */
#include "ui/shell/panels/modulation/MacroSection.h"

#include "model/LayoutKeys.h"
#include "plugin/PatchLayout.h"
#include "plugin/UndoHistory.h"
#include "ui/common/Dialogs.h"

namespace Thudmesh
{

namespace
{
constexpr std::array<ModSource, numMacros> macroSources { ModSource::macro1, ModSource::macro2, ModSource::macro3,
                                                          ModSource::macro4, ModSource::macro5, ModSource::macro6 };
} // namespace

MacroSection::MacroSection (Uses<const ShownParameters, PatchLayout, UndoHistory> plugin)
    : PanelSection ("MACRO CONTROLS", ThemeColours::accentCyan, 160), shown (plugin.get<const ShownParameters>()),
      layout (plugin.get<PatchLayout>()), history (plugin.get<UndoHistory>())
{
    // Fills two columns row by row: macro 3 goes to column 1 of row 1, so it is moved by 72 across
    // and 54 down.
    for (int macro = 0; macro < numMacros; ++macro)
    {
        auto* chip = chips.add (std::make_unique<SourceChip> (macroSources[(size_t) macro]));
        auto* knob = knobs.add (std::make_unique<KnobEntry> (shown, macroParam (macro), chip->getName(), colour));

        knob->setBounds (inset + 72 * (macro % 2), contentTop + 54 * (macro / 2), 64, KnobEntry::height);
        // The chip covers just the caption strip. It is added after its knob entry, so it lies on
        // top and receives the mouse there.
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
        if (chips[macro]->setUserName (layout.getLayout()[LayoutKeys::macroName[macro]]))
            knobs[macro]->setLabel (chips[macro]->getName());

        knobs[macro]->refresh();
    }
}

// Drawn after the children, since the chips would otherwise cover the grips.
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
                    // Opened before the name is set, so that the rename belongs to an undo step of
                    // its own.
                    history.beginTransaction ("Rename macro");
                    layout.setMacroName (macro, name);
                    refresh();
                });
}

} // namespace Thudmesh
