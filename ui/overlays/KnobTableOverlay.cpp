/*
 * Runs an editor whose knobs come from a constant table. Each table row gets a row of live state
 * at the same index, so a position found in the table also addresses the knob and its cell.
 * Opening sets the slot, binds the knobs to it and shows them; closing unbinds them and clears the
 * cells. Layout lets the derived editor hand out cells, from which the knobs' bounds and
 * visibility follow, and painting puts captions and badges in the same cells.
 */
#include "ui/overlays/KnobTableOverlay.h"

#include "plugin/Analysis.h"
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/ValueText.h"
#include "ui/overlays/OverlaySection.h"

namespace Thudmesh
{

namespace
{
constexpr float disabledAlpha = 0.35f;
constexpr int refreshHz = 20;
} // namespace

KnobTableOverlay::KnobTableOverlay (ModuleEditorSources plugin, const OverlayFrame& frameToUse,
                                    const KnobTable& tableToUse)
    : ModDropOverlay (plugin, frameToUse), table (tableToUse)
{
    setRefreshRate (refreshHz);
    rows.reserve (table.rows.size());

    // Each row keeps a reference to its spec, and the copied table only a span, so the array
    // behind the span must outlive the overlay.
    for (const auto& spec : table.rows)
        rows.push_back ({ spec, makeKnob (spec) });
}

std::unique_ptr<BoundKnob> KnobTableOverlay::makeKnob (const KnobSpec& spec)
{
    // The row still exists without a knob, which is why loops over the rows test for null.
    if (spec.form == KnobSpec::Form::drawnSwitch)
        return nullptr;

    auto knob = std::make_unique<BoundKnob> (shown, getAccent());
    knob->setTitle (spec.label);
    knob->hasChoiceMenu = table.hasChoiceMenus;

    if (spec.form == KnobSpec::Form::pill)
        knob->makePill (spec.offText, spec.onText);

    if (spec.form == KnobSpec::Form::verticalFader)
    {
        knob->setSliderStyle (juce::Slider::LinearVertical);
        // A click on the track then does not make the value jump to the mouse; only dragging moves
        // it.
        knob->setSliderSnapsToMousePosition (false);
    }

    // Added hidden: layOutContent() shows the knob once its row has a cell.
    addChildComponent (*knob);
    return knob;
}

void KnobTableOverlay::open (int slot)
{
    // Must come before the binding, since ref() builds each parameter reference from the current
    // slot.
    currentSlot = slot;

    for (auto& row : rows)
    {
        // An empty state differs from any real one, so the next repaintMoved() repaints even if
        // the new slot's values equal the old.
        row.painted.reset();

        if (row.knob != nullptr)
            row.knob->bind (ref (row.spec.param), row.spec.label);
    }

    slotChanged();
    show();
    refresh();
}

void KnobTableOverlay::closing()
{
    for (auto& row : rows)
    {
        // Without a cell the row reports empty bounds while the overlay is closed.
        row.cell.reset();

        if (row.knob != nullptr)
        {
            row.knob->unbind();
            row.knob->setVisible (false);
        }
    }

    ModDropOverlay::closing();
}

void KnobTableOverlay::refresh()
{
    for (auto& row : rows)
    {
        if (row.knob == nullptr)
            continue;

        const bool enabled = isKnobEnabled (row.spec.param);
        row.knob->setEnabled (enabled);
        row.knob->setAlpha (enabled ? 1.0f : disabledAlpha);
        row.knob->updateModulation();
    }
}

// Holds the shown value beside the set one, so a change in either counts as movement.
KnobTableOverlay::RowState KnobTableOverlay::stateOf (const Row& row) const
{
    const auto param = row.spec.param;
    return { params.get (ref (param)), shownValueOf (shown, ref (param)), isKnobEnabled (param) };
}

void KnobTableOverlay::repaintMoved()
{
    const auto title = layout.getModuleTitle (currentSlot);
    const double tempo = analysis.getDisplay().bpm; // which synced times follow
    bool moved = title != paintedTitle || ! juce::exactlyEqual (tempo, paintedTempo);
    paintedTitle = title;
    paintedTempo = tempo;

    // The loop does not stop at the first change: every row has to store its new state, or a
    // leftover difference would cause another repaint on the next call.
    for (auto& row : rows)
    {
        const auto state = stateOf (row);
        moved = moved || row.painted != state;
        row.painted = state;
    }

    if (moved)
        repaint (getPanelBounds());
}

bool KnobTableOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    for (auto& row : rows)
        if (row.knob != nullptr && row.knob->togglePillAt (e.getPosition()))
            return true;

    return false;
}

//==============================================================================
size_t KnobTableOverlay::rowIndexOf (Param param) const
{
    // Gives the table's size when the parameter is not in it. findKnob() and getKnobCellBounds()
    // check for that, while place(), getCaption() and getBadgeText() index directly and need a
    // parameter from the table.
    return (size_t) (std::ranges::find (table.rows, param, &KnobSpec::param) - table.rows.begin());
}

BoundKnob* KnobTableOverlay::findKnob (Param param) const
{
    const auto index = rowIndexOf (param);
    return index < rows.size() ? rows[index].knob.get() : nullptr;
}

std::vector<ModDropTarget> KnobTableOverlay::getModDropTargets() const
{
    std::vector<ModDropTarget> targets;

    // Drawn switches are listed too, with a null knob. The pointers remain owned by the rows.
    for (const auto& row : rows)
        targets.push_back ({ row.knob.get(), row.spec.modDestId() });

    return targets;
}

float KnobTableOverlay::valueOf (Param param) const
{
    return params.get (ref (param));
}

