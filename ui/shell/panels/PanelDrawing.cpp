/*
 * Draws the backgrounds and fold arrows that panels share, in the coordinates of the component
 * being painted.
 */
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

void paintSidePanel (juce::Graphics& g, juce::Rectangle<int> edge)
{
    g.fillAll (ThemeColours::sidePanel);
    g.setColour (white (0.08f));
    g.fillRect (edge);
}

void paintPane (juce::Graphics& g, juce::Rectangle<int> area)
{
    fillRounded (g, area.toFloat(), 5.0f, black (0.3f));
}

void paintChevron (juce::Graphics& g, juce::Point<int> centre, bool collapsed)
{
    juce::Path chevron;
    chevron.startNewSubPath (-4.0f, -2.0f);
    chevron.lineTo (0.0f, 3.0f);
    chevron.lineTo (4.0f, -2.0f);

    // The arrow is drawn pointing down around the origin, so the turn keeps it centred. A quarter
    // turn back moves its tip from (0, 3) to (3, 0), pointing right.
    const auto turn = juce::AffineTransform::rotation (collapsed ? -juce::MathConstants<float>::halfPi : 0.0f);

    g.setColour (ThemeColours::textDim);
    g.strokePath (chevron, juce::PathStrokeType (1.4f), turn.translated (centre));
}

} // namespace Thudmesh
