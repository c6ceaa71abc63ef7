/*
 * Draws what the browser's child components don't: the headings, the two lists and the name of the
 * selected preset. Both lists go through one template, which paints the background, clips to the
 * list and calls back for the rows in view. The row painters read the current bank and preset from
 * the store at each paint, so a change there needs a repaint to show.
 */
#include "ui/shell/presets/PresetBrowserOverlay.h"

namespace Thudmesh
{

namespace
{
constexpr auto left = juce::Justification::centredLeft;
constexpr int indentPerLevel = 12;

template <typename PaintRow>
void paintList (juce::Graphics& g, const RowList& list, PaintRow paintRow)
{
    fillRounded (g, list.area.toFloat(), 6.0f, black (0.25f));

    // Puts the old clip region back when the function ends; otherwise the next list and the info
    // text would be cut to this one's area.
    const juce::Graphics::ScopedSaveState unclipped (g);
    g.reduceClipRegion (list.area);

    // Starts at the first scrolled row and stops at one that begins below the area. A row that is
    // partly visible at the bottom is still painted, and clipped.
    for (int row = list.scroll; row < list.names.size() && list.boundsOf (row).getY() < list.area.getBottom(); ++row)
        paintRow (row);
}

void highlightRow (juce::Graphics& g, juce::Rectangle<int> row, float alpha)
{
    g.setColour (ThemeColours::accentViolet.withAlpha (alpha));
    g.fillRect (row.reduced (2, 1));
}
} // namespace

void PresetBrowserOverlay::paintContent (juce::Graphics& g)
{
    // Worked out from the same bounds as the component positions, so the headings line up with the
    // fields and lists.
    const PresetBrowserLayout layout (getPanelBounds());

    drawTitle (g, "PRESET BROWSER");
    drawText (g, "FOLDERS", layout.folderHeader, ThemeColours::textDim, boldFont (10.0f), left);
    drawText (g, "PRESET INFO", layout.infoHeader, ThemeColours::textDim, boldFont (10.0f), left);

    paintList (g, folders, [&] (int row) { paintFolderRow (g, row); });
    paintList (g, presets, [&] (int row) { paintPresetRow (g, row); });

    // Drawn after the list, whose background would otherwise cover it.
    if (presets.names.isEmpty())
        drawText (g, "No presets here", presets.area.reduced (10, 0).withTrimmedTop (10), ThemeColours::textDim,
                  plainFont (12.0f));

    paintSelection (g, layout);
}

void PresetBrowserOverlay::paintFolderRow (juce::Graphics& g, int row) const
{
    const auto& path = folders.names[row];
    const auto area = folders.boundsOf (row);
    const auto isCurrent = path == store.currentBank;
    // The depth is the number of slashes: "a/b/c" has two, so its text starts at 8 + 2 * 12 = 32
    // pixels.
    const auto depth = path.retainCharacters ("/").length();

    if (isCurrent)
        highlightRow (g, area, 0.22f);

    drawText (g, presetLeafName (path), area.withTrimmedLeft (8 + depth * indentPerLevel),
              isCurrent ? white() : ThemeColours::textPrimary.withAlpha (0.85f),
              isFolderBank (path) ? plainFont (12.0f) : boldFont (12.0f), left);
}

void PresetBrowserOverlay::paintPresetRow (juce::Graphics& g, int row) const
{
    const auto& name = presets.names[row];
    const auto area = presets.boundsOf (row);
    const auto isCurrent = name == store.currentPreset;

    // Selected and current are separate states: the background marks the selected row, while the
    // text's colour and weight mark the preset that is current in the store.
    if (row == selectedRow)
        highlightRow (g, area, 0.26f);

    // The star ends at 20 pixels and the name starts at 22, so names line up with or without it.
    if (store.isFavourite (name))
        drawText (g, juce::String::charToString (filledStar), area.withTrimmedLeft (6).withWidth (14),
                  ThemeColours::modPink.withAlpha (0.9f), plainFont (11.0f));

    drawText (g, presetNameInBank (store.currentBank, name), area.withTrimmedLeft (22).withTrimmedRight (6),
              isCurrent ? ThemeColours::accentViolet : ThemeColours::textPrimary.withAlpha (0.9f),
              isCurrent ? boldFont (12.5f) : plainFont (12.5f), left);
}

void PresetBrowserOverlay::paintSelection (juce::Graphics& g, const PresetBrowserLayout& layout) const
{
    // Tested before the name is fetched, since -1 is no row of the list.
    if (selectedRow < 0)
    {
        drawText (g, "(nothing selected)", layout.presetName, ThemeColours::textDim, boldFont (13.5f), left);
        return;
    }

    const auto name = getSelectedPreset();
    const auto folder = presetFolderPart (name);
    drawText (g, presetLeafName (name), layout.presetName, ThemeColours::textPrimary, boldFont (13.5f), left);
    drawText (g, folder.isEmpty() ? "Presets root" : folder, layout.presetFolder, ThemeColours::textDim,
              plainFont (10.0f), left);
}

} // namespace Thudmesh
