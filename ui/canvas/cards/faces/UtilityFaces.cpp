/*
 * Paints the faces of the band splitter, the group and the two reverbs. Apart from the group's
 * button, which reads nothing from the snapshot, they show plain parameter values without
 * modulation: crossover points on the frequency axis, the name of a mode, or a symbolic reverb
 * tail. The splitter's zones use the same band colours as the faders of a Mixer fed by it.
 */
#include "engine/dsp/Math.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/ResponsePlot.h"
#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
// The mode is clamped to the valid choices before its name is looked up.
template <typename Mode>
juce::String modeText (const FaceSnapshot& face, Param param)
{
    return nameOf (face.getChoice<Mode> (param)) + juce::String (" (Ctrl+scroll)");
}

// From 1000 Hz up in thousands with one decimal, so 2500 reads "2.5k". Below that the fraction is
// cut off: 850.7 reads "850".
juce::String crossoverText (float hz)
{
    return hz >= 1000.0f ? formatFixed (hz / 1000.0f, 1) + "k" : juce::String ((int) hz);
}
} // namespace

void paintBandSplitFace (juce::Graphics& g, const FaceSnapshot& face)
{
    // The middle band never closes up.
    const float lowMidHz = limit (face.getSlotParamValue (Param::utilMbLowMidFreq), lowestAudibleHz, 19000.0f);
    // Kept at least a tenth above the lower crossover: with that at 1000 Hz, a setting of 500 is
    // drawn at 1100. Capping the lower one at 19000 leaves room for this under the upper limit.
    const float midHighHz =
        limit (std::max (face.getSlotParamValue (Param::utilMbMidHighFreq), 1.1f * lowMidHz), 40.0f, highestAudibleHz);

    const ResponsePlot plot { faceArea };
    // Each band lies between its own edge and the next, so there must be one more edge than there
    // are band names.
    const std::array edges { faceX (0.0f), plot.xOf (lowMidHz), plot.xOf (midHighHz), faceX (1.0f) };

    for (size_t band = 0; band < bandNames.size(); ++band)
    {
        const auto zone = faceArea.toFloat().withLeft (edges[band]).withRight (edges[band + 1]);

        // Band colours are numbered from 1, as are the splitter's output ports for its bands.
        g.setColour (bandColourOf ((int) band + 1).withAlpha (0.3f));
        g.fillRect (zone);
        drawText (g, bandNames[band], zone, white(), boldFont (9.5f));
    }

    // The markers come after the fills, so that no zone covers them.
    for (const float hz : { lowMidHz, midHighHz })
    {
        const int x = (int) plot.xOf (hz);
        drawFaceMarker (g, x, white (0.25f));
        drawMarkerLabel (g, crossoverText (hz), x, faceArea.getBottom() - 1,
                         ThemeColours::textPrimary.withAlpha (0.8f));
    }
}

void paintOpenGroupFace (juce::Graphics& g, const FaceSnapshot&)
{
    constexpr float corner = 6.0f;
    // Given as a code point, so the character does not depend on the encoding of the source file.
    constexpr juce::juce_wchar rightAngleQuote = 0x203a;
    const auto button = CardGeometry::groupOpenArea ({ CardGeometry::cardWidth, (int) CardHeight::low });

    fillRounded (g, button.toFloat(), corner, ThemeColours::accentGrey.withAlpha (0.28f));
    outlineRounded (g, frameOf (button), corner, ThemeColours::accentGrey.withAlpha (0.7f), 1.2f);
    drawText (g, "Open Group  " + juce::String::charToString (rightAngleQuote), button, white (0.92f),
              boldFont (13.0f));
}

void paintReverbFace (juce::Graphics& g, const FaceSnapshot& face)
{
    drawFittedText (g, modeText<ReverbMode> (face, Param::utilReverbMode), faceArea, ThemeColours::textDim,
                    plainFont (9.0f));
}

void paintAdvancedReverbFace (juce::Graphics& g, const FaceSnapshot& face)
{
    // A picture of a tail, not a measurement: a damped sine in what the mode's line leaves of the face.
    const auto plot = faceArea.withTrimmedBottom (14).toFloat();
    // A longer decay means less damping: 7.5 at 0 %, 4.5 at 50 % and 1.5 at 100 %.
    const float damping = 1.5f + 6.0f * (1.0f - fromPercent (face.getSlotParamValue (Param::utilAdvReverbDecay)));
    // Size sets how many swings fit the width, from 6 radians at 0 % to 16 at 100 %.
    const float radians = 6.0f + 10.0f * fromPercent (face.getSlotParamValue (Param::utilAdvReverbSize));

    // Starts on the centre line, since the sine is 0 there. The factor 0.46 stays under half the
    // height, so the swing cannot leave the plot. It measures from the plot's own centre, which
    // lies above the face's because of the trimmed strip.
    const auto yAt = [&] (float time)
    { return plot.getCentreY() - 0.46f * plot.getHeight() * std::sin (radians * time) * std::exp (-damping * time); };

    g.setColour (white (0.1f));
    g.drawLine (plot.getX(), plot.getCentreY(), plot.getRight(), plot.getCentreY());
    strokeCurve (g, traceAcrossFace (64, yAt), ThemeColours::accentGrey, 1.3f);
    drawFaceHint (g, modeText<AdvReverbMode> (face, Param::utilAdvReverbMode), 9.0f);
}

} // namespace Thudmesh
