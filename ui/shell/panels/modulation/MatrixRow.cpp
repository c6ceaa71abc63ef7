/*
 * Edits and shows one route of the modulation matrix. Boxes and knobs are bound to the route's
 * parameters, while the polarity and range cells are merely painted, and are clicked through the
 * row itself. Refreshing brings the destination list and the painted state up to date with the
 * parameters, so the row also calls it after its own edits.
 */
#include "ui/shell/panels/modulation/MatrixRow.h"

#include "model/ModDestinations.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "ui/common/Dialogs.h"
#include "ui/common/KnobHelpers.h"
#include "ui/common/ThudmeshLookAndFeel.h"
#include "ui/common/ValueText.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr auto cellCorner = 3.0f;
constexpr auto nothingToModulate = "Nothing to modulate";

/** Sources were numbered as they were added; the box lists them by family. */
constexpr std::array sourceOrder { ModSource::none,   ModSource::macro1, ModSource::macro2, ModSource::macro3,
                                   ModSource::macro4, ModSource::macro5, ModSource::macro6, ModSource::padX,
                                   ModSource::padY,   ModSource::env1,   ModSource::env2,   ModSource::lfo1,
                                   ModSource::lfo2 };

// Layout, painting and hit testing share this one rectangle, so a cell is clicked where it is
// drawn.
juce::Rectangle<int> cellOf (const MatrixColumns::Column& column)
{
    return { column.x, 1, column.width, 19 };
}
} // namespace

// The controls take their parameters from the route, and the route is built on the parameters, so
// the members must be declared in that order.
MatrixRow::MatrixRow (Uses<const ShownParameters, UndoHistory> plugin, int row)
    : params (plugin.get<const ShownParameters>().getLiveParameters()), history (plugin.get<UndoHistory>()),
      route (params, row), isStriped (row % 2 == 0), srcBox (params, route.param (Global::mod0Src)),
      destModuleBox (params, route.param (Global::mod0DestModule)),
      destParamBox (params, route.param (Global::mod0DestParam)),
      amount (plugin.get<const ShownParameters>(), route.param (Global::mod0Amount), "Amt", ThemeColours::accentGreen),
      mix (plugin.get<const ShownParameters>(), route.param (Global::mod0Mix), "Mix", ThemeColours::accentGrey)
{
    fillSourceAndModuleBoxes();
    destParamBox.setTextWhenNoChoicesAvailable (nothingToModulate);

    // The box stores the choice before it calls this, so the route already sees the new module
    // when it looks for a fitting destination. Loads don't come this way, as the box follows its
    // parameter without a notification.
    destModuleBox.onUserChoice = [this]
    {
        route.fitDestination();
        refresh();
    };

    amount.setSliderStyle (juce::Slider::LinearHorizontal);
    amount.setSliderSnapsToMousePosition (false);
    amount.getProperties().set (SliderProperties::tmBipolarBar, true);

    layOutControls();
}

// Names are looked up by the source's number, not by its place in the list, and the item's ID
// carries that number too. Reordering the list therefore leaves stored routes alone.
void MatrixRow::fillSourceAndModuleBoxes()
{
    for (const auto source : sourceOrder)
        srcBox.addChoice ((int) source, choiceNames<ModSource>[(size_t) source]);

    // Adding single choices doesn't select one, so the box is told to show its value; adding all
    // of them at once does so itself.
    srcBox.showValue();
    destModuleBox.addAllChoices (specOf (Global::mod0DestModule).items);
}

void MatrixRow::layOutControls()
{
    srcBox.setBounds (cellOf (MatrixColumns::source));
    destModuleBox.setBounds (cellOf (MatrixColumns::module));
    destParamBox.setBounds (cellOf (MatrixColumns::destination));
    amount.setBounds (cellOf (MatrixColumns::amount));
    // The knob takes the left 18 units of its cell, and the percentage is painted in the rest.
    mix.setBounds (cellOf (MatrixColumns::mix).withSize (18, 18));

    for (auto* control :
         std::initializer_list<juce::Component*> { &srcBox, &destModuleBox, &destParamBox, &amount, &mix })
        addAndMakeVisible (control);
}

void MatrixRow::setModuleName (int slot, const juce::String& name)
{
    destModuleBox.renameChoice (destModuleOfSlot (slot), name);
}

// The destination list is rebuilt when the route's filter differs from the one it was built for,
// so an ordinary refresh leaves the items alone.
void MatrixRow::refresh()
{
    if (route.destinationFilter() != listedFilter)
        rebuildDestParamList();

    // A loaded route may aim at something that its module lacks. The box then names it, dimmed.
    if (const auto* name = listedFilter.module ? modDestinations[route.destination()].name : nothingToModulate;
        destParamBox.getTextWhenNothingSelected() != name)
        destParamBox.setTextWhenNothingSelected (name);

    // The painted cells read this copy, not the parameters, so it must hold whatever they show.
    // The mix is rounded first: 49.6 shows as 50%.
    updateShown (*this, shown,
                 { params.isOn (route.param (Global::mod0Bipolar)),
                   juce::roundToInt (params.get (route.param (Global::mod0Mix))), route.sweep() });
}

