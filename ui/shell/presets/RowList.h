#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** A box of text rows that scrolls by whole rows. */
struct RowList
{
    static constexpr int rowHeight = 22;

    int numVisibleRows() const noexcept { return area.getHeight() / rowHeight; }

    /** -1 where there is no row. */
    int rowAt (juce::Point<int> position) const noexcept
    {
        const auto row = (position.y - area.getY()) / rowHeight + scroll;
        return area.contains (position) && row < names.size() ? row : -1;
    }

    juce::Rectangle<int> boundsOf (int row) const noexcept
    {
        return area.withHeight (rowHeight).translated (0, (row - scroll) * rowHeight);
    }

    void scrollBy (int rows) noexcept
    {
        scroll = std::clamp (scroll + rows, 0, std::max (0, names.size() - numVisibleRows()));
    }

    void scrollTo (int row) noexcept { scroll = std::clamp (scroll, row - std::max (numVisibleRows(), 1) + 1, row); }

    juce::StringArray names;
    juce::Rectangle<int> area;
    int scroll = 0; // the first row shown
};

} // namespace Thudmesh
