/*
 * Lays out the three analysers with their header controls and drives them from one timer. The
 * scope and the tuner are child components that refresh themselves, but the spectrum is a plain
 * object: this panel paints it, passes it the mouse and repaints the area it reports. Methods of
 * the spectrum that change the picture are therefore followed by a repaint here. Button clicks and
 * the listening gesture share mouseDown(), and the wheel serves listening first and the steppers
 * second.
 */
#include "ui/shell/panels/analysers/ScopePanel.h"

#include "ui/common/MouseGestures.h"
#include "ui/shell/HeldView.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr int margin = 14, gap = 16;
constexpr int headerY = 8, headerHeight = 18;
constexpr int tunerWidth = 132, stepperWidth = 96;

void paintButton (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, bool lit,
                  std::optional<float> progress = {})
{
    const auto glow = ThemeColours::accentViolet.withAlpha (0.28f);

    paintAnalyserPill (g, area, lit ? glow : black (0.3f));

    if (progress)
    {
        const juce::Graphics::ScopedSaveState state (g);
        // Clipping the full pill keeps its left end round: at 0.5, an 80 pixel button is filled
        // over its left 40. The saved state ends with this block, so the text is drawn unclipped.
        g.reduceClipRegion (area.withWidth (area.proportionOfWidth (*progress)));
        fillRounded (g, area.toFloat(), (float) area.getHeight() * 0.5f, glow);
    }

    drawText (g, text, area, lit || progress ? white() : ThemeColours::textDim, boldFont (9.5f));
}
} // namespace

ScopePanel::ScopePanel (Analysis& analysis)
    : scope (analysis), spectrum (analysis), tuner (analysis),
      zoomStepper ([this] { return scope.getZoomText(); }, [this] (int direction) { scope.stepZoom (direction); }),
      dbStepper ([this] { return spectrum.getDbOffsetText(); },
                 [this] (int direction)
                 {
                     spectrum.stepDbOffset (direction);
                     // The scope repaints itself when stepped; the spectrum has no component of
                     // its own to do so.
                     repaintSpectrum();
                 })
{
    // JUCE paints nothing behind an opaque component, so paint() has to cover the whole area.
    setOpaque (true);

    for (auto* child : std::initializer_list<juce::Component*> { &scope, &tuner, &zoomStepper, &dbStepper })
        addAndMakeVisible (child);

    startTimerHz (SpectrumView::refreshHz);
}

void ScopePanel::timerCallback()
{
    // Behind an overlay nothing here can be seen, and the overlay repaints all of it when it closes. A peak that is
    // being measured still gathers.
    if (HeldView::isCovered (*this) && spectrum.getHold() != SpectrumView::Hold::measuring)
        return;

    scope.refresh();
    tuner.refresh();

    // Asked before update(), which may turn `measuring` into `peak`: the last tick then still
    // repaints the button in its final state.
    if (spectrum.getHold() == SpectrumView::Hold::measuring)
        repaint (peakButton);

    if (spectrum.update())
        repaint (spectrum.getMovingArea());
}

void ScopePanel::repaintSpectrum()
{
    repaint (spectrum.getPaintedArea());
}

void ScopePanel::resized()
{
    // A width of 900 leaves 354 for each pane: the scope spans 14 to 368, the plot 384 to 738 and
    // the tuner 754 to 886. A panel that is too narrow gives 0, not a negative width.
    const auto paneWidth = std::max ((getWidth() - 2 * margin - 2 * gap - tunerWidth) / 2, 0);
    const juce::Rectangle pane (margin, 32, paneWidth, std::max (getHeight() - 42, 0));
    const auto plot = pane.withX (pane.getRight() + gap);

    scope.setBounds (pane);
    spectrum.setPlot (plot, ThemeColours::sidePanel);
    tuner.setBounds (pane.withX (plot.getRight() + gap).withWidth (tunerWidth));

    const auto headerItem = [] (int right, int width)
    { return juce::Rectangle (right - width, headerY, width, headerHeight); };

    zoomStepper.setBounds (headerItem (pane.getRight(), stepperWidth));
    dbStepper.setBounds (headerItem (plot.getRight(), stepperWidth));
    // The header is filled from right to left, each item placed from the left edge of the one
    // before, so the order of these lines matters.
    freezeButton = headerItem (dbStepper.getX() - 6, 56);
    peakButton = headerItem (freezeButton.getX() - 6, 80);
}

void ScopePanel::paint (juce::Graphics& g)
{
    paintSidePanel (g, getLocalBounds().removeFromBottom (1));

    for (const auto& [title, x] :
         { std::pair { "SCOPE", scope.getX() }, { "SPECTRUM", spectrum.getPlot().getX() }, { "TUNER", tuner.getX() } })
        drawText (g, title, juce::Rectangle (x, headerY, 100, headerHeight), ThemeColours::accentViolet,
                  boldFont (11.0f), juce::Justification::centredLeft);

    paintFreezeButtons (g);
    spectrum.paintSpectrum (g, hoverX);
}

void ScopePanel::paintFreezeButtons (juce::Graphics& g) const
{
    using enum SpectrumView::Hold;
    const auto hold = spectrum.getHold();

    paintButton (g, freezeButton, "Freeze", hold == snapshot);
    // While measuring, the button shows its progress; it is lit once the peak is held.
    paintButton (g, peakButton, "Freeze Peak", hold == peak,
                 hold == measuring ? std::optional (spectrum.getMeasureProgress()) : std::nullopt);
}

void ScopePanel::setHover (std::optional<int> x)
{
    // Moves that leave the column unchanged, or stay outside the plot, cost no repaint.
    if (std::exchange (hoverX, x) != x)
        repaintSpectrum();
}

void ScopePanel::mouseMove (const juce::MouseEvent& e)
{
    setHover (spectrum.getPlot().contains (e.getPosition()) ? std::optional (e.x) : std::nullopt);
}

void ScopePanel::mouseDown (const juce::MouseEvent& e)
{
    if (freezeButton.contains (e.getPosition()))
        spectrum.toggleFreeze();
    else if (peakButton.contains (e.getPosition()))
        spectrum.togglePeakHold();
    else if (! spectrum.beginListen (e))
        return;

    // A click can change both a button and the curves, so all of the panel is repainted.
    repaint();
}

void ScopePanel::mouseDrag (const juce::MouseEvent& e)
{
    // Beyond the plot the hover line stays at the nearer edge, as the frequency being listened to
    // does.
    if (spectrum.dragListen (e))
        setHover (spectrum.getPlot().getConstrainedPoint (e.getPosition()).x);
}

void ScopePanel::mouseUp (const juce::MouseEvent&)
{
    if (spectrum.endListen())
        repaintSpectrum();
}

void ScopePanel::mouseDoubleClick (const juce::MouseEvent& e)
{
    // With Ctrl held, the clicks belong to the listening gesture.
    if (spectrum.getPlot().contains (e.getPosition()) && ! e.mods.isCtrlDown())
        juce::NullCheckedInvocation::invoke (onOpenSpectrum);
}

void ScopePanel::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (spectrum.wheelListenQ (e, wheel))
    {
        repaintSpectrum();
        return;
    }

    const auto direction = wheelDirectionOf (wheel);

    // The scope does not handle the wheel, so JUCE hands its events up to this panel, in the
    // panel's coordinates.
    if (spectrum.getPlot().contains (e.getPosition()))
        dbStepper.step (direction);
    else if (scope.getBounds().contains (e.getPosition()))
        zoomStepper.step (direction);
}

} // namespace Thudmesh
