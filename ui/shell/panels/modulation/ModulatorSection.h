#pragma once

#include "ui/shell/panels/modulation/ModulatorPages.h"
#include "ui/shell/panels/modulation/PanelSection.h"
#include "ui/shell/panels/modulation/SourceChip.h"

namespace Thudmesh
{

/** The envelopes and LFOs, one at a time. A tab is clicked to show its modulator, and dragged to route it. */
class ModulatorSection : public PanelSection
{
public:
    ModulatorSection (Uses<const ShownParameters, Analysis>, const std::function<void (int lfo)>& onEditLfoShape);

    void refresh() override { pages[selectedModulator]->refresh (preview); }

private:
    void addModulator (ModSource, std::unique_ptr<ModulatorPage>);
    void selectModulator (int tab);
    void paintContent (juce::Graphics&) override;

    juce::OwnedArray<SourceChip> tabs;
    juce::OwnedArray<ModulatorPage> pages;
    ModulatorPreview preview;
    int selectedModulator = 0;
};

} // namespace Thudmesh
