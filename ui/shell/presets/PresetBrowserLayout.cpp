/*
 * Divides the panel into three columns and a row of five buttons by cutting rectangles off a
 * shrinking remainder, so the order of the cuts decides the result. Sizes are held at zero or
 * more, so a tiny panel gives empty areas.
 */
#include "ui/shell/presets/PresetBrowserLayout.h"

namespace Thudmesh
{

namespace
{
constexpr int margin = 16, gap = 8, columnGap = 10;
constexpr int headerHeight = 22, headerSpace = 32;
constexpr int fieldHeight = 24, controlHeight = 26;
} // namespace

PresetBrowserLayout::PresetBrowserLayout (Area panel)
{
    // In a panel of 1040 by 620 the content is 1008 by 502. The side columns take 262 and 302, and
    // the list keeps 424 after its gaps.
    auto content = panel.reduced (margin, 0).withTrimmedTop (56).withHeight (std::max (0, panel.getHeight() - 118));
    const auto contentWidth = content.getWidth();

    const auto folderColumn = content.removeFromLeft (contentWidth * 26 / 100);
    folderHeader = folderColumn.withHeight (headerHeight);
    folders = folderColumn.withTrimmedTop (headerSpace);

    const auto infoColumn = content.removeFromRight (contentWidth * 30 / 100);
    infoHeader = infoColumn.withHeight (headerHeight);
    layOutInfo (infoColumn.withTrimmedTop (headerSpace));

    const auto listColumn = content.reduced (columnGap, 0);
    searchBox = listColumn.withHeight (controlHeight);
    presets = listColumn.withTrimmedTop (headerSpace);

    // The 64 is two margins and four gaps: at a width of 1040, (1040 - 64) / 5 gives 195 for each
    // button.
    Area button (panel.getX() + margin, panel.getBottom() - 38, std::max (0, (panel.getWidth() - 64) / 5), 30);

    for (auto& area : bottomButtons)
    {
        area = button;
        button.translate (button.getWidth() + gap, 0);
    }
}

void PresetBrowserLayout::layOutInfo (Area column)
{
    presetName = column.removeFromTop (22);
    presetFolder = column.removeFromTop (16);

    for (auto* field : { &artist, &genre, &tags })
    {
        column.removeFromTop (gap);
        *field = column.removeFromTop (fieldHeight);
    }

    column.removeFromTop (gap);
    // Notes get what is left above the two buttons, 36 being kept for the gap of 6 and the button
    // row of 26.
    notes = column.removeFromTop (std::max (40, column.getHeight() - 36));
    column.removeFromTop (6);

    auto buttons = column.removeFromTop (controlHeight);
    const auto buttonWidth = std::max (0, (buttons.getWidth() - gap) / 2);
    loadButton = buttons.removeFromLeft (buttonWidth);
    favouriteButton = buttons.removeFromRight (buttonWidth);
}

} // namespace Thudmesh
