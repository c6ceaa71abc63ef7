/*
 * Finds the knob under a drag and draws its glow, with positions and bounds in the overlay's
 * coordinates.
 */
#include "ui/overlays/ModDropTarget.h"

#include "ui/common/KnobHelpers.h"

#include <algorithm>
#include <utility>

namespace Thudmesh
{

namespace
{
juce::Rectangle<int> boundsIn (const juce::Component& overlay, const juce::Component& knob)
{
    const auto* parent = knob.getParentComponent();
    // A knob may sit deeper than a direct child, so its bounds are converted from its own parent;
    // without a parent the empty rectangle contains no point.
    return parent != nullptr ? overlay.getLocalArea (parent, knob.getBounds()) : juce::Rectangle<int>();
}
} // namespace

bool findModDropTarget (const juce::Component& overlay, std::span<const ModDropTarget> targets,
                        juce::Point<int> position, ModDropTarget& highlight)
{
    const auto isHit = [&] (const ModDropTarget& target)
    {
        return target.knob != nullptr && target.modDestId >= 0 && target.knob->isVisible()
               && boundsIn (overlay, *target.knob).contains (position);
    };

    const auto hit = std::ranges::find_if (targets, isHit);
    // No hit gives the default target, so leaving the knobs clears the highlight.
    const auto found = hit != targets.end() ? *hit : ModDropTarget();

    return std::exchange (highlight, found) != found;
}

void drawModDropHighlight (juce::Graphics& g, const juce::Component& overlay, const ModDropTarget& highlight)
{
    if (highlight.knob != nullptr)
        drawModDropRing (g, boundsIn (overlay, *highlight.knob));
}

} // namespace Thudmesh
