/*
 * Draws a pill with a "-" and a "+" at its ends and turns clicks on them into steps. It holds no
 * value of its own: the owner's callback changes the value, and the label is asked for again at
 * each paint.
 */
#include "ui/shell/panels/analysers/Stepper.h"

namespace Thudmesh
{

namespace
{
constexpr int zoneWidth = 22;
} // namespace

void paintAnalyserPill (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour fill)
{
    const auto corner = (float) area.getHeight() * 0.5f;

    fillRounded (g, area.toFloat(), corner, fill);
    outlineRounded (g, frameOf (area), corner, white (0.1f));
}

Stepper::Stepper (std::function<juce::String()> labelSource, std::function<void (int)> stepAction)
    : getLabel (std::move (labelSource)), onStep (std::move (stepAction))
{}

// The callback runs before the repaint is requested, so the next paint reads the label of the new
// value.
void Stepper::step (int direction)
{
    onStep (direction);
    repaint();
}

juce::Rectangle<int> Stepper::minusZone() const
{
    return getLocalBounds().removeFromLeft (zoneWidth);
}

juce::Rectangle<int> Stepper::plusZone() const
{
    return getLocalBounds().removeFromRight (zoneWidth);
}

void Stepper::paint (juce::Graphics& g)
{
    paintAnalyserPill (g, getLocalBounds());
    drawText (g, "-", minusZone(), white (0.85f), boldFont (13.0f));
    drawText (g, "+", plusZone(), white (0.85f), boldFont (13.0f));
    drawText (g, getLabel(), getLocalBounds().reduced (zoneWidth, 0), ThemeColours::accentViolet, boldFont (9.5f));
}

// A click on the label between the zones does nothing.
void Stepper::mouseDown (const juce::MouseEvent& e)
{
    if (minusZone().contains (e.getPosition()))
        step (-1);
    else if (plusZone().contains (e.getPosition()))
        step (1);
}

} // namespace Thudmesh
