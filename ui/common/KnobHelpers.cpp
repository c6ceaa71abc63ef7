/*
 * Gives knobs and pill switches their shared behaviour and looks: telling clicks apart, typing in
 * a value, building choice menus and drawing badges and glows. The functions keep no state of
 * their own. What must last is held by the caller, as the click counter and the parameters are, or
 * set as a property on the slider for the look-and-feel to read.
 */
#include "ui/common/KnobHelpers.h"

#include "model/LiveParameters.h"
#include "ui/common/Dialogs.h"
#include "ui/common/ThudmeshLookAndFeel.h"
#include "ui/common/ValueText.h"

namespace Thudmesh
{

void handleKnobMultiClick (juce::Component* component, int& clickCounter, int numClicks,
                           std::function<void()> onTripleClick, std::function<void()> onDoubleClick)
{
    if (numClicks < 2)
        return;

    // A triple click also arrives as a double click first. That one stores 1 and waits; the third
    // press makes the counter 2, so the waiting action finds a mismatch and is dropped.
    const int thisClick = ++clickCounter;

    if (numClicks > 2)
    {
        juce::NullCheckedInvocation::invoke (onTripleClick);
        return;
    }

    // The counter is captured by reference but this click's number by value, since the two are
    // compared only after the delay.
    callAfterDelay (*component, doubleClickDelayMs,
                    [&clickCounter, thisClick, action = std::move (onDoubleClick)]
                    {
                        if (clickCounter == thisClick)
                            juce::NullCheckedInvocation::invoke (action);
                    });
}

void showValueEntryDialog (juce::Component& owner, const LiveParameters& params, ParamRef param,
                           const juce::String& label, bool acceptsNote, std::function<void (float, float)> onChanged)
{
    if (param.spec().type != ParamSpec::Type::number)
        return;

    const auto prefill = formatParamValueText (params.get (param));
    const auto message = acceptsNote ? label + "  (Hz, or a note like C4)" : label;

    // The parameters are captured by reference and must outlive the dialog. The rest is copied,
    // because this function returns before the user answers.
    const auto apply = [&params, param, prefill, acceptsNote, onChanged] (const juce::StringArray& texts)
    {
        const auto& text = texts[0];

        // The prefill may be rounded, so confirming it must not move the value.
        if (text.isEmpty() || text == prefill)
            return;

        // A result of 0 means that the text is no note, and it is then read as a plain value.
        const float noteHz = acceptsNote ? parseNoteFrequency (text) : 0.0f;
        const auto typed = noteHz > 0.0f ? std::optional (noteHz) : parseValueText (text, param.spec());

        if (! typed)
            return;

        // Read on confirming rather than on opening, as the parameter may have moved while the
        // dialog was up.
        const float before = params.get (param);
        params.set (param, *typed);
        juce::NullCheckedInvocation::invoke (onChanged, before, params.get (param));
    };

    askForText (owner, { "Enter value", message, { { "val", prefill } } }, apply);
}

juce::PopupMenu makeChoiceMenu (std::span<const char* const> choices, int currentIndex, DisplayOrder order)
{
    juce::PopupMenu menu;

    for (size_t position = 0; position < choices.size(); ++position)
    {
        // An order that is not empty needs an entry for every choice. With 2, 0, 1 the first item
        // shows choice 2 under the ID 3. IDs start at 1 because a menu reports 0 when it is
        // dismissed.
        const int index = order.empty() ? (int) position : order[position];
        menu.addItem (index + 1, choices[(size_t) index], true, index == currentIndex);
    }

    return menu;
}

void makePillSwitch (juce::Slider& slider, const juce::String& offText, const juce::String& onText)
{
    slider.setSliderStyle (juce::Slider::LinearHorizontal);
    slider.setInterceptsMouseClicks (false, false);

    auto& properties = slider.getProperties();
    properties.set (SliderProperties::tmPillSwitch, true);
    properties.set (SliderProperties::tmPillOff, offText);
    properties.set (SliderProperties::tmPillOn, onText);
}

void makeVisibleKnob (juce::Slider& slider)
{
    slider.getProperties().set (SliderProperties::tmVisibleKnob, true);
}

bool togglePillParameterAt (const LiveParameters& params, ParamRef param, const juce::Component& pill,
                            juce::Point<int> position)
{
    if (! pill.getBounds().contains (position))
        return false;

    params.toggle (param);
    return true;
}

void drawValueBadge (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, juce::Colour textColour)
{
    const auto badge = area.reduced (std::max (area.getWidth() / 14, 0), 0);

    fillRounded (g, badge.toFloat(), 3.5f, black (0.32f));
    g.setColour (textColour);

    const auto font = g.getCurrentFont();
    // Fitted text may be squeezed down to the minimum scale, so at 0.7 a badge 70 pixels wide has
    // room for text of 100.
    const float room = (float) badge.getWidth() / font.getDefaultMinimumHorizontalScaleFactor();
    const float width = juce::GlyphArrangement::getStringWidth (font, text);

    if (width <= room)
        return g.drawFittedText (text, badge, juce::Justification::centred, 1);

    // Cut short, "Resonator Even" and "Resonator Odd" would read alike: a long name gets smaller type instead.
    const bool wraps = text.containsChar (' ');
    // Two lines share the height of the badge. A single word shrinks in proportion instead: 12
    // high and 120 wide with room for 100, it becomes 10 high.
    g.setFont (
        font.withHeight (wraps ? 0.5f * (float) badge.getHeight() : std::floor (font.getHeight() * room / width)));
    g.drawFittedText (wraps ? text.replaceFirstOccurrenceOf (" ", "\n") : text, badge, juce::Justification::centred,
                      wraps ? 2 : 1);
    // The caller's font is put back, so that the next badge does not start from the smaller one.
    g.setFont (font);
}

void drawModDropRing (juce::Graphics& g, juce::Rectangle<int> knobBounds)
{
    const auto diameter = (float) std::min (knobBounds.getWidth(), knobBounds.getHeight());
    const auto circle = knobBounds.toFloat().withSizeKeepingCentre (diameter, diameter);

    // The translucent discs add up, so the glow is densest at the knob.
    g.setColour (ThemeColours::modPink.withAlpha (0.09f));

    // The discs reach from 17 pixels beyond the knob down to 3.4.
    for (int layer = 5; layer > 0; --layer)
        g.fillEllipse (circle.expanded (3.4f * (float) layer));

    g.setColour (ThemeColours::modPink.withAlpha (0.8f));
    g.drawEllipse (circle.expanded (2.0f), 1.4f);
}

} // namespace Thudmesh
