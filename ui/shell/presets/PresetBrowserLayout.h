#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** The browser's three columns and its row of buttons, inside its panel. */
struct PresetBrowserLayout
{
    using Area = juce::Rectangle<int>;

    explicit PresetBrowserLayout (Area panel);

    Area folderHeader, folders;
    Area searchBox, presets;
    Area infoHeader, presetName, presetFolder, artist, genre, tags, notes, loadButton, favouriteButton;
    std::array<Area, 5> bottomButtons;

private:
    void layOutInfo (Area column);
};

} // namespace Thudmesh
