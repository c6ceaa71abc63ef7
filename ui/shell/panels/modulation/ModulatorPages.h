#pragma once

#include "plugin/Uses.h"
#include "ui/shell/panels/modulation/ChoiceBox.h"
#include "ui/shell/panels/modulation/KnobEntry.h"
#include "ui/shell/panels/modulation/ModulatorPreview.h"

namespace Thudmesh
{

class Analysis;

/** The controls of one modulator, on a grid three knobs wide. */
class ModulatorPage : public juce::Component
{
public:
    /** Shows the controls that the modulator's mode uses, and gives the preview its picture. */
    void refresh (ModulatorPreview&);

protected:
    ModulatorPage (Uses<const ShownParameters, Analysis>, int index);

    static juce::Rectangle<int> cell (int column, int row);

    /** Puts a knob into the next free cell. */
    KnobEntry& makeKnob (Global, const juce::String& label);

    virtual void updateModulatorVisibility() = 0;
    virtual void showIn (ModulatorPreview&) const = 0;

    const ShownParameters& shown;
    const LiveParameters& params;
    Analysis& analysis;
    const int index; // among the envelopes or among the LFOs

private:
    juce::OwnedArray<KnobEntry> knobs;
};

class EnvelopePage : public ModulatorPage
{
public:
    EnvelopePage (Uses<const ShownParameters, Analysis>, int envelope);

private:
    Global param (Global first) const noexcept { return envParam (first, index); }
    void updateModulatorVisibility() override;
    void showIn (ModulatorPreview&) const override;

    KnobEntry* thresholdKnob = nullptr;
    ChoiceBox triggerModeBox;
};

class LfoPage : public ModulatorPage
{
public:
    LfoPage (Uses<const ShownParameters, Analysis>, int lfo, std::function<void (int lfo)> onEditShape);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    Global param (Global first) const noexcept { return lfoParam (first, index); }
    void updateModulatorVisibility() override;
    void showIn (ModulatorPreview&) const override;
    juce::Rectangle<int> linkArea() const;

    std::function<void (int)> onEditShape;
    KnobEntry* rateKnob = nullptr;
    ChoiceBox divisionBox, shapeBox, triggerBox;
    BoundKnob syncSwitch;
    bool isSynced = false, isDrawn = false;
};

} // namespace Thudmesh
