/*
 * Keeps the EQ editor in step with one module slot: it builds the rows, feeds the two analysers
 * and lays out the panel. followParameters is the hub that opening, refreshing and editing go
 * through: it reads eq, renews the response curve if that is out of date, and rebinds the main
 * knobs and the rows, which may lead to a new layout. The rows are made once, and those past the
 * current band count stay unbound. open sets currentSlot before anything reads the slot, and
 * closing lets the bindings go.
 */
#include "ui/overlays/eq/EqEditorOverlay.h"

#include "model/LiveParameters.h"
#include "plugin/Analysis.h"
#include "plugin/PatchLayout.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
constexpr int headerHeight = 50, sideMargin = 6;
constexpr int bottomMargin = 8; // keeps the main badges off the panel's outline
constexpr int rulerHeight = 44, mainStripHeight = 93;
constexpr int bandColumnWidth = 210, bandColumnGap = 8;
constexpr int numCurveSegments = 128;

void analyse (SpectrumAnalyser& analyser, const StereoRing& rings)
{
    const auto& [left, right] = rings;
    // One index, taken from the left ring, serves both channels, so each left sample meets the
    // right one at the same place.
    int index = left.writeIndex;

    SpectrumAnalyser::Samples mid;

    for (auto& sample : mid)
    {
        // Half the sum: equal channels keep their level, and opposite ones cancel out to silence.
        sample = (left[index] + right[index]) * 0.5f;
        ++index;
    }

    analyser.analyse (mid);
}
} // namespace

EqEditorOverlay::EqEditorOverlay (ModuleEditorSources plugin)
    : ModDropOverlay (plugin, { .maxWidth = 1040,
                                .maxHeight = 580,
                                .accent = ThemeColours::accentViolet,
                                .titleBandHeight = headerHeight,
                                .refreshHz = 24 })
{
    // A row for each possible band is made up front, so a band's number is also its index in rows.
    for (int band = 0; band < numEqBands; ++band)
    {
        auto* row = rows.add (std::make_unique<EqBandRow> (
            Uses<const ShownParameters, PatchLayout, PatchOperations> { shown, layout, operations }, band));
        row->onEdited = [this] { showEdit(); };
        content.addChildComponent (row);
    }

    noBandsHint.setText ("No bands yet.\nDouble-click the plot to add one where you click.",
                         juce::dontSendNotification);
    noBandsHint.setJustificationType (juce::Justification::centredTop);
    noBandsHint.setColour (juce::Label::textColourId, ThemeColours::textDim);
    noBandsHint.setFont (juce::FontOptions (13.0f));
    content.addChildComponent (noBandsHint);

    // The false keeps the viewport from deleting content, which is a member of this class.
    viewport.setViewedComponent (&content, false);
    viewport.setScrollBarsShown (true, false);
    addAndMakeVisible (viewport);
    addAndMakeVisible (mainControls);
}

void EqEditorOverlay::open (int slot)
{
    currentSlot = slot;
    endGesture();
    // Smoothed levels of the slot shown before must not linger in the new one.
    inputSpectrum.reset();
    outputSpectrum.reset();
    followParameters();
    show();
}

void EqEditorOverlay::closing()
{
    endGesture();
    mainControls.unbind();

    for (auto* row : rows)
        row->bind ({});

    eq = {};
    // No working sample rate equals 0, so the next followParameters computes the response afresh
    // even if the shape it reads matches the emptied eq.
    responseRate = 0.0;
    ModDropOverlay::closing();
}

void EqEditorOverlay::refresh()
{
    followParameters();

    const auto& rings = analysis.getSlotDisplay (currentSlot).eqAnalysisRings;

    // An analyser whose spectrum is not shown gets no samples. The tests match those in paintPlot,
    // and both passes the two of them.
    if (spectrumSource != SpectrumSource::output)
        analyse (inputSpectrum, rings.input);

    if (spectrumSource != SpectrumSource::input)
        analyse (outputSpectrum, rings.output);
}

void EqEditorOverlay::repaintMoved()
{
    // The analyser moves with the audio; the rows and the title change only with the parameters.
    const auto title = getTitleText();

    // Compared with what was last painted, because followParameters has already brought eq up to
    // date by the time this runs.
    if (title != paintedTitle || eq != paintedShape)
    {
        paintedTitle = title;
        paintedShape = eq;
        repaint (getPanelBounds());
    }
    else
    {
        repaint (getPlotBounds());
    }
}

void EqEditorOverlay::followParameters()
{
    auto latest = EqShape::read ([this] (Param param) { return params.get ({ currentSlot, param }); });
    const auto sampleRate = analysis.getSampleRateOrDefault();

    // The curve depends on the shape and the sample rate alike, and is computed again only when
    // one of them differs, since this runs at every refresh.
    if (latest != eq || ! juce::exactlyEqual (sampleRate, responseRate))
    {
        eq = std::move (latest);
        response = eq.responseDb (ResponseGrid::logarithmic (numCurveSegments, sampleRate));
        responseRate = sampleRate;
    }

    // Outside the test above on purpose of correctness: another slot may hold an equal shape, and
    // whether a row is collapsed is kept in the layout, not in eq.
    mainControls.rebindMainKnobs (currentSlot, eq.easy);
    rebindBandControls();
    noBandsHint.setVisible (eq.numBands() == 0);
}

