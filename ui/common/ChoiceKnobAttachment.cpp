/*
 * Translates between a knob's positions and the indices of a choice parameter through a display
 * order. A change of the parameter moves the knob without a notification, so nothing is written
 * back. A movement of the knob writes the index listed at its new position and then calls
 * onChange.
 */
#include "ui/common/ChoiceKnobAttachment.h"

namespace Thudmesh
{

ChoiceKnobAttachment::ChoiceKnobAttachment (juce::RangedAudioParameter& parameter, juce::Slider& knobToBind,
                                            DisplayOrder order)
    : knob (knobToBind), displayOrder (order), attachment (parameter, [this] (float index) { showChoice (index); })
{
    // A whole new range, since setRange would keep the skew of an earlier binding.
    knob.setNormalisableRange ({ 0.0, (double) displayOrder.size() - 1.0, 1.0 });
    knob.setDoubleClickReturnValue (false, 0.0);
    knob.addListener (this);
    // Needs the new range in place, since the knob limits the position that showChoice gives it.
    attachment.sendInitialUpdate();
}

ChoiceKnobAttachment::~ChoiceKnobAttachment()
{
    knob.removeListener (this);
}

void ChoiceKnobAttachment::showChoice (float index)
{
    // With the order { 0, 2, 1 }, index 2 gives position 1. An index that is not listed shows as
    // position 0.
    const auto found = std::ranges::find (displayOrder, (int) std::lround (index));
    const auto position = found != displayOrder.end() ? found - displayOrder.begin() : 0;
    knob.setValue ((double) position, juce::dontSendNotification);
}

void ChoiceKnobAttachment::sliderValueChanged (juce::Slider*)
{
    const int position = std::clamp ((int) knob.getValue(), 0, (int) displayOrder.size() - 1);
    attachment.setValueAsCompleteGesture ((float) displayOrder[(size_t) position]);

    if (onChange != nullptr)
        onChange();
}

} // namespace Thudmesh
