/*
 * Places a SpectrumView and its dB stepper inside an overlay and paints them under a title. This
 * view has a scale and a freeze of its own, while the listening band is set in the Analysis that
 * it is given.
 */
#include "ui/shell/panels/analysers/SpectrumEditorOverlay.h"

namespace Thudmesh
{

SpectrumEditorOverlay::SpectrumEditorOverlay (Analysis& analysis)
    : OverlayPanel ({ .maxWidth = 900,
                      .maxHeight = 500,
                      .accent = ThemeColours::accentOrange,
                      .refreshHz = SpectrumView::refreshHz }),
      spectrum (analysis), dbStepper ([this] { return spectrum.getDbOffsetText(); },
                                      [this] (int direction) { spectrum.stepDbOffset (direction); })
{
    addAndMakeVisible (dbStepper);
}

void SpectrumEditorOverlay::layOutContent()
{
    const auto panel = getPanelBounds();

    dbStepper.setBounds (panel.getX() + 18, panel.getY() + 10, 110, 22);
    // The 58 pixels on top clear the stepper, which ends at 32, the title, which ends at 36, and
    // the 11 pixels that the spectrum paints above its plot.
    spectrum.setPlot (panel.reduced (18, 0).withTrimmedTop (58).withTrimmedBottom (22), getPanelColour());
}

void SpectrumEditorOverlay::paintContent (juce::Graphics& g)
{
    const auto title = getPanelBounds().withTrimmedLeft (140).translated (0, 8).withHeight (28);

    drawText (g, "SPECTRUM", title, ThemeColours::textPrimary, boldFont (15.0f), juce::Justification::centredLeft);
    spectrum.paintSpectrum (g);
}

void SpectrumEditorOverlay::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    spectrum.wheelListenQ (e, wheel);
}

} // namespace Thudmesh
