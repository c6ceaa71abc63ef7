#pragma once

#include "model/LiveParameters.h"
#include "ui/common/SteadyComboBox.h"

#include <span>

namespace Thudmesh
{

/** A box for a choice parameter whose items may come in any order, or only in part: an item's ID is its value + 1. */
class ChoiceBox : public SteadyComboBox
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
