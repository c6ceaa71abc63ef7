#pragma once

#include "ui/common/BoundKnob.h"

namespace Thudmesh
{

class LiveParameters;

/** A knob of the modulation panel, where a right click too asks for a typed value. */
class PanelKnob : public BoundKnob
{
public:
    PanelKnob (ThudmeshAudioProcessor&, ParamRef, const juce::String& label, juce::Colour);

    void mouseDown (const juce::MouseEvent&) override;

private:
    const LiveParameters& params;
};

/** A knob between its caption, which is the component's name, and its value. */
class KnobEntry : public juce::Component
{
public:
    static constexpr int stripHeight = 12, height = 48;

    KnobEntry (ThudmeshAudioProcessor&, ParamRef, const juce::String& label, juce::Colour);

    void setLabel (const juce::String&);
    void refresh();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    PanelKnob knob;
    double shownValue = 0;
};

/** A box for a choice parameter whose items may come in any order, or only in part: an item's ID is its value + 1. */
class ChoiceBox : public juce::ComboBox
{
public:
    /** Starts without items. */
    ChoiceBox (const LiveParameters&, ParamRef);

    void addChoice (int value, const juce::String& text) { addItem (text, value + 1); }
    void addAllChoices (std::span<const char* const> texts);
    void renameChoice (int value, const juce::String& text);

    /** Shows the parameter's item, after the items have changed. */
    void showValue() { attachment.sendInitialUpdate(); }

    /** The user has picked an item, and the parameter holds it. */
    std::function<void()> onUserChoice;

private:
    void storeChoice();

    juce::ParameterAttachment attachment;
};

} // namespace Thudmesh
