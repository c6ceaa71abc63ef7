#include "ui/shell/panels/modulation/ChoiceBox.h"

namespace Thudmesh
{

ChoiceBox::ChoiceBox (const LiveParameters& params, ParamRef ref)
    : attachment (params.object (ref),
                  [this] (float value) { setSelectedId (juce::roundToInt (value) + 1, juce::dontSendNotification); })
{
    setTitle (ref.displayName());
    onChange = [this] { storeChoice(); };
}

void ChoiceBox::addAllChoices (std::span<const char* const> texts)
{
    for (const auto* text : texts)
        addChoice (getNumItems(), text);

    showValue();
}

void ChoiceBox::renameChoice (int value, const juce::String& text)
{
    // A box whose item has a new text reports no selection, so only the parameter knows what to show.
    changeItemText (value + 1, text);
    showValue();
}

void ChoiceBox::storeChoice()
{
    if (const auto id = getSelectedId(); id > 0)
    {
        attachment.setValueAsCompleteGesture ((float) (id - 1));
        juce::NullCheckedInvocation::invoke (onUserChoice);
    }
}

} // namespace Thudmesh
