/*
 * Shows the modules on offer in foldable sections, with the favourites on top, and lets the user
 * add, drag or star them. rebuildRows lays out the headers and items, and painting and mouse
 * handling both work from those rectangles. Whatever changes the favourites or the folded
 * categories must therefore rebuild the rows. A press on a module is remembered in pressed until
 * it turns into a drag or, on release, into an add.
 */
#include "ui/canvas/PaletteBar.h"

#include "ui/canvas/cards/CardColours.h"
#include "ui/common/DragDescriptions.h"
#include "ui/common/MouseGestures.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{
namespace
{
// A pitch runs from one row's top to the next, so items are 34 - 28 = 6 pixels apart.
constexpr int barWidth = 162, rowX = 16, rowWidth = 130;
constexpr int itemHeight = 28, itemPitch = 34;
constexpr int topMargin = 12, bottomMargin = 16, sectionGap = 14;
constexpr int headerHeight = 18, headerPitch = 22, foldedHeaderHeight = 20, foldedPitch = 40;

const juce::Colour starColour (0xffe8c04a);

juce::Path makeStarPath (juce::Rectangle<float> area)
{
    const auto radius = area.getWidth() / 2;

    juce::Path star;
    star.addStar (area.getCentre(), 5, 0.42f * radius, radius);
    return star;
}

void paintHeader (juce::Graphics& g, const PaletteBar::PaletteHeader& header, bool hovered)
{
    const auto colour = header.collapsible && hovered ? ThemeColours::textPrimary : ThemeColours::textDim;
    auto area = header.bounds;

    if (header.collapsible)
    {
        // The arrow points right when folded and down when open, and the label moves over by 14
        // pixels to clear it.
        const auto box = area.withWidth (11).withSizeKeepingCentre (7, 8).toFloat();
        juce::Path arrow;

        if (header.collapsed)
            arrow.addTriangle (box.getTopLeft(), { box.getRight(), box.getCentreY() }, box.getBottomLeft());
        else
            arrow.addTriangle (box.getTopLeft(), box.getTopRight(), { box.getCentreX(), box.getBottom() });

        g.setColour (colour);
        g.fillPath (arrow);
        area.removeFromLeft (14);
    }

    drawFittedText (g, header.label, area, colour, boldFont (11.5f), juce::Justification::centredLeft);
}

void paintItem (juce::Graphics& g, const PaletteBar::PaletteItem& item, bool hovered, bool favourite)
{
    const auto accent = categoryAccentColour (moduleColourCategory (item.entry->type));
    const auto area = item.bounds.toFloat();

    fillRounded (g, area, 5.0f, accent.withAlpha (hovered ? 0.32f : 0.15f));
    fillDisc (g, { area.getX() + 11, area.getCentreY() }, 6.0f, accent);
    // The trimmed ends leave room for the disc on the left and the star on the right.
    drawFittedText (g, item.entry->name, item.bounds.withTrimmedLeft (20).withTrimmedRight (18),
                    ThemeColours::textPrimary.withAlpha (0.92f), plainFont (13.0f), juce::Justification::centredLeft);

    const auto star = makeStarPath (item.starBox().toFloat());
    g.setColour (favourite ? starColour : white (hovered ? 0.5f : 0.28f));

    if (favourite)
        g.fillPath (star);
    else
        g.strokePath (star, juce::PathStrokeType (1.1f));
}

juce::Image makeDragImage (const juce::String& name)
{
    // Six pixels a character plus 18, at least 40: a name of ten characters gives 78. The image
    // starts out cleared, so its rounded corners stay transparent.
    juce::Image image (juce::Image::ARGB, std::max (6 * name.length() + 18, 40), 20, true);
    juce::Graphics g (image);

    fillRounded (g, image.getBounds().toFloat(), 5.0f, ThemeColours::accentGreen.withAlpha (0.28f));
    drawText (g, name, image.getBounds(), white (0.9f), boldFont (10.0f));
    return image;
}
} // namespace

PaletteBar::PaletteBar()
{
    setInterceptsMouseClicks (true, false);
    // An opaque component must cover its whole area, which the fill at the start of paint does.
    setOpaque (true);
    rebuildRows();
}

void PaletteBar::setFavourites (const ModuleList& list)
{
    // Does not call onFavouritesChanged; that is kept for the user's own changes, so restoring a
    // list does not report it back.
    favourites = list;
    rebuildRows();
}

void PaletteBar::setCollapsedCategories (const juce::StringArray& categories)
{
    collapsedCategories = categories;
    rebuildRows();
}

void PaletteBar::rebuildRows()
{
    items.clear();
    headers.clear();

    Entries section;
    int y = topMargin;

    // A favourite that is not on offer gets no row but stays in the list, and so is still passed
    // on when the favourites change.
    for (const auto type : favourites)
        if (const auto* entry = findCatalogueEntry (type))
            section.push_back (entry);

    if (! section.empty())
        y = addSection ("FAVORITES", false, section, y);

    const auto catalogue = getModuleCatalogue();

    // Each run of entries with one category makes a section, which works because the catalogue is
    // sorted by category.
    for (auto row = catalogue.begin(); row != catalogue.end();)
    {
        const juce::String category (row->category);

        for (section.clear(); row != catalogue.end() && category == row->category; ++row)
            section.push_back (&*row);

        y = addSection (category, true, section, y);
    }

    // Setting an unchanged size does not repaint, yet the rows may differ, so the repaint is asked
    // for separately.
    setSize (barWidth, y + bottomMargin);
    repaint();
}

