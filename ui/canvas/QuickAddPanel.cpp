/*
 * Turns the search text, or the recent and favourite lists when there is none, into one flat list
 * of rows, and sizes the panel to fit. Painting, mouse and keyboard all work from that list and
 * the index of the highlighted row, so both are renewed together in rebuildResults. Choosing a row
 * passes its type to the callback and dismisses the call-out box around the panel.
 */
#include "ui/canvas/QuickAddPanel.h"

#include "ui/common/Dialogs.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{
namespace
{
constexpr int panelWidth = 260, margin = 8;
constexpr int listTop = 38, rowHeight = 24, sectionHeaderHeight = 18;
// Also the place of the "No matches" text, so an empty list still takes up one row.
const juce::Rectangle firstRow { margin, listTop, panelWidth - 2 * margin, rowHeight };

constexpr size_t maxMatches = 14, maxRecent = 5;
constexpr int focusDelayMs = 30; // the box has to be on screen first

/** -1 for Up, 1 for Down, else 0. */
int stepOf (const juce::KeyPress& key)
{
    return (int) key.isKeyCode (juce::KeyPress::downKey) - (int) key.isKeyCode (juce::KeyPress::upKey);
}
} // namespace

bool QuickAddPanel::SearchField::keyPressed (const juce::KeyPress& key)
{
    // Returning false for Up and Down sends them on to the panel, which moves the highlight. The
    // editor would otherwise use them for its caret.
    return stepOf (key) == 0 && TextEditor::keyPressed (key);
}

QuickAddPanel::QuickAddPanel (ModuleList recentModules, ModuleList favouriteModules,
                              std::function<void (ModuleType)> onChosen)
    : recent (std::move (recentModules)), favourites (std::move (favouriteModules)), onAdd (std::move (onChosen))
{
    searchField.setTextToShowWhenEmpty ("Search modules...", ThemeColours::textDim);
    searchField.setSelectAllWhenFocused (true);
    searchField.onTextChange = [this] { rebuildResults(); };
    searchField.onReturnKey = [this] { commitRow (highlighted); };
    searchField.onEscapeKey = [this] { close(); };
    addAndMakeVisible (searchField);

    // Gives the panel its size, which it needs before a box is put around it.
    rebuildResults();

    callAfterDelay (*this, focusDelayMs,
                    [this]
                    {
                        // A component that is not showing cannot take the keyboard focus.
                        if (searchField.isShowing())
                            searchField.grabKeyboardFocus();
                    });
}

void QuickAddPanel::rebuildResults()
{
    rows.clear();

    if (const auto query = searchField.getText().trim(); query.isNotEmpty())
    {
        addMatches (query);
    }
    else
    {
        addSection ("RECENT", recent, maxRecent);
        addSection ("FAVORITES", favourites, favourites.size());
    }

    // Keeps the highlight at its index as the list shrinks: with 5 highlighted and two rows left
    // it moves to 1. An empty list gives 0.
    highlight (std::min (highlighted, std::max (0, (int) rows.size() - 1)));
    // Three matches end at 38 + 3 * 24 = 110, which makes the panel 118 high. An empty list makes
    // it 70.
    setSize (panelWidth, (rows.empty() ? firstRow : rows.back().bounds).getBottom() + margin);
}

// A header pushes its row down by 18 and stays outside the row's bounds, so a click on it hits
// nothing. The first row of a section at the top starts at 38 + 18 = 56.
void QuickAddPanel::addRow (const ModuleCatalogueEntry& entry, const juce::String& header)
{
    const auto top = rows.empty() ? listTop : rows.back().bounds.getBottom();
    rows.push_back ({ header, &entry, firstRow.withY (header.isEmpty() ? top : top + sectionHeaderHeight) });
}

