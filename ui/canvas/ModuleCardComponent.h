#pragma once

#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/canvas/cards/CardView.h"

namespace Thudmesh
{
/** A card on the canvas. Pins and cables cross the edges of cards, so the canvas runs every gesture. */
class PatchCanvasComponent::ModuleCardComponent final : public CardView, public juce::TooltipClient
{
public:
    ModuleCardComponent (PatchCanvasComponent& canvas, int nodeToShow)
        : CardView (canvas.plugin, nodeToShow), owner (canvas), index (nodeToShow)
    {
        isDualFilterEditorOpenFor = [&canvas] (int slot)
        { return canvas.isDualFilterEditorOpenFor && canvas.isDualFilterEditorOpenFor (slot); };
    }

    void mouseDown (const juce::MouseEvent& e) override
    {
        owner.bringCardToFront (index);
        owner.mouseDown (onCanvas (e));
    }

    void mouseMove (const juce::MouseEvent& e) override { owner.mouseMove (onCanvas (e)); }
    void mouseExit (const juce::MouseEvent& e) override { owner.mouseExit (onCanvas (e)); }
    void mouseDrag (const juce::MouseEvent& e) override { owner.mouseDrag (onCanvas (e)); }
    void mouseUp (const juce::MouseEvent& e) override { owner.mouseUp (onCanvas (e)); }
    void mouseDoubleClick (const juce::MouseEvent& e) override { owner.mouseDoubleClick (onCanvas (e)); }

    /** The view never scrolls under a card. */
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override
    {
        owner.handleCardWheel (onCanvas (e), wheel);
    }

    /** A tooltip window asks only the component under the mouse. */
    juce::String getTooltip() override { return owner.getTooltip(); }

private:
    juce::MouseEvent onCanvas (const juce::MouseEvent& e) const { return e.getEventRelativeTo (&owner); }

    PatchCanvasComponent& owner;
    const int index;
};
} // namespace Thudmesh
