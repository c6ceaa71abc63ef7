/*
 * Paints two faces that show a drawn curve from the snapshot. Both trace it with traceShape, which
 * gives a flat line when there is no curve, and then add a hint on how to draw one. The first adds
 * a grid and the rate as text, the second a moving playhead.
 */
#include "engine/dsp/CurveLookup.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"

// The modules that play a drawn curve over time.

namespace Thudmesh
{

namespace
{
/** Flat while nothing is drawn. The height is the share of the face that a full swing takes. */
juce::Path traceShape (const CurvePtr& table, int numSegments, float height)
{
    // Limited before it is scaled, so a table value of 1.3 at a height of 0.92 is drawn at 0.92
    // and keeps its distance from the edge.
    return traceAcrossFace (
        numSegments, [&] (float position)
        { return faceY (table ? height * limit (lookupCurveTable (*table, position), -1.0f, 1.0f) : 0.0f); });
}

juce::String volumeShaperRateText (const FaceSnapshot& face)
{
    // Only the setting in force is read: the time while sync is off, the division while it is on.
    if (! face.isOn (Param::utilVolShaperSync))
        return juce::String (juce::roundToInt (face.getSlotParamValue (Param::utilVolShaperRate))) + " ms";

    const auto division = face.getChoice<TempoDivision> (Param::utilVolShaperDivision);
    return division == TempoDivision::whole ? "1 bar" : nameOf (division);
}
} // namespace

void paintVolumeShaperFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto table = face.getCurve (CurveKind::volShaperCurve);
    const auto curve = traceShape (table, 96, 1.0f);
    const auto colour = ThemeColours::accentGrey;

    drawCentreLine (g);

    for (const float quarter : { 0.25f, 0.5f, 0.75f })
        drawFaceMarker (g, juce::roundToInt (faceX (quarter)), white (0.06f));

    g.setGradientFill (juce::ColourGradient::vertical (colour.withAlpha (0.28f), colour.withAlpha (0.03f), faceArea));
    // Filled down to the bottom of the face, not to the centre line, so a curve at -1 has no fill.
    g.fillPath (areaBetween (curve, faceY (-1.0f)));
    strokeCurve (g, curve, colour);

    drawText (g, volumeShaperRateText (face), faceArea.reduced (4, 2), ThemeColours::textDim, plainFont (9.0f),
              juce::Justification::topRight);

    if (table == nullptr)
        drawFaceHint (g, drawCurveHint);
}

void paintPitchEnvelopeFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto table = face.getCurve (CurveKind::pitchEnvCurve);
    // Limited so that the playhead stays on the face whatever phase is reported.
    const float playheadX = faceX (limit (face.read (face.display.envPhase), 0.0f, 1.0f));

    drawCentreLine (g);
    strokeCurve (g, traceShape (table, 48, 0.92f), ThemeColours::accentGrey);

    g.setColour (ThemeColours::modPink.withAlpha (0.85f));
    g.drawLine (playheadX, faceY (1.0f), playheadX, faceY (-1.0f), 1.2f);

    if (table == nullptr)
        drawFaceHint (g, drawCurveHint);
}

} // namespace Thudmesh
