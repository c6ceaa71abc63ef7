/*
 * Draws the frame and title of a modulation panel section around whatever the subclass paints. The
 * constructor keeps the title as the component's name and fixes the size. On a repaint the frame
 * goes down first, then the title, read back from that name, and last the subclass's own content,
 * which therefore lies on top.
 */
#include "ui/shell/panels/modulation/PanelSection.h"

namespace Thudmesh
{

PanelSection::PanelSection (const juce::String& title, juce::Colour accent, int width)
    : Component (title), colour (accent)
{
    setSize (width, 212);
}

void PanelSection::paint (juce::Graphics& g)
{
    drawSectionFrame (g);
    drawSectionTitle (g);
    paintContent (g);
}

void PanelSection::drawSectionFrame (juce::Graphics& g) const
{
    constexpr auto corner = 10.0f;

    fillRounded (g, getLocalBounds().toFloat(), corner, colour.withAlpha (0.035f));
    outlineRounded (g, frameOf (getLocalBounds()), corner, colour.withAlpha (0.14f));
}

void PanelSection::drawSectionTitle (juce::Graphics& g) const
{
    const juce::Rectangle area (inset, 8, getWidth() - 2 * inset, 16);

    // Three discs share one centre, the widest and faintest first, so the opaque 6 px disc ends on
    // top of its own glow.
    for (const auto& [diameter, alpha] : { std::pair { 16.0f, 0.16f }, { 10.0f, 0.3f }, { 6.0f, 1.0f } })
        fillDisc (g, area.getPosition().translated (3, 6).toFloat(), diameter, colour.withAlpha (alpha));

    drawText (g, getName(), area.withTrimmedLeft (14), ThemeColours::textPrimary.withAlpha (0.9f), boldFont (11.5f),
              juce::Justification::centredLeft);
}

} // namespace Thudmesh
