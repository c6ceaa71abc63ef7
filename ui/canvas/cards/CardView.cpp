/*
 * Shows one node through a body, chosen by the kind of node, and three layers that the body
 * paints. refresh hands state and cables to the body, then lets the controls follow, and last
 * repaints the layers that report themselves outdated. The layers' areas are in the body's
 * coordinates, so painting and repainting shift them by its position. The overlay belongs to no
 * layer and is drawn over the knobs at every paint.
 */
#include "ui/canvas/cards/CardView.h"

#include "ui/canvas/cards/CardFrame.h"
#include "ui/canvas/cards/ModuleCardBody.h"
#include "ui/canvas/cards/OutputCardBody.h"

namespace Thudmesh
{

namespace
{
class InputCardBody final : public CardBody
{
    void paintBackdrop (juce::Graphics& g, WatchedInputs&) override
    {
        drawCardFrame (g, getLocalBounds(), ColourCategory::neutral, "Audio in", 0, false);
    }
};
} // namespace

// The layers' callbacks look up body when they are called, so it may still be empty in the
// initialiser list. It has to be set before the constructor ends, because resized and refresh use
// it unchecked.
CardView::CardView (CardSources plugin, int nodeToShow)
    : node (nodeToShow), backdrop ([this] (auto& g, auto& inputs) { body->paintBackdrop (g, inputs); }),
      face ([this] (auto& g, auto& inputs) { body->paintCardFace (g, inputs); }),
      values ([this] (auto& g, auto& inputs) { body->paintValues (g, inputs); })
{
    if (isSlot (node))
    {
        auto module = std::make_unique<ModuleCardBody> (plugin, node);
        // Reads isDualFilterEditorOpenFor at each call, so that may be set after construction;
        // while unset, the editor counts as closed.
        module->controls.isLinkSuspended = [this]
        { return isDualFilterEditorOpenFor != nullptr && isDualFilterEditorOpenFor (node); };

        moduleBody = module.get();
        body = std::move (module);
    }
    else if (node == outputNode)
    {
        body = std::make_unique<OutputCardBody> (plugin.get<const ShownParameters>());
    }
    else
    {
        body = std::make_unique<InputCardBody>();
    }

    body->setInterceptsMouseClicks (false, true);
    addAndMakeVisible (*body);
}

CardView::~CardView() = default;

void CardView::setCardBounds (juce::Rectangle<int> boundsInParent)
{
    // A card of 200 by 100 at (50, 50) becomes a component of 240 by 140 at (30, 30), and
    // getCardBounds undoes this.
    setBounds (boundsInParent.expanded (cardShadowReach));
}

juce::Rectangle<int> CardView::getCardBounds() const
{
    return getBounds().reduced (cardShadowReach);
}

void CardView::refresh (CardState state, std::span<const Connection> cables)
{
    auto cablesIn = findCablesInto (node, cables);

    // Picking up a cable must not redraw every card in view.
    if (std::ranges::count (cablesIn, state.draggedCable, &CableIn::index) == 0)
        state.draggedCable = -1;

    // With cables 0 and 3 ending here, a dragged cable 5 has become -1 by now, so it makes no
    // difference to this comparison.
    if (state != body->state || cablesIn != body->cablesIn)
    {
        body->state = state;
        body->cablesIn = std::move (cablesIn);
        // Hiding the body takes away its knobs, but the header is still painted, since paint draws
        // the layers itself.
        body->setVisible (! state.collapsed);
        body->setEnabled (! state.locked);
        // The body itself lets clicks through to the card; its knobs take theirs except during a
        // swap.
        body->setInterceptsMouseClicks (false, state.swapRole == CardState::SwapRole::none);
        repaintAllLayers();
    }

    if (body->updateControls())
        repaintAllLayers();

    body->updateModulation();

    for (auto* layer : { &backdrop, &face, &values })
        if (layer->dropIfOutdated())
            repaint (layer->getArea() + body->getPosition());
}

int CardView::findModDropControlAt (juce::Point<int> position) const
{
    const int control =
        moduleBody != nullptr && body->isVisible() ? moduleBody->controls.findCardControl (position) : -1;
    return getModRow (control) >= 0 ? control : -1;
}

int CardView::getModRow (int control) const
{
    return moduleBody != nullptr ? moduleBody->controls.getModRow (control) : -1;
}

bool CardView::togglePillAt (juce::Point<int> position)
{
    return body->isVisible() && body->togglePillAt (position);
}

void CardView::paint (juce::Graphics& g)
{
    g.setOrigin (body->getPosition());

    for (auto* layer : { &backdrop, &face, &values })
        layer->draw (g);
}

void CardView::paintOverChildren (juce::Graphics& g)
{
    g.setOrigin (body->getPosition());
    body->paintCardOverlay (g);
}

void CardView::resized()
{
    body->setBounds (getLocalBounds().reduced (cardShadowReach));
    repaintAllLayers();
}

void CardView::visibilityChanged()
{
    for (auto* layer : { &backdrop, &face, &values })
        layer->release();
}

bool CardView::hitTest (int x, int y)
{
    return body->getBounds().contains (x, y);
}

void CardView::repaintAllLayers()
{
    const auto unlessCollapsed = [this] (juce::Rectangle<int> area)
    { return body->state.collapsed ? juce::Rectangle<int>() : area; };

    backdrop.reset (body->getLocalBounds().expanded (cardShadowReach));
    // A collapsed card gives its face and values layers empty areas and keeps only the backdrop,
    // which holds the header.
    face.reset (unlessCollapsed (body->getFaceArea()));
    values.reset (unlessCollapsed (body->getValuesArea()));
    repaint();
}

} // namespace Thudmesh
