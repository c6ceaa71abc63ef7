/*
 * Paints the editor's background and the header on it from a finished EditorLayout, in content
 * units. paintHeader fills the background first and then draws the section labels, the module
 * count and, where there is no logo, a mark in its place. getOpaqueCover is independent of this:
 * it collects the parts of a component that its children hide completely.
 */
#include "ui/shell/HeaderPainting.h"

#include "model/Limits.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
constexpr auto left = juce::Justification::centredLeft;

// Puts a space after each character and drops the last one, so VIEW becomes V I E W.
juce::String spacedOut (const juce::String& text)
{
    juce::String spaced;

    for (const auto character : text)
        spaced << juce::String::charToString (character) << ' ';

    return spaced.trimEnd();
}

void paintBackground (juce::Graphics& g, juce::Rectangle<int> content)
{
    const auto base = ThemeColours::background;
    g.setGradientFill (juce::ColourGradient::vertical (base.brighter (0.02f), base.darker (0.15f), content));
    g.fillRect (content);

    g.setColour (base.darker (0.35f));
    // The content can be lower than the header in a very small window, so the band stops at its
    // end.
    g.fillRect (content.withHeight (std::min (content.getHeight(), headerHeight)));

    const auto drawRule = [&] (int y, juce::Colour colour)
    {
        g.setColour (colour);
        g.drawHorizontalLine (y, 0.0f, (float) content.getWidth());
    };

    drawRule (0, white (0.05f));
    drawRule (headerHeight, ThemeColours::accentCyan.withAlpha (0.3f));
    drawRule (headerHeight + 1, black (0.25f));
}

void paintSectionLabel (juce::Graphics& g, const HeaderSection& section)
{
    // The section's area begins 8 units left of its first control, so this bar starts 5 units
    // before the control and the text 3 units after its left edge.
    fillRounded (g, { (float) section.area.getX() + 3.0f, 9.5f, 2.5f, 9.0f }, 1.25f,
                 ThemeColours::accentCyan.withAlpha (0.85f));
    drawText (g, spacedOut (section.label),
              section.area.withTrimmedLeft (11).withY (headerLabelTop).withHeight (headerLabelHeight),
              ThemeColours::textDim.withAlpha (0.85f), boldFont (9.0f), left);
}

void paintFallbackMark (juce::Graphics& g, int centreY)
{
    // With the centre at 33, the middle of a full header, the halo runs from 21 to 45. The text
    // beside it ends at 172, within the width that the layout reserves when there is no logo.
    const juce::Rectangle<float> halo (11.0f, (float) centreY - 12.0f, 24.0f, 24.0f);
    fillRounded (g, halo, 6.0f, ThemeColours::accentCyan.withAlpha (0.16f));
    fillRounded (g, halo.reduced (3.0f), 4.0f, ThemeColours::accentCyan.withAlpha (0.9f));
    drawText (g, "THUDMESH", juce::Rectangle (42, 0, 130, headerHeight), ThemeColours::textPrimary, boldFont (15.0f),
              left);
}
} // namespace

// The cover may leave out something opaque, but it must not include a spot where the parent shows
// through. Whatever is in doubt is therefore skipped.
juce::RectangleList<int> getOpaqueCover (const juce::Component& parent)
{
    juce::RectangleList<int> cover;

    for (const auto* child : parent.getChildren())
    {
        // A transformed child's bounds do not tell where it appears, and one with an alpha below 1
        // lets the parent through even if it calls itself opaque.
        if (! child->isVisible() || child->isTransformed() || child->getAlpha() < 1.0f)
            continue;

        // A viewport that is not opaque can still hold opaque content. That content is cut to the
        // visible width and height, which leaves out the scroll bars, and content smaller than the
        // viewport covers just its own part.
        if (child->isOpaque())
            cover.add (child->getBounds());
        else if (const auto* viewport = dynamic_cast<const juce::Viewport*> (child);
                 viewport != nullptr && viewport->getViewedComponent() != nullptr
                 && viewport->getViewedComponent()->isOpaque())
            cover.add (
                parent.getLocalArea (viewport->getViewedComponent(), viewport->getViewedComponent()->getLocalBounds())
                    .getIntersection (viewport->getBounds().withSize (viewport->getMaximumVisibleWidth(),
                                                                      viewport->getMaximumVisibleHeight())));
    }

    return cover;
}

void paintHeader (juce::Graphics& g, const EditorLayout& layout, int numModules)
{
    // Comes before the clip test, since the background also lies behind everything below the
    // header.
    paintBackground (g, layout.content);

    // Every see-through child that animates repaints what lies behind it.
    if (! g.clipRegionIntersects (layout.content.withHeight (headerHeight)))
        return;

    for (const auto& section : layout.headerSections)
        paintSectionLabel (g, section);

    drawText (g, "Modules: " + juce::String (numModules) + "/" + juce::String (numSlots), layout.moduleCountArea,
              ThemeColours::textDim, plainFont (12.5f), left);

    // The mark is centred in the header, or in the content where that is lower. A logo that has an
    // area is not drawn here.
    if (layout.logo.isEmpty())
        paintFallbackMark (g, std::min (layout.content.getHeight(), headerHeight) / 2);
}

} // namespace Thudmesh
