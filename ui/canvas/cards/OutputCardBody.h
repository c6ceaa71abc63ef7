#pragma once

#include "ui/canvas/cards/CardBody.h"
#include "ui/common/BoundKnob.h"
#include "ui/common/SteadyComboBox.h"

namespace Thudmesh
{

/** The output node, which carries the master section. */
class OutputCardBody final : public CardBody
{
public:
    explicit OutputCardBody (const ShownParameters&);

    void updateModulation() override { outputGainKnob.updateModulation(); }
    bool togglePillAt (juce::Point<int> position) override { return monoSwitch.togglePillAt (position); }

    void paintBackdrop (juce::Graphics&, WatchedInputs&) override;
    juce::Rectangle<int> getFaceArea() const override;
    void paintCardFace (juce::Graphics&, WatchedInputs&) override;
    juce::Rectangle<int> getValuesArea() const override;
    void paintValues (juce::Graphics&, WatchedInputs&) override;
    void resized() override;

private:
    std::array<BoundKnob*, 3> knobs() noexcept { return { &mixKnob, &outputGainKnob, &ceilingKnob }; }

    juce::Rectangle<int> getRow (int y, int height) const;
    juce::Rectangle<int> getCell (size_t column, int y, int height) const;
    void drawInputHint (juce::Graphics&) const;

    const ShownParameters& plugin;
    BoundKnob mixKnob, outputGainKnob, ceilingKnob, monoSwitch;
    SteadyComboBox masterModeBox;
    std::optional<juce::ComboBoxParameterAttachment> masterModeAttachment;
};

/** How much of an output meter a linear peak fills: 0 at -48 dB and below, 1 at 0 dB and above. */
float outputMeterFill (float peak);

} // namespace Thudmesh
