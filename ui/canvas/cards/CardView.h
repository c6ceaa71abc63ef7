#pragma once

#include "ui/canvas/cards/CachedLayer.h"
#include "ui/canvas/cards/CardSources.h"
#include "ui/canvas/cards/CardState.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

class CardBody;
class ModuleCardBody;

/** Paints one node and holds its controls. It knows nothing of the canvas, and has no mouse handling of its own.

    The knobs look after their own drags, wheel, double and triple clicks and menus; during a swap they let presses
    through to the card. They inherit the look-and-feel of the card's parent.

    The component is larger than the card by the reach of its shadow, so that any part of the canvas can be repainted
    alone; only the card itself takes the mouse. Positions are measured from the card's corner, not the component's.
*/
class CardView : public juce::Component
{
public:
    CardView (CardSources, int node);
    ~CardView() override;

    /** Use these in place of setBounds and getBounds. */
    void setCardBounds (juce::Rectangle<int> boundsInParent);
    juce::Rectangle<int> getCardBounds() const;

    /** Call at every frame and after an edit, for cards that are shown, once their bounds are set. Brings the
        controls up to date and repaints what has changed; with nothing changed it is a few comparisons.
    */
    void refresh (CardState, std::span<const Connection> cables);

    /** The index of the shown control at this point that is a modulation destination, or -1. */
    int findModDropControlAt (juce::Point<int>) const;

    /** The modulation destination row of a control, or -1. */
    int getModRow (int control) const;

    /** Toggles the pill at this point, if there is one: a module's "Link" or the output's mono switch. */
    bool togglePillAt (juce::Point<int>);

    /** While this answers true for the slot, the card leaves the cutoff link to the Dual Filter's editor. */
    std::function<bool (int slot)> isDualFilterEditorOpenFor;

    void paint (juce::Graphics&) override;
    void paintOverChildren (juce::Graphics&) override;
    void resized() override;
    void visibilityChanged() override;
    bool hitTest (int x, int y) override;

private:
    void repaintAllLayers();

    const int node;
    std::unique_ptr<CardBody> body;
    ModuleCardBody* moduleBody = nullptr; ///< The body, if the node is a slot.
    CachedLayer backdrop, face, values;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (CardView)
};

} // namespace Thudmesh