void KnobTableOverlay::swapValues (Param first, Param second)
{
    // Both values are read before either is written; otherwise the second parameter would get its
    // own value back.
    const float firstValue = valueOf (first), secondValue = valueOf (second);

    if (juce::approximatelyEqual (firstValue, secondValue))
        return;

    params.set (ref (first), secondValue);
    params.set (ref (second), firstValue);
}

//==============================================================================
juce::Rectangle<int> KnobTableOverlay::getKnobAreaBounds() const
{
    return getPanelBounds().reduced (table.border).withTrimmedTop (getTitleBandBounds().getHeight());
}

std::vector<juce::Rectangle<int>> KnobTableOverlay::getSectionBounds() const
{
    std::vector<juce::Rectangle<int>> boxes;

    for (const auto& section : sections)
        boxes.push_back (section.box);

    return boxes;
}

juce::Rectangle<int> KnobTableOverlay::getKnobCellBounds (int row) const
{
    return juce::isPositiveAndBelow (row, rows.size()) ? rows[(size_t) row].cell.value_or (juce::Rectangle<int>())
                                                       : juce::Rectangle<int>();
}

juce::Rectangle<int> KnobTableOverlay::cellOf (Param param) const
{
    return getKnobCellBounds ((int) rowIndexOf (param));
}

void KnobTableOverlay::layOutContent()
{
    // placeKnobs() appends sections, so without this each new layout would add them again.
    sections.clear();

    for (auto& row : rows)
        row.cell.reset();

    placeKnobs();

    for (auto& row : rows)
    {
        if (row.knob == nullptr)
            continue;

        // A row without a cell keeps its old bounds, which do not matter because it is hidden just
        // below.
        if (row.cell)
            row.knob->setBounds (row.knob->isPill() ? table.cellStyle.pillArea (*row.cell)
                                                    : table.cellStyle.knobArea (*row.cell));

        row.knob->setVisible (row.cell.has_value());
    }
}

juce::Rectangle<int> KnobTableOverlay::addSection (const char* title, juce::Colour accent, juce::Rectangle<int> box)
{
    sections.push_back ({ title, accent, box });
    return sectionInterior (box);
}

void KnobTableOverlay::place (Param param, juce::Rectangle<int> cell, std::optional<juce::Colour> badgeColour)
{
    auto& row = rows[rowIndexOf (param)];
    row.cell = cell;
    row.badgeColour = badgeColour.value_or (getAccent());
}

void KnobTableOverlay::placeInGrid (Params params, juce::Rectangle<int> area, int lines,
                                    std::optional<juce::Colour> badgeColour)
{
    // The count should be a multiple of the lines: 6 parameters on 2 lines make 3 columns, but 5
    // make 2 columns and push the last one onto a third line, outside the area. Fewer parameters
    // than lines would give 0 columns, by which gridCell() divides.
    const int columns = (int) params.size() / lines;

    for (int index = 0; const auto param : params)
        place (param, gridCell (area, index++, columns, lines), badgeColour);
}

void KnobTableOverlay::placeInSection (const char* title, juce::Colour accent, juce::Rectangle<int> box, Params params,
                                       int lines)
{
    placeInGrid (params, addSection (title, accent, box), lines, accent);
}

//==============================================================================
juce::String KnobTableOverlay::getCaption (Param param) const
{
    return table.rows[rowIndexOf (param)].label;
}

juce::String KnobTableOverlay::getBadgeText (Param param) const
{
    // A choice shows the text of its set value, without modulation; other types show the value
    // from shownValueOf().
    if (specOf (param).type == ParamSpec::Type::choice)
        return params.object (ref (param)).getCurrentValueAsText();

    const auto value = shownValueOf (shown, ref (param)).plain;
    const juce::String unit (table.rows[rowIndexOf (param)].unit);
    // The match is exact, including the leading space. Other units are appended as they stand, so
    // they must bring their own space.
    return unit == " Hz" ? formatFrequency (value) : formatParamValueText (value) + unit;
}

void KnobTableOverlay::paintHeader (juce::Graphics& g, const juce::String& title) const
{
    drawTitle (g, title);
    drawHelpLine (g, table.helpText, table.helpFontHeight);
}

void KnobTableOverlay::paintContent (juce::Graphics& g)
{
    paintHeader (g, layout.getModuleTitle (currentSlot) + table.titleSuffix);

    for (const auto& section : sections)
        drawOverlaySection (g, section.box, section.title, section.accent);

    paintExtras (g);

    // Rows outside the region being redrawn are skipped, which spares formatting their texts.
    for (const auto& row : rows)
        if (row.cell && g.clipRegionIntersects (*row.cell))
            paintRow (g, row);
}

void KnobTableOverlay::paintRow (juce::Graphics& g, const Row& row) const
{
    const auto param = row.spec.param;
    const auto& style = table.cellStyle;
    // The alpha set in refresh() reaches only the knob component. Caption and badge are painted on
    // the panel, so they are dimmed here by the same amount.
    const float alpha = isKnobEnabled (param) ? 1.0f : disabledAlpha;

    drawFittedText (g, getCaption (param), style.captionArea (*row.cell), ThemeColours::textDim.withAlpha (alpha),
                    boldFont (style.captionFontHeight));

    if (! row.spec.hasBadge())
        return;

    // Modulation overrides the section's colour, and the badge goes back to it when modulation
    // ends.
    const auto colour = shownValueOf (shown, ref (param)).isModulated ? ThemeColours::modPink : row.badgeColour;

    g.setFont (boldFont (style.badgeFontHeight));
    drawValueBadge (g, style.badgeArea (*row.cell), getBadgeText (param), colour.withAlpha (alpha));
}

} // namespace Thudmesh