/** Returns the top of the next section. */
int PaletteBar::addSection (const juce::String& label, bool collapsible, const Entries& entries, int top)
{
    // The favourites section stays open even if the stored list of folded categories holds its
    // label.
    const auto collapsed = collapsible && collapsedCategories.contains (label);
    headers.push_back (
        { label, { rowX, top, rowWidth, collapsed ? foldedHeaderHeight : headerHeight }, collapsible, collapsed });

    if (collapsed)
        return top + foldedPitch;

    // An open section at y 12 with two items has them at 34 and 68 and passes on 116; folded, it
    // passes on 52.
    auto y = top + headerPitch;

    for (const auto* entry : entries)
    {
        items.push_back ({ { rowX, y, rowWidth, itemHeight }, entry });
        y += itemPitch;
    }

    return y + sectionGap;
}

void PaletteBar::toggleCategory (const juce::String& label)
{
    if (collapsedCategories.contains (label))
        collapsedCategories.removeString (label);
    else
        collapsedCategories.add (label);

    // The label may refer to a header that this clears, so it must not be read from here on.
    rebuildRows();
    juce::NullCheckedInvocation::invoke (onCollapsedChanged, collapsedCategories);
}

void PaletteBar::toggleFavourite (ModuleType type)
{
    // Erasing nothing means that the type was no favourite, so it is added at the end, which is
    // also its place on screen.
    if (std::erase (favourites, type) == 0)
        favourites.push_back (type);

    rebuildRows();
    juce::NullCheckedInvocation::invoke (onFavouritesChanged, favourites);
}

void PaletteBar::paint (juce::Graphics& g)
{
    g.fillAll (ThemeColours::background);
    g.setColour (white (0.08f));
    g.drawLine ((float) getWidth(), 0.0f, (float) getWidth(), (float) getHeight());

    // Rows outside the clip are skipped, which keeps the small repaints of a hover cheap.
    for (const auto& header : headers)
        if (g.clipRegionIntersects (header.bounds))
            paintHeader (g, header, header.bounds.contains (hoverPosition));

    for (const auto& item : items)
        if (g.clipRegionIntersects (item.bounds))
            paintItem (g, item, item.bounds.contains (hoverPosition),
                       std::ranges::count (favourites, item.entry->type) > 0);
}

void PaletteBar::setHoverPosition (juce::Point<int> position)
{
    // No row reaches further than this from a point inside it.
    for (const auto y : { hoverPosition.y, position.y })
        repaint (0, y - itemHeight, barWidth, 2 * itemHeight + 1);

    // Set after the loop, which still needs the old position to wipe the highlight there.
    hoverPosition = position;
}

void PaletteBar::mouseMove (const juce::MouseEvent& e)
{
    setHoverPosition (e.getPosition());
}

void PaletteBar::mouseExit (const juce::MouseEvent&)
{
    // This point lies outside every row, so nothing is highlighted.
    setHoverPosition ({ -1, -1 });
}

void PaletteBar::mouseDown (const juce::MouseEvent& e)
{
    const auto isHit = [&] (const auto& row) { return row.bounds.contains (e.getPosition()); };
    const auto header = std::ranges::find_if (headers, isHit);
    const auto item = std::ranges::find_if (items, isHit);
    // Only a press on the body of an item sets this again, so folding or starring never ends in an
    // add.
    pressed = nullptr;

    // The star is tried before the item that holds it. Both toggles rebuild the rows and
    // invalidate these iterators, so nothing may use them after the call.
    if (header != headers.end() && header->collapsible)
        toggleCategory (header->label);
    else if (item != items.end() && item->starBox().contains (e.getPosition()))
        toggleFavourite (item->entry->type);
    else if (item != items.end())
        pressed = item->entry;
}

void PaletteBar::mouseDrag (const juce::MouseEvent& e)
{
    if (pressed == nullptr || ! hasMovedEnoughToDrag (e))
        return;

    // Cleared as the drag begins, so the release that ends the drag does not add the module a
    // second time.
    const auto& entry = *std::exchange (pressed, nullptr);

    if (auto* container = juce::DragAndDropContainer::findParentDragContainerFor (this))
        container->startDragging (DragDescriptions::forPaletteEntry (entry.type), this,
                                  juce::ScaledImage (makeDragImage (entry.name)));
}

void PaletteBar::mouseUp (const juce::MouseEvent&)
{
    // Still set only if the press never became a drag, which makes it a click.
    if (const auto* entry = std::exchange (pressed, nullptr))
        juce::NullCheckedInvocation::invoke (onAdd, entry->type);
}
} // namespace Thudmesh
