#pragma once

#include "ui/canvas/cards/CardState.h"
#include "ui/canvas/cards/WatchedInputs.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** What sets one sort of node apart from the others: its controls, which are its children, and its painters.

    It has the size of the card. The picture is split by how often it changes, so that a moving meter or read-out does
    not redraw the frame, and a turning knob does not redraw a face that does not depend on it.
*/
class CardBody : public juce::Component
{
public:
    /** Makes the controls fit the module. Returns whether anything had to change. */
    virtual bool updateControls() { return false; }

    /** Moves the modulation markers of the knobs. */
    virtual void updateModulation() {}

    virtual bool togglePillAt (juce::Point<int>) { return false; }

    /** The frame with its shadow, the captions and the buttons. */
    virtual void paintBackdrop (juce::Graphics&, WatchedInputs&) = 0;

    virtual juce::Rectangle<int> getFaceArea() const { return {}; }
    virtual void paintCardFace (juce::Graphics&, WatchedInputs&) {}

    virtual juce::Rectangle<int> getValuesArea() const { return {}; }
    virtual void paintValues (juce::Graphics&, WatchedInputs&) {}

    /** What lies over the controls. It may show only what the state or the backdrop shows, since nothing watches it. */
    virtual void paintCardOverlay (juce::Graphics&) {}

    CardState state;
    std::vector<CableIn> cablesIn;
};

} // namespace Thudmesh
