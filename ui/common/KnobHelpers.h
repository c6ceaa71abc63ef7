#pragma once

#include "model/Parameters.h"
#include "ui/common/DisplayOrders.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

class LiveParameters;

/** How long a double click waits for a third click before it acts. */
inline constexpr int doubleClickDelayMs = 380;

/** Tells a double click from a triple click. Call it from mouseDown.

    The triple-click action runs at once. The double-click action runs after doubleClickDelayMs, unless the counter
    has moved or the component has gone by then; so the counter must live as long as the component.
*/
void handleKnobMultiClick (juce::Component* component, int& clickCounter, int numClicks,
                           std::function<void()> onTripleClick, std::function<void()> onDoubleClick);

/** Opens the "Enter value" dialog for a continuous parameter; nothing happens for any other. It ends with its owner.
    onChanged is told the plain values before and after, if the user changed the parameter.
*/
void showValueEntryDialog (juce::Component& owner, const LiveParameters&, ParamRef, const juce::String& label,
                           bool acceptsNote = false, std::function<void (float from, float to)> onChanged = {});

/** One item per choice, with the ID index + 1 and the current one ticked. An empty order is the list's own. */
juce::PopupMenu makeChoiceMenu (std::span<const char* const> choices, int currentIndex, DisplayOrder = {});

/** Has the slider drawn as a two-state pill. It then takes no clicks: its owner toggles it. */
void makePillSwitch (juce::Slider&, const juce::String& offText, const juce::String& onText);

/** Has a rotary slider drawn with the knob face. */
void makeVisibleKnob (juce::Slider&);

/** Toggles the parameter if the position, given in the coordinates of the pill's parent, lies on the pill. */
bool togglePillParameterAt (const LiveParameters&, ParamRef, const juce::Component& pill, juce::Point<int> position);

/** Draws a read-out on a dark badge, in the font that is set, or smaller if the text would not fit. */
void drawValueBadge (juce::Graphics&, juce::Rectangle<int> area, const juce::String& text, juce::Colour textColour);

/** The pink glow around the knob on which a dragged modulation source would land. */
void drawModDropRing (juce::Graphics&, juce::Rectangle<int> knobBounds);

} // namespace Thudmesh
