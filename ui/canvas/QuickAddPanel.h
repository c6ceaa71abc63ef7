/*
 * Declares a search panel that rebuilds its whole list of rows whenever the text changes, then
 * paints and hit-tests from it. The search box holds the keyboard but lets Up and Down through, so
 * the highlight can move while the user types.
 */
#pragma once

#include "ui/canvas/ModuleCatalogue.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{
/** A call-out that searches the catalogue. With nothing typed it offers recent and favourite modules. */
class QuickAddPanel final : public juce::Component
{
public:
    struct QuickAddRow
    {
        juce::String header; ///< Of the section that starts with this row.
        // Never null, since addRow takes a reference. It points into the catalogue and owns
        // nothing.
        const ModuleCatalogueEntry* entry;
        // Without the header, which is drawn just above.
        juce::Rectangle<int> bounds;
    };

    QuickAddPanel (ModuleList recentModules, ModuleList favouriteModules, std::function<void (ModuleType)> onChosen);

    const std::vector<QuickAddRow>& getRows() const noexcept { return rows; }
    juce::CallOutBox* findParentCallOutBox() const { return findParentComponentOfClass<juce::CallOutBox>(); }

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseMove (const juce::MouseEvent&) override;

private:
    /** Leaves Up and Down to the list. */
    struct SearchField final : juce::TextEditor
    {
        bool keyPressed (const juce::KeyPress&) override;
    };

    void rebuildResults();
    void addRow (const ModuleCatalogueEntry&, const juce::String& header = {});
    void addSection (const juce::String& header, const ModuleList&, size_t maxRows);
    void addMatches (const juce::String& query);
    int rowAt (juce::Point<int>) const;
    void highlight (int row);
    void commitRow (int row);
    void close();

    // The panel's own lists, fixed for as long as it is open.
    const ModuleList recent, favourites;
    // Emptied by the first choice, so it runs once at most.
    std::function<void (ModuleType)> onAdd;
    SearchField searchField;
    std::vector<QuickAddRow> rows;
    // An index into rows. It is 0 even when there are none, so check for an empty list before
    // using it.
    int highlighted = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (QuickAddPanel)
};
} // namespace Thudmesh
