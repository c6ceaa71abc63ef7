#pragma once

#include "model/Parameters.h"
#include "ui/common/ShownValue.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace Thudmesh
{

class ChoiceKnobAttachment;
class LiveParameters;
class ShownParameters;

/** The knob, fader or pill of one parameter, wherever in the editor it sits.

    It starts as a rotary knob without a text box and inherits its look-and-feel from its parent. It handles its own
    double click (reset), triple click (value entry) and, if asked to, the right-click menu of a choice parameter.
    Type lists that have a display order are turned and listed in that order.
*/
class BoundKnob : public juce::Slider
{
public:
    explicit BoundKnob (const ShownParameters&);
    BoundKnob (const ShownParameters&, juce::Colour accent);
    ~BoundKnob() override;

    /** Shows and edits this parameter from now on, in place of any other. Changes no parameter. The label is the
        message of the value dialog.
    */
    void bind (ParamRef, const juce::String& label = {});

    /** Lets go of the parameter and ends any gesture that the knob began on it. Changes no parameter. */
    void unbind();

    std::optional<ParamRef> getParam() const noexcept { return param; }

    /** A pill takes no clicks itself: its owner offers presses to togglePillAt. */
    void makePill (const juce::String& offText, const juce::String& onText);
    bool isPill() const;

    /** Toggles the parameter if this is a visible, bound pill and the point, in the parent's coordinates, is on it. */
    bool togglePillAt (juce::Point<int> positionInParent);

    /** Moves the pink marker (tmModOffset) to the present modulation, repainting only if it moved. Returns what the
        knob's read-out should show.
    */
    ShownValue updateModulation();

    /** Called after the user changed the parameter here (drag, wheel, reset, typed value, menu, pill), with the plain
        values before and after. Never called for undo, a load, automation or another control's edit.
    */
    std::function<void (float from, float to)> onUserEdit;

    /** Replaces the label given to bind, for a dialog message that can change while the knob is bound. */
    std::function<juce::String()> getEntryLabel;

    bool acceptsNotes = false;  ///< The value dialog also reads note names.
    bool hasChoiceMenu = false; ///< A right click lists the items of a choice parameter, and is no multi-click.
    bool takesClicksWhileDisabled = false; ///< Reset and value entry still work, though it cannot be turned.

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void valueChanged() override;
    void startedDragging() override;
    void stoppedDragging() override;

    void attachInOwnOrder (juce::RangedAudioParameter&);
    void showChoiceMenu();
    void showValueEntry();
    void setByUser (ParamRef target, float plainValue);
    void reportEdit (ParamRef target, float from);

    const ShownParameters& source;
    const LiveParameters& params;
    std::optional<ParamRef> param;
    juce::String entryLabel;
    std::unique_ptr<juce::ParameterAttachment> attachment;
    std::unique_ptr<ChoiceKnobAttachment> choiceAttachment;
    float valueBeforeTurn = 0;
    int clickCounter = 0;
    bool gestureIsOpen = false;
    bool ownsPress = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BoundKnob)
};

} // namespace Thudmesh