// The filter is stored first, because the loop and the rest of the refresh read it. Clearing
// without a notification keeps the emptied box from acting like a user's choice. Items keep their
// destination's number even in a partial list, so destination 7 has ID 8 wherever it stands.
void MatrixRow::rebuildDestParamList()
{
    listedFilter = route.destinationFilter();
    destParamBox.clear (juce::dontSendNotification);

    for (const auto destination : listedFilter.destinations())
        destParamBox.addChoice (destination, modDestinations[destination].name);

    destParamBox.showValue();
}

// Just the horizontal position counts, so the row's full height is clickable in these two columns.
// Clicks on the boxes and knobs go to those components instead.
void MatrixRow::mouseDown (const juce::MouseEvent& e)
{
    const auto isIn = [&] (const MatrixColumns::Column& column)
    { return cellOf (column).getHorizontalRange().contains (e.x); };

    if (isIn (MatrixColumns::polarity))
    {
        history.beginTransaction ("Toggle modulation polarity");
        params.toggle (route.param (Global::mod0Bipolar));
        refresh();
    }
    else if (isIn (MatrixColumns::range))
    {
        showModulationRangeDialog();
    }
}

// Without a sweep there are no ends to edit, so no dialog opens.
void MatrixRow::showModulationRangeDialog()
{
    const auto sweep = route.sweep();

    if (! sweep)
        return;

    const juce::StringArray prefill { formatParamValueText (sweep->start), formatParamValueText (sweep->end) };

    const TextPrompt prompt { "Modulation range",
                              modDestinations[sweep->destination].name
                                  + juce::String (" -- exact start / end value the modulation sweeps between:"),
                              { { "start", prefill[0], "Start (knob value):" },
                                { "end", prefill[1], "End (at full modulation):" } },
                              "Apply" };

    askForText (*this, prompt,
                [this, prefill] (const juce::StringArray& typed)
                {
                    const auto& spec = route.destinationParameterForRow()->spec();
                    const auto start = parseValueText (typed[0], spec), end = parseValueText (typed[1], spec);

                    // Unedited text is not written back, since it may say less than the exact
                    // values it was formatted from. If either end can't be parsed, both stay as
                    // they were, and no undo step is begun.
                    if (typed == prefill || ! start || ! end)
                        return;

                    history.beginTransaction ("Set modulation range");
                    route.setSweep (*start, *end);
                    refresh();
                });
}

void MatrixRow::paint (juce::Graphics& g)
{
    if (isStriped)
        fillRounded (g, getLocalBounds().toFloat(), cellCorner, white (0.025f));

    paintPolarity (g);
    paintRange (g);

    g.setFont (boldFont (9.5f));
    // The badge starts 3 units right of the knob and keeps the cell's right edge.
    drawValueBadge (g, cellOf (MatrixColumns::mix).withLeft (mix.getRight() + 3), juce::String (shown.mixPercent) + "%",
                    ThemeColours::accentGrey);
}

void MatrixRow::paintPolarity (juce::Graphics& g) const
{
    // Drawn 4 units narrower on each side than the area that takes the click.
    const auto cell = cellOf (MatrixColumns::polarity).reduced (4, 0);
    const auto colour = shown.bipolar ? ThemeColours::accentGreen : ThemeColours::textDim;

    fillRounded (g, cell.toFloat(), cellCorner, black (0.3f));
    outlineRounded (g, frameOf (cell), cellCorner, colour.withAlpha (shown.bipolar ? 0.55f : 0.3f));
    drawText (g, shown.bipolar ? "B" : "U", cell, colour, boldFont (10.5f));
}

void MatrixRow::paintRange (juce::Graphics& g) const
{
    constexpr juce::juce_wchar emDash = 0x2014;
    const auto cell = cellOf (MatrixColumns::range);

    // The dash marks a route without a sweep, where a click on this cell has no effect either.
    if (! shown.sweep)
    {
        drawText (g, juce::String::charToString (emDash), cell, ThemeColours::textDim.withAlpha (0.5f),
                  boldFont (10.0f));
        return;
    }

    fillRounded (g, cell.toFloat(), cellCorner, white (0.05f));
    outlineRounded (g, frameOf (cell), cellCorner, ThemeColours::accentGrey.withAlpha (0.35f));
    drawText (g, modulationRangeText (*shown.sweep), cell, ThemeColours::textPrimary, boldFont (10.0f));
}

} // namespace Thudmesh
