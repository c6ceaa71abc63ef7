#pragma once

#include "ui/common/DisplayOrders.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh
{

/** Binds a knob to a choice parameter so that position p selects entry p of a display order. */
class ChoiceKnobAttachment : private juce::Slider::Listener
{
public:
    ChoiceKnobAttachment (juce::RangedAudioParameter&, juce::Slider& knobToBind, DisplayOrder);
    ~ChoiceKnobAttachment() override;

    /** Called after a movement of the knob has set the parameter. */
    std::function<void()> onChange;

private:
    void showChoice (float index);
    void sliderValueChanged (juce::Slider*) override;

    juce::Slider& knob;
    DisplayOrder displayOrder;
    juce::ParameterAttachment attachment;

    JUCE_DECLARE_NON_COPYABLE (ChoiceKnobAttachment)
};

} // namespace Thudmesh
