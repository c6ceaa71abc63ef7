/*
 * Turns positions and levels into pixels and draws the parts that the faces share. The lines and
 * curves go through faceX and faceY, so they agree on where the edges and the centre are.
 */
#include "ui/canvas/cards/faces/FaceDrawing.h"

namespace Thudmesh
{

void drawCentreLine (juce::Graphics& g, float alpha)
{
    g.setColour (white (alpha));
    g.drawLine (faceX (0.0f), faceY (0.0f), faceX (1.0f), faceY (0.0f));
}

void drawFaceMarker (juce::Graphics& g, int x, juce::Colour colour)
{
    g.setColour (colour);
    // Level 1 comes first, as y grows downwards and the call takes the top before the bottom.
    g.drawVerticalLine (x, faceY (1.0f), faceY (-1.0f));
}

void drawMarkerLabel (juce::Graphics& g, const juce::String& text, int markerX, int bottom, juce::Colour colour)
{
    constexpr int width = 40, height = 11;
    drawText (g, text, juce::Rectangle (markerX - width / 2, bottom - height, width, height), colour, plainFont (7.5f));
}

void drawFaceHint (juce::Graphics& g, const juce::String& text, float fontHeight)
{
    drawFittedText (g, text, faceArea.withTop (faceArea.getBottom() - 14), ThemeColours::textDim,
                    plainFont (fontHeight));
}

float faceX (float position)
{
    // Not limited, unlike faceY: a position outside 0 to 1 gives an x beside the face.
    return (float) faceArea.getX() + (float) faceArea.getWidth() * position;
}

float faceY (float level)
{
    // NaN needs its own case, as std::clamp would hand it through into the path.
    const float limited = std::isnan (level) ? 0.0f : std::clamp (level, -1.0f, 1.0f);
    return (float) faceArea.getCentreY() - 0.5f * (float) faceArea.getHeight() * limited;
}

juce::Path traceAcrossFace (int numSegments, const std::function<float (float)>& yAt)
{
    juce::Path path;
    path.startNewSubPath (faceX (0.0f), yAt (0.0f));

    for (int i = 1; i <= numSegments; ++i)
    {
        // Reaches exactly 1 at the last point, so the line ends on the right edge.
        const float position = (float) i / (float) numSegments;
        path.lineTo (faceX (position), yAt (position));
    }

    return path;
}

void strokeCurve (juce::Graphics& g, const juce::Path& path, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.strokePath (path, juce::PathStrokeType (thickness));
}

} // namespace Thudmesh
