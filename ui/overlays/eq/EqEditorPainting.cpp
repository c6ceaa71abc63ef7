/*
 * Paints the EQ editor's panel: the title band, the spectrum selector and the plot with its note
 * ruler. paintPlot works in layers, from the grid at the bottom to the band dots on top, and draws
 * what followParameters and the analysers have prepared; the mix is read from params as it paints.
 * getTitleText also serves repaintMoved, which uses a change in the text as one sign that the
 * whole panel must be painted again.
 */
#include "engine/dsp/Math.h"
#include "model/LiveParameters.h"
#include "plugin/PatchLayout.h"
#include "ui/common/Theme.h"
#include "ui/common/ValueText.h"
#include "ui/overlays/eq/EqEditorOverlay.h"
#include "ui/overlays/eq/EqPlotPainting.h"
#include "ui/overlays/eq/NoteRuler.h"

namespace Thudmesh
{

namespace
{
constexpr auto easyHelp =
    "Drag = freq/gain (hold Shift = fine)  |  Double/triple-click a knob below = reset/type a value  |  Esc = close";
constexpr auto advancedHelp = "Double-click = add band / remove a dot  |  Drag = freq/gain  |  Double/triple-click a "
                              "knob below = reset/type a value  |  Esc = close";
} // namespace

void EqEditorOverlay::paintContent (juce::Graphics& g)
{
    paintHeader (g);
    paintSpectrumSelector (g);
    paintPlot (g);
}

juce::String EqEditorOverlay::getTitleText() const
{
    auto text = layout.getModuleTitle (currentSlot) + (eq.easy ? ": Easy EQ" : ": Advanced EQ");

    // A drive of 0.04 dB would read as 0.0 with one decimal, so it is left out of the title. The
    // offset below has two decimals and a finer limit.
    if (std::abs (eq.gainOffset) >= 0.05f)
        text << "   -   Drive " << formatSigned (eq.gainOffset, 1) << " dB";

    if (const auto semitones = params.get ({ currentSlot, Param::eqFreqOffset }); std::abs (semitones) >= 0.01f)
        text << "   -   Offset " << formatSigned (semitones, 2) << " st";

    return text;
}

void EqEditorOverlay::paintHeader (juce::Graphics& g) const
{
    const auto band = getTitleBandBounds();

    fillRounded (g, band.toFloat(), 10.0f, white (0.025f));
    g.setColour (white (0.03f));
    // Fills the lower half a second time with square corners, which makes it a little lighter and
    // hides the rounding at the band's lower edge.
    g.fillRect (band.withTop (band.getCentreY()));
    g.setColour (getAccent().withAlpha (0.28f));
    g.fillRect (band.reduced (10, 0).removeFromBottom (1));
    fillRounded (g, (juce::Rectangle (10, 13, 3, 18) + band.getPosition()).toFloat(), 1.5f, getAccent());

    drawTitle (g, getTitleText());
    drawHelpLine (g, eq.easy ? easyHelp : advancedHelp, 10.5f);
}

void EqEditorOverlay::paintSpectrumSelector (juce::Graphics& g) const
{
    // In the order of SpectrumSource, because the loop casts the index to that type.
    constexpr std::array<const char*, numSpectrumSources> labels { "In", "Out", "Both" };

    auto area = getSpectrumSourceBounds().toFloat();
    // contentMouseDown divides the same bounds by the same count, so a segment is clicked where it
    // is drawn.
    const auto segmentWidth = area.getWidth() / (float) numSpectrumSources;

    fillRounded (g, area, area.getHeight() * 0.5f, black (0.3f));

    for (size_t i = 0; i < labels.size(); ++i)
    {
        const auto segment = area.removeFromLeft (segmentWidth);

        // Out lights up in the pink of the output spectrum, the other two in the accent colour.
        if (SpectrumSource (i) == spectrumSource)
        {
            fillRounded (g, segment.reduced (1.5f), 8.5f,
                         spectrumSource == SpectrumSource::output ? ThemeColours::modPink : getAccent());
            drawText (g, labels[i], segment, black (0.85f), boldFont (9.5f));
        }
        else
        {
            drawText (g, labels[i], segment, ThemeColours::textDim, plainFont (9.5f));
        }
    }
}

void EqEditorOverlay::paintPlot (juce::Graphics& g) const
{
    const auto plot = getPlot();

    if (! eq.easy)
    {
        const auto border = plot.area.toFloat().translated (4.0f, 0.0f);
        g.setColour (getAccent().withAlpha (0.6f));
        g.drawLine ({ border.getTopRight(), border.getBottomRight() }, 1.5f);
    }

    paintFrequencyGrid (g, plot);
    paintRegionLabels (g, plot);

    if (spectrumSource != SpectrumSource::output)
        paintSpectrum (g, plot, inputSpectrum.getSmoothedDb(), responseRate, ThemeColours::accentViolet);

    if (spectrumSource != SpectrumSource::input)
        paintSpectrum (g, plot, outputSpectrum.getSmoothedDb(), responseRate, ThemeColours::modPink);

    // The picture keeps its outlines between calls, which is why the member is mutable in this
    // const method.
    responsePicture.paint (g, plot, response, fromPercent (params.get ({ currentSlot, Param::wet })));
    paintNoteRuler (g, plot, getRulerBounds(), eq);

    // The dragged band goes first because a band just added by a double click is dragged without
    // being selected. hasBand keeps a selection of -1, or one past the last band, from indexing
    // eq.bands.
    if (const int band = dragBand >= 0 ? dragBand : selectedBand; hasBand (band))
        paintBandReadout (g, plot, band, eq.bands[(size_t) band]);

    // Later bands cover earlier ones where dots overlap.
    for (int band = 0; band < eq.numBands(); ++band)
        paintBandDot (g, plot, eq.bands[(size_t) band], band == selectedBand, band == dragBand);
}

} // namespace Thudmesh
