/*
 * Wraps the framework's drawing calls so that colour, font and shape are given together. Each
 * helper sets its state on the graphics and leaves it there, so whoever draws directly afterwards
 * inherits it. The pill switch is composed of these helpers in layers, with the fill at the
 * bottom, then the outline, then the text.
 */
#include "ui/common/Theme.h"

namespace Thudmesh
{

juce::Font plainFont (float height)
{
    return juce::FontOptions (height);
}

juce::Font boldFont (float height)
{
    return juce::FontOptions (height, juce::Font::bold);
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Colour colour,
               const juce::Font& font, juce::Justification justification)
{
    // The conversion to float selects the other overload; passing the area on as it is would make
    // this function call itself without end.
    drawText (g, text, area.toFloat(), colour, font, justification);
}

void drawText (juce::Graphics& g, const juce::String& text, juce::Rectangle<float> area, juce::Colour colour,
               const juce::Font& font, juce::Justification justification)
{
    g.setColour (colour);
    g.setFont (font);
    g.drawText (text, area, justification, true);
}

void drawFittedText (juce::Graphics& g, const juce::String& text, juce::Rectangle<int> area, juce::Colour colour,
                     const juce::Font& font, juce::Justification justification, int maxLines, float minHorizontalScale)
{
    g.setColour (colour);
    g.setFont (font);
    g.drawFittedText (text, area, justification, maxLines, minHorizontalScale);
}

void fillRounded (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour colour)
{
    g.setColour (colour);
    g.fillRoundedRectangle (area, corner);
}

void outlineRounded (juce::Graphics& g, juce::Rectangle<float> area, float corner, juce::Colour colour, float thickness)
{
    g.setColour (colour);
    g.drawRoundedRectangle (area, corner, thickness);
}

void fillDisc (juce::Graphics& g, juce::Point<float> centre, float diameter, juce::Colour colour)
{
    g.setColour (colour);
    // The square is made at the origin and then moved, so the point given is the disc's middle and
    // not its corner.
    g.fillEllipse (juce::Rectangle (diameter, diameter).withCentre (centre));
}

void drawPillSwitch (juce::Graphics& g, juce::Rectangle<int> area, bool on, const juce::String& offText,
                     const juce::String& onText, juce::Colour accent)
{
    constexpr auto corner = 4.0f;

    // The fill covers the whole area, while the outline runs half a pixel inside it, so that a 1
    // px line falls on the outermost pixels.
    fillRounded (g, area.toFloat(), corner, on ? accent.withAlpha (0.28f) : white (0.05f));
    outlineRounded (g, frameOf (area), corner, on ? accent : white (0.12f), on ? 1.4f : 1.0f);
    // The text loses a pixel on either side to stay off the outline, and is squeezed onto one line
    // when it is too long.
    drawFittedText (g, on ? onText : offText, area.reduced (1, 0), on ? white() : ThemeColours::textDim,
                    boldFont (9.5f));
}

} // namespace Thudmesh
