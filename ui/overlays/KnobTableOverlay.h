#pragma once

#include "ui/common/BoundKnob.h"
#include "ui/overlays/KnobCell.h"
#include "ui/overlays/KnobSpec.h"
#include "ui/overlays/ModDropOverlay.h"

namespace Thudmesh
{

/** All that is constant about a knob-table editor. */
struct KnobTable
{
    std::span<const KnobSpec> rows;
    const char* titleSuffix;
    const char* helpText;
    float helpFontHeight = 11.5f;
    int border = 16; // pixels between the panel's edge and its sections
    KnobCellStyle cellStyle {};
    bool hasChoiceMenus = false;
};

/** A module's editor made from a table: a captioned knob with a live value badge for each row.

    The knobs are bound only while it is open. An editor places them in placeKnobs() and overrides the other hooks
    for what it alone adds.
*/
class KnobTableOverlay : public ModDropOverlay
{
public:
    /** Binds the knobs to a slot, whatever module it holds, and shows the overlay. */
    void open (int slot);

    const KnobTable& getTable() const noexcept { return table; }

    /** Empty for a row that is not shown. */
    juce::Rectangle<int> getKnobCellBounds (int row) const;

    /** The panel less its border and title band. */
    juce::Rectangle<int> getKnobAreaBounds() const;

    /** The titled boxes that group the knobs, while the overlay is open. */
    std::vector<juce::Rectangle<int>> getSectionBounds() const;

    /** Null if the table has no slider for the parameter. */
    BoundKnob* findKnob (Param) const;

    // What stands above and below a parameter's knob, while the overlay is open.
    virtual juce::String getCaption (Param) const;
    virtual juce::String getBadgeText (Param) const;

    std::vector<ModDropTarget> getModDropTargets() const final;

protected:
    using Params = std::initializer_list<Param>;

    KnobTableOverlay (ModuleEditorSources, const OverlayFrame&, const KnobTable&);

    /** Adds the sections and gives each row its cell. A row that gets none is hidden. */
    virtual void placeKnobs() = 0;

    /** Called when the knobs have been bound to a new slot. */
    virtual void slotChanged() {}

    virtual bool isKnobEnabled (Param) const { return true; }
    virtual void paintHeader (juce::Graphics&, const juce::String& title) const;

    /** Paints over the sections and under the captions and badges. */
    virtual void paintExtras (juce::Graphics&) {}

    /** Returns the box's interior. */
    juce::Rectangle<int> addSection (const char* title, juce::Colour accent, juce::Rectangle<int> box);

    /** The badges take the frame's accent unless they are given a colour. */
    void place (Param, juce::Rectangle<int> cell, std::optional<juce::Colour> badgeColour = {});
    void placeInGrid (Params, juce::Rectangle<int> area, int lines = 1, std::optional<juce::Colour> badgeColour = {});

    /** A section filled with one grid of knobs, whose badges take its accent. */
    void placeInSection (const char* title, juce::Colour accent, juce::Rectangle<int> box, Params, int lines = 1);

    juce::Rectangle<int> cellOf (Param) const;
    ParamRef ref (Param param) const noexcept { return { currentSlot, param }; }
    float valueOf (Param) const;
    void swapValues (Param, Param);

    bool contentMouseDown (const juce::MouseEvent&) override;
    void layOutContent() final;
    void refresh() override;
    void closing() override;

    /** Repaints the panel when anything that it draws from the table, the title or the tempo has changed since it
        was last painted. Sections, graphs and switches may draw any of them, so one change repaints it all.
    */
    void repaintMoved() override;

private:
    /** What a row's drawing depends on. */
    struct RowState
    {
        bool operator== (const RowState&) const = default;

        float value = 0;
        ShownValue shown;
        bool enabled = true;
    };

    struct Row
    {
        const KnobSpec& spec;
        std::unique_ptr<BoundKnob> knob; // null for a drawn switch
        std::optional<juce::Rectangle<int>> cell {};
        juce::Colour badgeColour {};
        std::optional<RowState> painted {};
    };

    struct Section
    {
        const char* title;
        juce::Colour accent;
        juce::Rectangle<int> box;
    };

    std::unique_ptr<BoundKnob> makeKnob (const KnobSpec&);
    size_t rowIndexOf (Param) const;
    void paintContent (juce::Graphics&) final;
    void paintRow (juce::Graphics&, const Row&) const;

    RowState stateOf (const Row&) const;

    const KnobTable table;
    std::vector<Row> rows;
    std::vector<Section> sections;
    juce::String paintedTitle;
    double paintedTempo = 0;
};

} // namespace Thudmesh
