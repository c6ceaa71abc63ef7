#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** The palette that every part of the window draws with. */
namespace ThemeColours
{
inline const juce::Colour background { 0xff141313 };

// One dark tint and one bright accent for each colour category of the cards.
inline const juce::Colour tintNeutral { 0xff232220 }, accentNeutral { 0xff4a4945 };
inline const juce::Colour tintAmber { 0xff2b2414 }, accentAmber { 0xffd9a83f };
inline const juce::Colour tintOrange { 0xff2e1c14 }, accentOrange { 0xffe8703c };
inline const juce::Colour tintViolet { 0xff241c2e }, accentViolet { 0xff9d7fe8 };
inline const juce::Colour tintCyan { 0xff102528 }, accentCyan { 0xff4fc3d4 };
inline const juce::Colour tintGrey { 0xff222220 }, accentGrey { 0xff9a978d };
inline const juce::Colour tintMagenta { 0xff2a1626 }, accentMagenta { 0xffd94fb0 };
inline const juce::Colour tintBlue { 0xff10202e }, accentBlue { 0xff4a86d4 };
inline const juce::Colour tintYellow { 0xff2b2814 }, accentYellow { 0xffe8d33f };

inline const juce::Colour eqBand1 { 0xff9d7fe8 };
inline const juce::Colour eqBand2 { 0xff7fc8e8 };
inline const juce::Colour eqBand3 { 0xffe8c07f };
inline const juce::Colour eqBand4 { 0xff7fe8a0 };
inline const juce::Colour eqBand5 { 0xffe87f9d };
inline const juce::Colour eqBand6 { 0xffe89a4f };

// The three outputs of a band split.
inline const juce::Colour bandLow { 0xff4a9de8 };
inline const juce::Colour bandMid { 0xffe8c93f };
inline const juce::Colour bandHigh { 0xffe85f4f };

inline const juce::Colour textPrimary { 0xffe8e6df };
inline const juce::Colour textDim { 0xff8a8880 };

inline const juce::Colour accentGreen { 0xff3fbf8a };
inline const juce::Colour alertRed { 0xffff2d2d };
inline const juce::Colour blue { 0xff5a9de0 };
inline const juce::Colour errorRed { 0xffff5555 };
inline const juce::Colour modPink { 0xffff4fc3 };

inline const juce::Colour sidePanel { 0xff0f0f11 };
} // namespace ThemeColours

inline juce::Colour white (float alpha = 1.0f) noexcept
{
    return juce::Colour (0xffffffff).withAlpha (alpha);
}

inline juce::Colour black (float alpha = 1.0f) noexcept
{
    return juce::Colour (0xff000000).withAlpha (alpha);
}

/** The default typeface at a height in pixels. */
juce::Font plainFont (float height);
juce::Font boldFont (float height);

/** One line of text, cut short with an ellipsis when it is too long. Leaves the colour and font set. */
void drawText (juce::Graphics&, const juce::String& text, juce::Rectangle<int> area, juce::Colour, const juce::Font&,
               juce::Justification = juce::Justification::centred);
void drawText (juce::Graphics&, const juce::String& text, juce::Rectangle<float> area, juce::Colour, const juce::Font&,
               juce::Justification = juce::Justification::centred);

/** Text squeezed or wrapped to fit. A minimum scale of 0 stands for the framework's default. */
void drawFittedText (juce::Graphics&, const juce::String& text, juce::Rectangle<int> area, juce::Colour,
                     const juce::Font&, juce::Justification = juce::Justification::centred, int maxLines = 1,
                     float minHorizontalScale = 0.0f);

void fillRounded (juce::Graphics&, juce::Rectangle<float> area, float corner, juce::Colour);
void outlineRounded (juce::Graphics&, juce::Rectangle<float> area, float corner, juce::Colour, float thickness = 1.0f);
void fillDisc (juce::Graphics&, juce::Point<float> centre, float diameter, juce::Colour);

/** The area moved in by half a pixel, so that a 1 px outline lands on whole pixels. */
inline juce::Rectangle<float> frameOf (juce::Rectangle<int> area) noexcept
{
    return area.toFloat().reduced (0.5f);
}

/** A two-state switch that shows the text of its current state. */
void drawPillSwitch (juce::Graphics&, juce::Rectangle<int> area, bool on, const juce::String& offText,
                     const juce::String& onText, juce::Colour accent);

} // namespace Thudmesh
