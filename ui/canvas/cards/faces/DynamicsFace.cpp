/*
 * Paints the meter that suits the chosen dynamics type. paintDynamicsFace picks between a split
 * compressor view, a column per band and a single captioned bar. The meters are read through the
 * snapshot inside the chosen branch, so movement in the meters of the other types does not count
 * as a change.
 */
#include "engine/dsp/Math.h"
#include "ui/canvas/cards/CardColours.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/ValueText.h"

namespace Thudmesh
{

namespace
{
/** The share of a meter that a gain change fills. */
float meterShare (float decibels)
{
    // A change of 12 dB fills half a meter; a negative one leaves it empty, and 24 dB or more
    // fills it.
    constexpr float fullMeterDb = 24.0f;
    return limit (decibels / fullMeterDb, 0.0f, 1.0f);
}

juce::String wholePercent (float share)
{
    // A smoothed gain stalls just short of 1, where a wide open gate would read 99 % for ever.
    constexpr float slack = 0.1f;
    // The cast cuts off the fraction, so the slack decides the last step: 0.9995 gives 100.05 and
    // reads 100 %, while 0.995 gives 99.6 and reads 99 %.
    return juce::String ((int) (100.0f * limit (share, 0.0f, 1.0f) + slack)) + "%";
}

void drawCaptionedBar (juce::Graphics& g, const juce::String& caption, float share)
{
    constexpr float corner = 3.0f;
    const auto track = faceArea.withTrimmedTop (16).withHeight (6).toFloat();

    drawText (g, caption, faceArea.withHeight (14), ThemeColours::textDim, plainFont (9.0f),
              juce::Justification::centredLeft);
    fillRounded (g, track, corner, black (0.35f));
    // Limited here because callers may pass a share outside 0 to 1, such as the transient's onset.
    fillRounded (g, track.withWidth (std::floor (track.getWidth() * limit (share, 0.0f, 1.0f))), corner,
                 ThemeColours::accentCyan);
}

void paintCompressorMeters (juce::Graphics& g, const FaceSnapshot& face)
{
    constexpr float lowestThresholdDb = -60.0f;

    const float thresholdDb = limit (face.getSlotParamValue (Param::dynThreshold), lowestThresholdDb, 0.0f);
    // The gain change is negative while the compressor turns down, so -6 dB becomes a reduction of
    // 6 dB.
    const float reductionDb = -face.read (face.display.gainChangeDb);
    // Maps -60 dB to the left edge and 0 dB to the right: -15 dB lands at 1 - 0.25 = 0.75 of the
    // width. The limit on the threshold keeps the split on the face.
    const float splitX = faceX (1.0f - thresholdDb / lowestThresholdDb);
    const auto passZone = faceArea.toFloat().withRight (splitX);
    const auto compressionZone = faceArea.toFloat().withLeft (splitX);

    g.setColour (white (0.04f));
    g.fillRect (passZone);
    g.setColour (ThemeColours::accentCyan.withAlpha (0.16f));
    g.fillRect (compressionZone);
    g.setColour (ThemeColours::accentCyan.withAlpha (0.55f));
    // Grows from the threshold to the right, as a share of the compression zone only: 6 dB fills a
    // quarter of it.
    g.fillRect (compressionZone.withWidth (compressionZone.getWidth() * meterShare (reductionDb)));
    drawFaceMarker (g, (int) splitX, white (0.25f));

    const auto font = boldFont (8.5f);
    drawFittedText (g, "PASS", passZone.toNearestIntEdges(), ThemeColours::textPrimary.withAlpha (0.7f), font);
    drawFittedText (g, "GR " + formatFixed (reductionDb, 1) + " dB", compressionZone.toNearestIntEdges(),
                    ThemeColours::textPrimary, font);
    drawMarkerLabel (g, formatFixed (thresholdDb, 1), (int) splitX, faceArea.getBottom(), ThemeColours::textDim);
}

void paintOttBandMeters (juce::Graphics& g, const FaceSnapshot& face)
{
    auto remaining = faceArea;

    for (size_t band = 0; band < bandNames.size(); ++band)
    {
        const bool isLast = band + 1 == bandNames.size();
        // The last column takes what is left, so no strip stays unpainted when the width does not
        // divide evenly: 170 px would give 56, 56 and 58.
        const auto column = isLast ? remaining : remaining.removeFromLeft (faceArea.getWidth() / numSplitBands);
        const auto colour = bandColourOf ((int) band + 1);
        // Magnitudes are added so that opposite changes do not cancel: -6 dB down and 6 dB up
        // count as 12 dB, half a column.
        const float changeDb =
            std::abs (face.read (face.display.downGainDb[band])) + std::abs (face.read (face.display.upGainDb[band]));

        g.setColour (colour.withAlpha (0.16f));
        g.fillRect (column);
        g.setColour (colour.withAlpha (0.55f));
        g.fillRect (column.withTop (column.getBottom() - (int) ((float) column.getHeight() * meterShare (changeDb))));
        drawFittedText (g, bandNames[band], column, white(), boldFont (8.5f), juce::Justification::centredTop);
    }
}
} // namespace

void paintDynamicsFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto& meters = face.display;

    switch (face.getChoice<DynamicsType> (Param::dynKind))
    {
        case DynamicsType::easyCompressor: return paintCompressorMeters (g, face);

        case DynamicsType::advancedCompressor:
            return face.isOn (Param::dynAdvMode) ? paintOttBandMeters (g, face) : paintCompressorMeters (g, face);

        case DynamicsType::transientShaper:
        {
            // How far the fast envelope runs ahead of the slow one: a lead of 0.1 reads 60 %. When
            // the fast one falls behind, the result is negative and shows as 0 %.
            const float onset = 6.0f * (face.read (meters.fastEnvelope) - face.read (meters.slowEnvelope));
            return drawCaptionedBar (g, "Transient " + wholePercent (onset), onset);
        }

        case DynamicsType::limiter:
        {
            // A share of linear gain, not decibels: a gain of 0.8 reads 20.0 %.
            const float reduction = 1.0f - face.read (meters.limiterGain);
            return drawCaptionedBar (g, "GR " + formatFixed (100.0f * reduction, 1) + "%", reduction);
        }

        case DynamicsType::gate:
        {
            const float gain = face.read (meters.gateGain);
            return drawCaptionedBar (g, "Open " + wholePercent (gain), gain);
        }

        case DynamicsType::clipper:
        {
            const float ceilingDb = face.getSlotParamValue (Param::dynCeiling);
            // The bar grows as the ceiling is lowered: -6 dB fills a quarter, and 0 dB leaves it
            // empty.
            return drawCaptionedBar (g, "Ceiling " + formatFixed (ceilingDb, 1) + " dB", meterShare (-ceilingDb));
        }
    }
}

} // namespace Thudmesh
