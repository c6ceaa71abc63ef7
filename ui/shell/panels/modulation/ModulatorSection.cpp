/*
 * Puts a row of tabs above one preview and shows the page of the selected modulator beside it. A
 * tab and its page are added together and share an index, which selectModulator() and the painting
 * rely on.
 */
#include "ui/shell/panels/modulation/ModulatorSection.h"

namespace Thudmesh
{

ModulatorSection::ModulatorSection (Uses<const ShownParameters, Analysis> plugin,
                                    const std::function<void (int)>& onEditLfoShape)
    : PanelSection ("MODULATORS", ThemeColours::accentAmber, 428)
{
    // The preview is placed before any modulator is added, because each page takes its left and
    // top edges from it.
    preview.setBounds (inset, contentTop + 22, 190, 128);
    addAndMakeVisible (preview);

    addModulator (ModSource::env1, std::make_unique<EnvelopePage> (plugin, 0));
    addModulator (ModSource::env2, std::make_unique<EnvelopePage> (plugin, 1));
    addModulator (ModSource::lfo1, std::make_unique<LfoPage> (plugin, 0, onEditLfoShape));
    addModulator (ModSource::lfo2, std::make_unique<LfoPage> (plugin, 1, onEditLfoShape));
    // Needs the pages to exist, since it looks them up by index.
    selectModulator (0);
}

void ModulatorSection::addModulator (ModSource source, std::unique_ptr<ModulatorPage> page)
{
    constexpr int tabWidth = 101;

    const auto index = tabs.size();
    auto* tab = tabs.add (std::make_unique<SourceChip> (source));

    tab->allowsModifierKeys = true;
    tab->chipReleaseAction = [this, index] { selectModulator (index); };
    tab->setBounds (inset + tabWidth * index, contentTop, tabWidth, 16);
    addAndMakeVisible (tab);

    page->setBounds (getLocalBounds().withLeft (preview.getRight() + inset).withTop (preview.getY()));
    // Pages start hidden, and selectModulator() shows one at a time.
    addChildComponent (pages.add (std::move (page)));
}

void ModulatorSection::selectModulator (int tab)
{
    pages[selectedModulator]->setVisible (false);
    updateShown (*this, selectedModulator, tab);
    // Refreshed while no page is visible, so the new one appears with its current mode and values.
    // Choosing the same tab again just hides and shows its page.
    refresh();
    pages[selectedModulator]->setVisible (true);
}

void ModulatorSection::paintContent (juce::Graphics& g)
{
    // The section paints the tabs' highlight, grip and name itself, from their bounds.
    for (const auto* tab : tabs)
    {
        const auto area = tab->getBounds().reduced (3, 1);
        const auto isSelected = tab == tabs[selectedModulator];

        if (isSelected)
            fillRounded (g, area.toFloat(), 5.0f, colour.withAlpha (0.2f));

        drawSourceGrip (g, area.getPosition().translated (2, 1), colour);
        drawText (g, tab->getName(), area.withTrimmedLeft (15), isSelected ? colour : ThemeColours::textDim,
                  boldFont (10.5f));
    }
}

} // namespace Thudmesh
