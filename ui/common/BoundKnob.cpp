/*
 * A rotary slider that can be bound to one parameter after another and tells its owner about the
 * user's edits only. Parameters with a display order of their own go through a choice attachment,
 * the others through a plain parameter attachment whose gestures are opened and closed here.
 * Turns, menus, typed values, resets and pill clicks all end in one report with the value before
 * and after. Binding always releases the previous parameter first.
 */
#include "ui/common/BoundKnob.h"

#include "plugin/ShownParameters.h"
#include "ui/common/ChoiceKnobAttachment.h"
#include "ui/common/Dialogs.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/ThudmeshLookAndFeel.h"

namespace Thudmesh
{

BoundKnob::BoundKnob (const ShownParameters& sourceToUse)
    : Slider (RotaryVerticalDrag, NoTextBox), source (sourceToUse), params (sourceToUse.getLiveParameters())
{
    makeVisibleKnob (*this);
}

BoundKnob::BoundKnob (const ShownParameters& sourceToUse, juce::Colour accent) : BoundKnob (sourceToUse)
{
    setColour (thumbColourId, accent);
}

BoundKnob::~BoundKnob()
{
    unbind();
}

void BoundKnob::bind (ParamRef newParam, const juce::String& label)
{
    // Closes a gesture that is still open while its own attachment exists, before anything points
    // to the new parameter.
    unbind();

    param = newParam;
    entryLabel = label;
    setTitle (label);

    auto& parameter = params.object (newParam);

    if (const auto order = displayOrderOf (newParam); ! order.empty())
    {
        choiceAttachment = std::make_unique<ChoiceKnobAttachment> (parameter, *this, order);
        // valueBeforeTurn is filled in by valueChanged, which leaves writing the parameter to this
        // attachment.
        choiceAttachment->onChange = [this, newParam] { reportEdit (newParam, valueBeforeTurn); };
    }
    else
    {
        attachInOwnOrder (parameter);
    }
}

// The framework's slider attachment notifies the slider of every change, so its owner could not tell the user's edits
// from undo or automation. Here only the user's edits reach valueChanged.
void BoundKnob::attachInOwnOrder (juce::RangedAudioParameter& parameter)
{
    const auto& range = parameter.getNormalisableRange();
    // The range must be set before the initial update below, or the slider would fit the value to
    // its old range.
    setNormalisableRange ({ range.start, range.end, range.interval, range.skew, range.symmetricSkew });

    // Sets the slider without notification, so valueChanged does not run and the change is neither
    // written back nor reported.
    attachment = std::make_unique<juce::ParameterAttachment> (parameter, [this] (float value)
                                                              { setValue (value, juce::dontSendNotification); });
    attachment->sendInitialUpdate();
}

// Does nothing harmful when no parameter is bound, so bind and the destructor call it
// unconditionally.
void BoundKnob::unbind()
{
    // Must come before the reset, because ending the gesture needs the attachment.
    BoundKnob::stoppedDragging();

    attachment.reset();
    choiceAttachment.reset();
    param.reset();
    // If the mouse is still down, the rest of that drag is now ignored.
    ownsPress = false;
    getProperties().remove (SliderProperties::tmModOffset);
}

void BoundKnob::makePill (const juce::String& offText, const juce::String& onText)
{
    getProperties().remove (SliderProperties::tmVisibleKnob);
    makePillSwitch (*this, offText, onText);
}

bool BoundKnob::isPill() const
{
    return getProperties().contains (SliderProperties::tmPillSwitch);
}

// True only if the click switched the pill, so the caller can pass other clicks on.
bool BoundKnob::togglePillAt (juce::Point<int> positionInParent)
{
    if (! param || ! isPill() || ! isVisible())
        return false;

    const auto target = *param;
    const float before = params.get (target);

    if (! togglePillParameterAt (params, target, *this, positionInParent))
        return false;

    reportEdit (target, before);
    return true;
}

ShownValue BoundKnob::updateModulation()
{
    const auto shown = param ? shownValueOf (source, *param) : ShownValue();

    // The set call returns true only when the stored value differs, so an unmoved modulation costs
    // no repaint.
    if (getProperties().set (SliderProperties::tmModOffset, (double) shown.travel))
        repaint();

    return shown;
}

void BoundKnob::mouseDown (const juce::MouseEvent& event)
{
    // Decides for the whole press: mouseDrag follows this flag and does not test the knob's state
    // again.
    ownsPress = param && (isEnabled() || takesClicksWhileDisabled);

    if (! ownsPress)
        return;

    const auto target = *param;
    const bool asksForMenu = hasChoiceMenu && event.mods.isPopupMenu();

    if (asksForMenu && target.spec().type == ParamSpec::Type::choice)
    {
        // The slider never sees this press, so it must not get the drags that follow either.
        ownsPress = false;
        showChoiceMenu();
        return;
    }

    Slider::mouseDown (event);

    // Counts clicks only after the slider has handled the press. A reset goes to the parameter
    // that was bound at the press.
    if (! asksForMenu)
        handleKnobMultiClick (
            this, clickCounter, event.getNumberOfClicks(), [this] { showValueEntry(); },
            [this, target] { setByUser (target, target.defaultValue()); });
}

void BoundKnob::mouseDrag (const juce::MouseEvent& event)
{
    // A drag that began on one parameter must not carry on into the next.
    if (ownsPress)
        Slider::mouseDrag (event);
}

void BoundKnob::mouseWheelMove (const juce::MouseEvent& event, const juce::MouseWheelDetails& wheel)
{
    // A purely sideways scroll goes to the parent component, so a view around the knob can still
    // use it.
    if (juce::exactlyEqual (wheel.deltaY, 0.0f))
        Component::mouseWheelMove (event, wheel);
    else
        Slider::mouseWheelMove (event, wheel);
}

void BoundKnob::valueChanged()
{
    if (! param)
        return;

    // Runs before the parameter is written, so this still reads the old value.
    valueBeforeTurn = params.get (*param);

    if (attachment == nullptr)
        return;

    // During a drag the change joins the open gesture. A wheel step has none and makes a complete
    // gesture of its own.
    if (gestureIsOpen)
        attachment->setValueAsPartOfGesture ((float) getValue());
    else
        attachment->setValueAsCompleteGesture ((float) getValue());

    reportEdit (*param, valueBeforeTurn);
}

void BoundKnob::startedDragging()
{
    // The flag is raised only when there is an attachment, so stoppedDragging can rely on one. The
    // exchange keeps a second start from opening the gesture twice.
    if (attachment != nullptr && ! std::exchange (gestureIsOpen, true))
        attachment->beginGesture();
}

void BoundKnob::stoppedDragging()
{
    if (std::exchange (gestureIsOpen, false))
        attachment->endGesture();
}

// Needs a bound parameter, which mouseDown has checked.
void BoundKnob::showChoiceMenu()
{
    const auto target = *param;

    showMenu (*this, makeChoiceMenu (target.spec().items, params.getInt (target), displayOrderOf (target)),
              [this, target] (int itemId)
              {
                  // Item ids are the choice's value plus one, because 0 means that the menu was
                  // dismissed: id 3 sets the value 2.
                  if (itemId > 0)
                      setByUser (target, (float) (itemId - 1));
              });
}

void BoundKnob::showValueEntry()
{
    if (! param)
        return;

    // The target is captured now, as the dialog may be answered later. The new value it passes is
    // ignored, because reportEdit reads the parameter itself.
    showValueEntryDialog (*this, params, *param, getEntryLabel != nullptr ? getEntryLabel() : entryLabel, acceptsNotes,
                          [this, target = *param] (float from, float) { reportEdit (target, from); });
}

// Writes the parameter directly instead of through the slider, for edits that are not turns.
void BoundKnob::setByUser (ParamRef target, float plainValue)
{
    const float before = params.get (target);
    params.set (target, plainValue);
    reportEdit (target, before);
}

// Call it after the parameter has been written, as it reads the new value itself. An edit that
// changes nothing, such as resetting a knob already at its default, is not reported, and an unset
// callback is skipped.
void BoundKnob::reportEdit (ParamRef target, float from)
{
    // A menu, dialog or reset can be answered after the knob has moved on to another parameter.
    if (const float to = params.get (target); param == target && ! juce::exactlyEqual (from, to))
        juce::NullCheckedInvocation::invoke (onUserEdit, from, to);
}

} // namespace Thudmesh
