#pragma once

#include "ui/canvas/ModuleCatalogue.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{
/** The module catalogue as a column of entries to click or to drag onto the canvas. Its height follows its rows. */
class PaletteBar final : public juce::Component
{
public:
    struct PaletteItem
    {
        juce::Rectangle<int> bounds;
        const ModuleCatalogueEntry* entry;

        juce::Rectangle<int> starBox() const { return { bounds.getRight() - 16, bounds.getY() + 3, 12, 12 }; }
    };

    struct PaletteHeader
    {
        juce::String label;
        juce::Rectangle<int> bounds;
        bool collapsible, collapsed;
    };

    PaletteBar();

    /** Neither calls back. */
    void setFavourites (const ModuleList&);
    void setCollapsedCategories (const juce::StringArray&);

    const std::vector<PaletteItem>& getItems() const noexcept { return items; }
    const std::vector<PaletteHeader>& getHeaders() const noexcept { return headers; }

    std::function<void (ModuleType)> onAdd;
    std::function<void (const ModuleList&)> onFavouritesChanged;
    std::function<void (const juce::StringArray&)> onCollapsedChanged;

    void paint (juce::Graphics&) override;
    void mouseMove (const juce::MouseEvent&) override;
    void mouseExit (const juce::MouseEvent&) override;
    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;
    void mouseUp (const juce::MouseEvent&) override;

private:
    using Entries = std::vector<const ModuleCatalogueEntry*>;

    void rebuildRows();
    int addSection (const juce::String& label, bool collapsible, const Entries&, int top);
    void toggleCategory (const juce::String& label);
    void toggleFavourite (ModuleType);
    void setHoverPosition (juce::Point<int>);

    const ModuleCatalogueEntry* pressed = nullptr; // until it is released or dragged away
    std::vector<PaletteItem> items;
    std::vector<PaletteHeader> headers;
    ModuleList favourites; // in the order they were starred
    juce::StringArray collapsedCategories;
    juce::Point<int> hoverPosition { -1, -1 };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PaletteBar)
};
} // namespace Thudmesh
