/*
 * Builds the four sections from left to right and refreshes them all from one timer, 20 times a
 * second. The panel owns the sections, and each one finds its place from the right edge of the one
 * before, so the order of the addSection() calls is the order on screen.
 */
#include "ui/shell/panels/modulation/ModulationPanel.h"

#include "ui/shell/panels/modulation/MacroSection.h"
#include "ui/shell/panels/modulation/MatrixSection.h"
#include "ui/shell/panels/modulation/ModulatorSection.h"
#include "ui/shell/panels/modulation/XYPadSection.h"

namespace Thudmesh
{

ModulationPanel::ModulationPanel (Uses<const ShownParameters, Analysis, PatchLayout, UndoHistory, WholePatch> plugin)
{
    // onEditLfoShape is looked up at the click, so it may be set after construction.
    const auto editLfoShape = [this] (int lfo) { juce::NullCheckedInvocation::invoke (onEditLfoShape, lfo); };

    addSection (std::make_unique<MacroSection> (plugin));
    addSection (std::make_unique<XYPadSection> (plugin));
    addSection (std::make_unique<ModulatorSection> (plugin, editLfoShape));
    addSection (std::make_unique<MatrixSection> (plugin));

    setLookAndFeel (&lookAndFeel);
    setOpaque (true);
    setPanelWidth (designWidth);
    startTimerHz (20);
}

ModulationPanel::~ModulationPanel()
{
    // The look-and-feel member is destroyed before the Component base, which must not keep a
    // pointer to it.
    setLookAndFeel (nullptr);
}

void ModulationPanel::addSection (std::unique_ptr<PanelSection> section)
{
    constexpr int margin = 14, gap = 16, top = 6;

    // A section must have its width by now, as the next one starts 16 past its right edge.
    section->setTopLeftPosition (sections.empty() ? margin : sections.back()->getRight() + gap, top);
    section->refresh();
    addAndMakeVisible (*section);
    sections.push_back (std::move (section));
}

void ModulationPanel::timerCallback()
{
    for (const auto& section : sections)
        section->refresh();
}

void ModulationPanel::paint (juce::Graphics& g)
{
    paintSidePanel (g, getLocalBounds().removeFromTop (1));
}

} // namespace Thudmesh