/** Leaves out what is listed already. */
void QuickAddPanel::addSection (const juce::String& header, const ModuleList& types, size_t maxRows)
{
    // Rows are counted from here, so the limit holds for this section alone.
    const auto start = rows.size();

    for (const auto type : types)
    {
        const auto* entry = findCatalogueEntry (type);

        // Types that are unknown or already listed do not use up the limit. The header goes to the
        // first row really added, so a section with nothing new shows no header.
        if (entry != nullptr && rows.size() - start < maxRows
            && std::ranges::count (rows, entry, &QuickAddRow::entry) == 0)
            addRow (*entry, rows.size() == start ? header : juce::String());
    }
}

void QuickAddPanel::addMatches (const juce::String& query)
{
    const auto matches = [&] (const juce::String& text) { return text.containsIgnoreCase (query); };

    // A category matches as well, so typing its name lists its modules, in catalogue order, up to
    // the limit.
    for (const auto& entry : getModuleCatalogue())
        if (rows.size() < maxMatches && (matches (entry.name) || matches (entry.category)))
            addRow (entry);
}

void QuickAddPanel::paint (juce::Graphics& g)
{
    constexpr auto left = juce::Justification::centredLeft;
    g.fillAll (ThemeColours::background);

    if (rows.empty())
        drawText (g, "No matches", firstRow, ThemeColours::textDim, plainFont (10.5f), left);

    for (const auto& row : rows)
    {
        // The index is valid here, because the loop runs only if there are rows and rebuildResults
        // has clamped it.
        const auto isHighlighted = &row == &rows[(size_t) highlighted];

        // Drawn in the gap that addRow left above the row. Rows within a section have an empty
        // header.
        drawFittedText (g, row.header, row.bounds.withHeight (sectionHeaderHeight).translated (0, -sectionHeaderHeight),
                        ThemeColours::textDim, boldFont (9.5f), left);

        if (isHighlighted)
            fillRounded (g, row.bounds.toFloat(), 4.0f, ThemeColours::accentGreen.withAlpha (0.25f));

        drawFittedText (g, row.entry->name, row.bounds.reduced (6, 0),
                        isHighlighted ? white() : ThemeColours::textPrimary,
                        isHighlighted ? boldFont (11.5f) : plainFont (11.5f), left);
    }
}

void QuickAddPanel::resized()
{
    searchField.setBounds (margin, margin, getWidth() - 2 * margin, 22);
}

bool QuickAddPanel::keyPressed (const juce::KeyPress& key)
{
    // Also keeps the modulo below from dividing by zero.
    if (rows.empty())
        return false;

    if (key.isKeyCode (juce::KeyPress::returnKey))
        commitRow (highlighted);
    else if (stepOf (key) != 0)
        highlight (juce::negativeAwareModulo (highlighted + stepOf (key), (int) rows.size()));
    else
        return false;

    return true;
}

void QuickAddPanel::mouseDown (const juce::MouseEvent& e)
{
    commitRow (rowAt (e.getPosition()));
}

void QuickAddPanel::mouseMove (const juce::MouseEvent& e)
{
    // Off the rows the last highlight stays, so Return still has a target. Moving within a row
    // repaints nothing.
    if (const auto row = rowAt (e.getPosition()); row >= 0 && row != highlighted)
        highlight (row);
}

int QuickAddPanel::rowAt (juce::Point<int> point) const
{
    const auto row =
        std::ranges::find_if (rows, [point] (const QuickAddRow& each) { return each.bounds.contains (point); });
    return row != rows.end() ? (int) (row - rows.begin()) : -1;
}

void QuickAddPanel::highlight (int row)
{
    highlighted = row;
    repaint();
}

void QuickAddPanel::commitRow (int row)
{
    // Covers a click beside the rows, which gives -1, and Return with no matches, where the
    // highlight is 0. Both leave the box open.
    if (! juce::isPositiveAndBelow (row, rows.size()))
        return;

    // The box takes a moment to close, in which a second click must not add a second module.
    if (const auto add = std::exchange (onAdd, nullptr))
        add (rows[(size_t) row].entry->type);

    close();
}

void QuickAddPanel::close()
{
    // Does nothing if the panel is not inside a call-out box.
    if (auto* box = findParentCallOutBox())
        box->dismiss();
}
} // namespace Thudmesh
