/*
 * Paints backgrounds for groups of knobs and for graphs, straight into the given Graphics and
 * without any state of its own.
 */
#include "ui/overlays/OverlaySection.h"

#include "ui/common/Theme.h"

namespace Thudmesh
{

void drawOverlaySection (juce::Graphics& g, juce::Rectangle<int> bounds, const juce::String& title, juce::Colour accent)
{
    constexpr float corner = 9.0f;
    constexpr int headerHeight = 28;

    const auto box = bounds.toFloat();
    const auto header = bounds.withHeight (headerHeight);

    fillRounded (g, box, corner, white (0.035f));

    {
        // Clipping the full rounded box to the header rounds only the upper corners. The second
        // fill covers the lower 14 of the header's 28 pixels again, which makes them slightly
        // lighter. The clip ends with this scope, before the outline is drawn.
        const juce::Graphics::ScopedSaveState clipped (g);
        g.reduceClipRegion (header);
        g.setColour (white (0.03f));
        g.fillRoundedRectangle (box, corner);
        g.fillRect (header.withTrimmedTop (headerHeight / 2));
    }

    outlineRounded (g, frameOf (bounds), corner, white (0.08f));

    g.setColour (accent.withAlpha (0.28f));
    g.drawHorizontalLine (header.getBottom(), box.getX() + 10.0f, box.getRight() - 10.0f);

    // The bar ends 12 pixels in and the title starts at 19, which leaves 7 between them.
    fillRounded (g, { box.getX() + 9.0f, box.getY() + 8.0f, 3.0f, 13.0f }, 1.5f, accent);
    drawText (g, title, bounds.withTrimmedLeft (19).translated (0, 6).withHeight (18), accent, boldFont (12.0f),
              juce::Justification::centredLeft);
}

void drawGraphBox (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    fillRounded (g, bounds.toFloat(), 6.0f, black (0.3f));
}

void drawGraphBoxWithZeroLine (juce::Graphics& g, juce::Rectangle<int> bounds)
{
    drawGraphBox (g, bounds);
    g.setColour (white (0.1f));
    g.fillRect (bounds.withY (bounds.getCentreY()).withHeight (1));
}

} // namespace Thudmesh
