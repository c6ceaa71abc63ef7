#pragma once

#include "plugin/Uses.h"
#include "ui/common/ThudmeshLookAndFeel.h"

namespace Thudmesh
{

class PanelSection;
class Analysis;
class PatchLayout;
class ShownParameters;
class UndoHistory;
class WholePatch;

/** The strip along the bottom of the editor, where modulation sources are played and routed. */
class ModulationPanel : public juce::Component, private juce::Timer
{
public:
    static constexpr int designWidth = 1506, height = 224;

    explicit ModulationPanel (Uses<const ShownParameters, Analysis, PatchLayout, UndoHistory, WholePatch>);
    ~ModulationPanel() override;

    /** The panel is never narrower than its design; its viewport scrolls instead. */
    void setPanelWidth (int width) { setSize (std::max (designWidth, width), height); }

    /** Asks for the curve editor of an LFO, counted from 0. */
    std::function<void (int lfo)> onEditLfoShape;

    void timerCallback() override;
    void paint (juce::Graphics&) override;

private:
    void addSection (std::unique_ptr<PanelSection>);

    ThudmeshLookAndFeel lookAndFeel;
    std::vector<std::unique_ptr<PanelSection>> sections;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModulationPanel)
};

} // namespace Thudmesh
