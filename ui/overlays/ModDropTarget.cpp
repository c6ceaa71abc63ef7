#include "ui/overlays/ModDropTarget.h"

#include "ui/common/Theme.h"

#include <algorithm>
#include <utility>

namespace Thudmesh
{

namespace
{
juce::Rectangle<int> boundsIn (const juce::Component& overlay, const juce::Component& knob)
{
    const auto* parent = knob.getParentComponent();
    return parent != nullptr ? overlay.getLocalArea (parent, knob.getBounds()) : juce::Rectangle<int>();
}
} // namespace

bool findModDropTarget (const juce::Component& overlay,
                        std::span<const ModDropTarget> targets,
                        juce::Point<int> position,
                        ModDropTarget& highlight)
{
    const auto isHit = [&] (const ModDropTarget& target)
    {
        return target.knob != nullptr && target.modDestId >= 0 && target.knob->isVisible()
               && boundsIn (overlay, *target.knob).contains (position);
    };

    const auto hit = std::ranges::find_if (targets, isHit);
    const auto found = hit != targets.end() ? *hit : ModDropTarget();

    return std::exchange (highlight, found) != found;
}

void drawModDropHighlight (juce::Graphics& g, const juce::Component& overlay, const ModDropTarget& highlight)
{
    if (highlight.knob == nullptr)
        return;

    const auto bounds = boundsIn (overlay, *highlight.knob).toFloat();
    const float diameter = std::min (bounds.getWidth(), bounds.getHeight());
    const auto circle = bounds.withSizeKeepingCentre (diameter, diameter);

    // The translucent discs add up, so the glow is densest at the knob.
    g.setColour (ThemeColours::modPink.withAlpha (0.09f));

    for (int layer = 5; layer > 0; --layer)
        g.fillEllipse (circle.expanded (3.4f * static_cast<float> (layer)));

    g.setColour (ThemeColours::modPink.withAlpha (0.8f));
    g.drawEllipse (circle.expanded (2.0f), 1.4f);
}

} // namespace Thudmesh