void EqEditorOverlay::rebindBandControls()
{
    bool needsLayout = false;

    for (int band = 0; band < eq.numBands(); ++band)
    {
        const auto& shape = eq.bands[(size_t) band];
        // Unlike ||, |= still calls bind once needsLayout is true, so no row is skipped.
        needsLayout |=
            rows[band]->bind (EqBandRow::Binding { currentSlot, shape.type, eq.easy, isBandCollapsed (band) });
        // Selection is not part of the binding, so choosing another band asks for no new layout.
        rows[band]->showBand (shape, band == selectedBand);
    }

    for (int band = eq.numBands(); band < numEqBands; ++band)
        needsLayout |= rows[band]->bind ({});

    if (needsLayout)
        layOutContent();
}

void EqEditorOverlay::showEdit()
{
    followParameters();
    repaint (getPanelBounds());
}

bool EqEditorOverlay::isBandCollapsed (int band) const
{
    return isSlot (currentSlot) && ! eq.easy
           && (bool) layout.getLayout()[LayoutKeys::eqBandCollapsed (currentSlot, band)];
}

juce::Rectangle<int> EqEditorOverlay::getSpectrumSourceBounds() const
{
    // The selector is 138 px wide and ends 10 px to the left of the close button.
    return { getCloseButtonBounds().getX() - 148, getPanelBounds().getY() + 12, 138, 20 };
}

juce::Rectangle<int> EqEditorOverlay::getPlotBounds() const
{
    // An Easy EQ keeps 160 px free under the ruler for its rows. In a panel 580 px high its plot
    // gets 580 - 50 - 44 - 261 = 225 px, and that of an Advanced EQ 580 - 50 - 44 - 111 = 375.
    const int belowRuler = mainStripHeight + bottomMargin + (eq.easy ? 160 : 10);

    return getPanelBounds()
        .reduced (sideMargin, 0)
        .withTrimmedTop (headerHeight)
        .withTrimmedBottom (rulerHeight + belowRuler)
        .withTrimmedRight (eq.easy ? 0 : bandColumnGap + bandColumnWidth);
}

juce::Rectangle<int> EqEditorOverlay::getRulerBounds() const
{
    const auto plot = getPlotBounds();
    return plot.withY (plot.getBottom()).withHeight (rulerHeight);
}

juce::Rectangle<int> EqEditorOverlay::getMainStripBounds() const
{
    return getPanelBounds().reduced (sideMargin, 0).withTrimmedBottom (bottomMargin).removeFromBottom (mainStripHeight);
}

void EqEditorOverlay::layOutContent()
{
    if (eq.easy)
        layOutEasyBands();
    else
        layOutBandColumn();

    mainControls.setBounds (getMainStripBounds());
}

void EqEditorOverlay::layOutBandColumn()
{
    const auto plot = getPlotBounds();
    int rowsHeight = 0;

    for (const auto* row : rows)
        rowsHeight += row->getIdealHeight();

    viewport.setBounds (plot.withX (plot.getRight() + bandColumnGap).withWidth (bandColumnWidth));
    // Rows that overflow the plot's height give up the width of the scroll bar, which would
    // otherwise cover their right side. With a plot of 375 px, rows of 400 px make the content 400
    // high and narrower, and rows of 200 px leave it 375 high at full width.
    content.setSize (bandColumnWidth - (rowsHeight > plot.getHeight() ? viewport.getScrollBarThickness() : 0),
                     std::max (rowsHeight, plot.getHeight()));

    auto area = content.getLocalBounds();
    noBandsHint.setBounds (area.withTrimmedTop (24).withHeight (60));

    for (auto* row : rows)
        row->setBounds (area.removeFromTop (row->getIdealHeight()));
}

void EqEditorOverlay::layOutEasyBands()
{
    const auto ruler = getRulerBounds();

    viewport.setBounds (ruler.withY (ruler.getBottom() + 12).withHeight (EqBandRow::plainHeight));
    content.setSize (viewport.getWidth(), viewport.getHeight());

    auto area = content.getLocalBounds();

    // With no bands the loop never divides. The width comes from content, not from the shrinking
    // area, so the shares are equal: 1028 px for three bands give 342 each, with 2 px left over.
    for (int band = 0; band < eq.numBands(); ++band)
        rows[band]->setBounds (area.removeFromLeft (content.getWidth() / eq.numBands()));
}

// A row's knob is shifted by the row's position into the coordinates of content, which the view
// area uses too. An overlap is enough, so a knob that is partly in view still counts. The main
// knobs do not scroll and go in untested.
std::vector<ModDropTarget> EqEditorOverlay::getModDropTargets() const
{
    auto targets = mainControls.getModDropTargets();

    // A knob that is scrolled out of sight still has a place, under the header or the main strip.
    for (auto* row : rows)
        for (const auto& target : row->getModDropTargets())
            if (viewport.getViewArea().intersects (target.knob->getBounds() + row->getPosition()))
                targets.push_back (target);

    return targets;
}

} // namespace Thudmesh
