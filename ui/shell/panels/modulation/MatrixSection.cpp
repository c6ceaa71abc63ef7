/*
 * Shows the modulation matrix: column heads, a scrolling list of rows, the note-trigger switch and
 * a light that flashes at note-ons. Updates run through refresh(), which polls the analysis and
 * the parameters, passes on changed module names, adjusts the number of rows and then refreshes
 * the visible ones. Names are cached per slot, both to skip needless work and to fill in rows that
 * are built later. The painting here covers the frame around the list, as the rows are components
 * inside the viewport.
 */
#include "ui/shell/panels/modulation/MatrixSection.h"

#include "plugin/Analysis.h"
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"

namespace Thudmesh
{

namespace
{
constexpr int headHeight = 15;
constexpr auto midiFade = 0.72f, midiFloor = 0.02f;
} // namespace

// The current note count is taken over here, so notes played before the section existed do not
// flash the light.
MatrixSection::MatrixSection (Uses<const ShownParameters, Analysis, PatchLayout, UndoHistory, WholePatch> plugin)
    : PanelSection ("MOD MATRIX", ThemeColours::accentGrey, MatrixRow::width + 2 * inset),
      params (plugin.get<const ShownParameters>().getLiveParameters()), analysis (plugin.get<Analysis>()),
      layout (plugin.get<PatchLayout>()), midiModeSwitch (plugin.get<const ShownParameters>()),
      lastNoteOnCount (plugin.get<Analysis>().getDisplay().noteOnCount), rowSources (plugin), destinationKeeper (plugin)
{
    midiModeSwitch.bind (Global::midiMode);
    midiModeSwitch.makePill ("On", "Bypass");
    midiModeSwitch.setBounds (559, 7, 62, 18);
    addAndMakeVisible (midiModeSwitch);

    // The scroll bar stands in the frame's margin, where it hides none of the rows.
    matrixViewport.setViewedComponent (&matrixContent, false);
    matrixViewport.setScrollBarsShown (true, false);
    matrixViewport.setBounds (inset, contentTop + headHeight, MatrixRow::width + matrixViewport.getScrollBarThickness(),
                              159);
    addAndMakeVisible (matrixViewport);
}

void MatrixSection::refresh()
{
    refreshMidiActivity();
    // Names come before the layout, because relayoutMatrixRows() copies the cached ones into the
    // rows that it builds.
    refreshModuleNames();

    // visibleRows starts at 0 and the count is at least 1, so the first refresh lays out the list.
    if (visibleMatrixRowCount (params) != visibleRows)
        relayoutMatrixRows();

    for (int index = 0; index < visibleRows; ++index)
        rows[index]->refresh();
}

void MatrixSection::refreshMidiActivity()
{
    const int count = analysis.getDisplay().noteOnCount;
    // Without a new note the light fades by a factor of 0.72 a refresh: 1, 0.72, 0.518 and so on.
    // Once the last value is 0.02 or less it becomes exactly 0, which ends the repaints. A changed
    // count sets it to 1, however many notes came in between.
    const auto faded = midiActivity > midiFloor ? midiActivity * midiFade : 0.0f;
    const auto activity = std::exchange (lastNoteOnCount, count) != count ? 1.0f : faded;

    // The margin of 2 takes in the glow, which is larger than the 16-pixel square that it is
    // centred on.
    if (! juce::exactlyEqual (std::exchange (midiActivity, activity), activity))
        repaint (midiArea().expanded (2));
}

void MatrixSection::refreshModuleNames()
{
    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto type = params.moduleTypeOf (slot);
        const NameSource now { type, type.isEmpty() ? juce::String() : layout.getModuleName (slot) };

        // The signature is empty at first, so every slot's name is made once, even that of an
        // empty slot. Later only a new type or user name gets past this line.
        if (std::exchange (moduleNameSignature[(size_t) slot], now) == now)
            continue;

        moduleNames[(size_t) slot] = layout.getModuleDisplayName (slot);

        // Hidden rows get the name as well, so it is right when they come back.
        for (auto* row : rows)
            row->setModuleName (slot, moduleNames[(size_t) slot]);
    }
}

void MatrixSection::relayoutMatrixRows()
{
    visibleRows = visibleMatrixRowCount (params);

    // A row is built when it is first shown: most patches use few routes.
    while (rows.size() < visibleRows)
    {
        const int index = rows.size();
        auto* row = rows.add (std::make_unique<MatrixRow> (rowSources, index));
        row->setBounds (0, index * MatrixRow::height, MatrixRow::width, MatrixRow::height);

        for (int slot = 0; slot < numSlots; ++slot)
            row->setModuleName (slot, moduleNames[(size_t) slot]);

        matrixContent.addChildComponent (row);
    }

    // Surplus rows are hidden and kept, so showing them again needs no rebuild.
    for (int index = 0; index < rows.size(); ++index)
        rows[index]->setVisible (index < visibleRows);

    matrixContent.setSize (MatrixRow::width, MatrixRow::height * visibleRows);
}

juce::Rectangle<int> MatrixSection::midiArea() const
{
    return { midiModeSwitch.getRight() + 8, 8, 56, 16 };
}

void MatrixSection::paintContent (juce::Graphics& g)
{
    drawText (g, "NOTE TRIGGER", juce::Rectangle (inset, 8, midiModeSwitch.getX() - 6 - inset, 16),
              ThemeColours::textDim, boldFont (9.0f), juce::Justification::centredRight);
    paintMidiLight (g);

    // Column positions count from a row's left edge, hence the added inset.
    for (const auto& column : MatrixColumns::all)
        drawText (g, column.title, juce::Rectangle (inset + column.x, contentTop, column.width, headHeight),
                  ThemeColours::textDim, boldFont (8.5f));

    g.setColour (white (0.08f));
    g.fillRect (inset, matrixViewport.getY() - 1, MatrixRow::width, 1);
}

void MatrixSection::paintMidiLight (juce::Graphics& g) const
{
    using namespace ThemeColours;

    auto area = midiArea();
    const auto centre = area.removeFromRight (16).toFloat().getCentre();

    drawText (g, "MIDI", area.withTrimmedRight (7), textDim.withAlpha (0.7f + 0.3f * midiActivity), boldFont (9.0f),
              juce::Justification::centredRight);

    fillDisc (g, centre, 18.0f, accentGreen.withAlpha (0.3f * midiActivity));
    // The fixed part of the alpha keeps the idle light visible: 0.2 at rest, 1 at a note-on.
    fillDisc (g, centre, 8.0f, accentGreen.withAlpha (0.2f + 0.8f * midiActivity));
    g.setColour (white (0.12f + 0.45f * midiActivity));
    g.drawEllipse (juce::Rectangle (8.0f, 8.0f).withCentre (centre), 1.0f);
}

} // namespace Thudmesh
