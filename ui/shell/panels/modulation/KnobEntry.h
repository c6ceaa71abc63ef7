#pragma once

#include "ui/common/BoundKnob.h"

namespace Thudmesh
{

class LiveParameters;
class ShownParameters;

/** A knob of the modulation panel, where a right click too asks for a typed value. */
class PanelKnob : public BoundKnob
{
public:
    PanelKnob (const ShownParameters&, ParamRef, const juce::String& label, juce::Colour);

    void mouseDown (const juce::MouseEvent&) override;

private:
    const LiveParameters& params;
};

/** A knob between its caption, which is the component's name, and its value. */
class KnobEntry : public juce::Component
{
public:
    static constexpr int stripHeight = 12, height = 48;

    KnobEntry (const ShownParameters&, ParamRef, const juce::String& label, juce::Colour);

    void setLabel (const juce::String&);
    void refresh();

    void paint (juce::Graphics&) override;
    void resized() override;

private:
    PanelKnob knob;
    double shownValue = 0;
};

} // namespace Thudmesh
