#pragma once

#include "ui/shell/panels/modulation/KnobEntry.h"
#include "ui/shell/panels/modulation/PanelSection.h"
#include "ui/shell/panels/modulation/SourceChip.h"

namespace Thudmesh
{

/** The six macro knobs. A caption is dragged to route its macro, and clicked to rename it. */
class MacroSection : public PanelSection
{
public:
    explicit MacroSection (Uses<const ShownParameters, PatchLayout, UndoHistory>);

    void refresh() override;

private:
    void paintContent (juce::Graphics&) override {}
    void paintOverChildren (juce::Graphics&) override;
    void showRenameMacroDialog (int macro);

    const ShownParameters& shown;
    PatchLayout& layout;
    UndoHistory& history;
    juce::OwnedArray<KnobEntry> knobs;
    juce::OwnedArray<SourceChip> chips;
};

} // namespace Thudmesh
