/*
 * Paints two faces from values that the snapshot reads and watches. The first shows an envelope
 * for a while after it was changed and otherwise two cycles of the generator's wave. The second
 * computes the response of a peaking filter and marks its height and width. The envelope's timing
 * lives in the face cache, since it has to survive from one paint to the next.
 */
#include "engine/dsp/Biquad.h"
#include "engine/dsp/SineTable.h"
#include "ui/canvas/cards/faces/FaceCache.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/ResponsePlot.h"
#include "ui/common/ValueText.h"

// The Sub Generator and the Fundamental Booster.

namespace Thudmesh
{

namespace
{
void drawEnvelope (juce::Graphics& g, const EnvelopePreview::Adsr& envelope)
{
    constexpr float sustainShare = 0.25f; // of the width; the three times share the rest
    constexpr float dashLength = 3.0f;

    const auto [attack, decay, sustain, release] = envelope;
    const auto plot = faceArea.withTrimmedTop (4).withTrimmedBottom (2).toFloat();
    // Scales the three times to fill the 75 % that the sustain leaves. With 10, 90 and 100 ms each
    // ms takes 0.00375 of the width, so the stages take 3.75, 33.75 and 37.5 %. The minimum of 1
    // ms avoids a division by zero when all times are 0.
    const float sharePerMs = (1.0f - sustainShare) / std::max (attack + decay + release, 1.0f);
    const float sustainY = plot.getBottom() - plot.getHeight() * fromPercent (sustain);

    juce::Path outline;
    outline.startNewSubPath (plot.getBottomLeft());

    // Each stage starts where the last one ended, so the calls below must follow the order of the
    // envelope.
    const auto addStage = [&] (float share, float endY)
    { outline.lineTo (outline.getCurrentPosition().x + share * plot.getWidth(), endY); };

    addStage (attack * sharePerMs, plot.getY());
    addStage (decay * sharePerMs, sustainY);
    addStage (sustainShare, sustainY);
    addStage (release * sharePerMs, plot.getBottom());

    g.setColour (ThemeColours::accentGrey.withAlpha (0.14f));
    g.fillPath (areaBetween (outline, plot.getBottom()));
    strokeCurve (g, outline, ThemeColours::accentGrey);

    g.setColour (white (0.14f));

    for (float x = plot.getX(); x < plot.getRight(); x += 2.0f * dashLength)
        g.fillRect (x, sustainY, dashLength, 1.0f);

    drawText (g, "ADSR", faceArea.reduced (3, 2), ThemeColours::textDim, boldFont (9.0f),
              juce::Justification::topRight);
}

void drawSubWave (juce::Graphics& g, float bend)
{
    constexpr float numCycles = 2.0f, height = 0.84f;
    // A wave within -1 to 1 leaves 8 % of the face free above and below.
    const auto yAt = [bend] (float position) { return faceY (height * subGeneratorWave (numCycles * position, bend)); };

    drawCentreLine (g);
    strokeCurve (g, traceAcrossFace (faceArea.getWidth(), yAt), ThemeColours::accentGrey);
}

// Used both for the frequencies of the curve and for the length of the width line; the two only
// fit each other while they share this value.
constexpr float boosterPlotOctaves = 6.0f;

/** The bell has the same shape on any note, so it is drawn around a fixed one, in the middle of the face. */
Decibels boosterResponseDb (float boostDb, float widthOctaves)
{
    constexpr float centreHz = 1000.0f;

    std::vector<float> frequencies;

    // One point per pixel and one for the right edge. The frequencies run from 125 Hz over 1000 Hz
    // in the middle to 8000 Hz, three octaves to either side.
    for (int x = 0; x <= faceArea.getWidth(); ++x)
        frequencies.push_back (centreHz
                               * std::exp2 (boosterPlotOctaves * ((float) x / (float) faceArea.getWidth() - 0.5f)));

    // The coefficients and the response use the same fixed rate, so the picture does not depend on
    // the rate of the engine.
    const auto bell =
        computePeakingCoefficients (centreHz, boostDb, bandwidthOctavesToQ (widthOctaves), defaultSampleRate);
    return biquadMagnitudeDb ({ frequencies, defaultSampleRate }, bell);
}
} // namespace

void paintSubGeneratorFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const EnvelopePreview::Adsr envelope { face.getSlotParamValue (Param::utilSubGenAttack),
                                           face.getSlotParamValue (Param::utilSubGenDecay),
                                           face.getSlotParamValue (Param::utilSubGenSustain),
                                           face.getSlotParamValue (Param::utilSubGenRelease) };

    auto& preview = face.cache.envelopePreview;
    // Has to come before isShown below, so that a change made just now already brings up the
    // envelope in this paint.
    preview.note (envelope, juce::Time::getMillisecondCounter());

    // The check reads the clock anew each time it runs, so the face counts as changed once the
    // time is up, even if no parameter moves. The shape amount is read only for the wave, so it
    // does not disturb the envelope picture.
    if (face.watch ([&preview] { return preview.isShown (juce::Time::getMillisecondCounter()); }))
        drawEnvelope (g, envelope);
    else
        drawSubWave (g, face.read (face.display.shapeAmount));
}

void paintFundamentalBoosterFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const float boostDb = face.getSlotParamValue (Param::utilFundBoost);
    const float widthOctaves = face.getSlotParamValue (Param::utilFundWidth);
    const auto colour = ThemeColours::accentViolet;

    const ResponsePlot plot { faceArea };
    const auto curve = plot.curveThrough (boosterResponseDb (boostDb, widthOctaves));

    drawCentreLine (g);
    g.setColour (colour.withAlpha (0.13f));
    g.fillPath (areaBetween (curve, faceY (0.0f)));
    strokeCurve (g, curve, colour, 1.6f);
    fillDisc (g, { faceX (0.5f), plot.yOf (boostDb) }, 7.0f, colour);

    // A bell's width is measured at half its height.
    if (std::abs (boostDb) > 0.5f)
    {
        // A width of 1.5 octaves gives a reach of 0.5 * 1.5 / 6 = 0.125, so the line runs from
        // position 0.375 to 0.625, at half the boost.
        const float reach = 0.5f * widthOctaves / boosterPlotOctaves, y = plot.yOf (0.5f * boostDb);
        g.setColour (colour.withAlpha (0.45f));
        g.drawLine (faceX (0.5f - reach), y, faceX (0.5f + reach), y);
    }

    drawText (g, formatFixed (boostDb, 1) + " dB   " + formatFixed (widthOctaves, 2) + " oct",
              faceArea.withTrimmedLeft (4).withHeight (11), ThemeColours::textDim, boldFont (8.5f),
              juce::Justification::centredLeft);
}

} // namespace Thudmesh
