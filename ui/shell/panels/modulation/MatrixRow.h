/*
 * Sets the columns of the modulation matrix and declares the component that shows one route in
 * them. The section's header is drawn from the same column table. A row stays tied to one
 * ModulationRoute for life, while module names come in from outside through setModuleName().
 */
#pragma once

#include "plugin/Uses.h"
#include "ui/shell/panels/modulation/ChoiceBox.h"
#include "ui/shell/panels/modulation/KnobEntry.h"
#include "ui/shell/panels/modulation/ModulationRoute.h"

namespace Thudmesh
{

class UndoHistory;

namespace MatrixColumns
{
struct Column
{
    const char* title;
    int x, width;
};

// Neighbours stand 6 apart: Source ends at 100 and Module starts at 106. Mix ends at 622 + 52 =
// 674, the row's width, so a wider column moves those after it and that number too.
inline constexpr Column source { "Source", 0, 100 }, module { "Module", 106, 112 },
    destination { "Destination", 224, 100 }, polarity { "Polarity", 330, 46 }, amount { "Amount", 382, 96 },
    range { "Start / End", 484, 132 }, mix { "Mix", 622, 52 };

inline constexpr std::array all { source, module, destination, polarity, amount, range, mix };
} // namespace MatrixColumns

/** The controls of one modulation route. */
class MatrixRow : public juce::Component
{
public:
    static constexpr int width = 674, height = 22;

    MatrixRow (Uses<const ShownParameters, UndoHistory>, int row);

    void refresh();
    void setModuleName (int slot, const juce::String&);

    void paint (juce::Graphics&) override;
    void mouseDown (const juce::MouseEvent&) override;

private:
    struct Shown
    {
        bool operator== (const Shown&) const = default;

        bool bipolar = false;
        int mixPercent = 0;
        // ModulationRoute::sweep() gives none for a route without a module slot.
        std::optional<ModulationSweep> sweep;
    };

    void fillSourceAndModuleBoxes();
    void layOutControls();
    void rebuildDestParamList();
    void showModulationRangeDialog();

    void paintPolarity (juce::Graphics&) const;
    void paintRange (juce::Graphics&) const;

    // Held by reference, as is the history, so both must outlive the row.
    const LiveParameters& params;
    UndoHistory& history;
    const ModulationRoute route;
    const bool isStriped;

    ChoiceBox srcBox, destModuleBox, destParamBox;
    PanelKnob amount, mix;

    DestinationFilter listedFilter;
    Shown shown;
};

} // namespace Thudmesh
