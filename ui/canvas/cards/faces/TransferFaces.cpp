/*
 * Plots output against input for the modules that shape each sample by itself. A painter reads its
 * parameters, wraps the shaping in a function of one input and hands it to the common plotter,
 * which samples it from left to right. User-drawn curves come as tables that may be null; a
 * formula then takes their place and a hint invites the user to draw one.
 */
#include "engine/dsp/CurveLookup.h"
#include "engine/dsp/DistortionCurves.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"

// The modules that bend each sample on its own: output against input.

namespace Thudmesh
{

namespace
{
using Transfer = std::function<float (float input)>;

/** Beyond full scale, so that a clipper's flat tops show. */
constexpr float distortionPlotRange = 1.5f;

// The range applies to both axes, so an unshaped signal gives a straight diagonal.
void drawTransfer (juce::Graphics& g, float range, juce::Colour colour, const Transfer& transfer)
{
    constexpr int numSegments = 32;
    // Turns a position from 0 to 1 into an input from -range to range, and scales the output back.
    // At range 1.5, position 0.75 means an input of 0.75, and an output of 0.75 is drawn at half
    // height.
    const auto yAt = [&] (float position) { return faceY (transfer ((2.0f * position - 1.0f) * range) / range); };

    drawCentreLine (g);
    strokeCurve (g, traceAcrossFace (numSegments, yAt), colour);
}

/** A symbol: the Decimator works on time, so it has no transfer curve. */
void drawStaircase (juce::Graphics& g)
{
    constexpr int numSteps = 10;
    const auto yOfStep = [] (int step) { return faceY (0.8f * std::sin (0.9f * (float) step)); };

    juce::Path stairs;
    stairs.startNewSubPath (faceX (0.0f), yOfStep (0));

    for (int step = 0; step < numSteps; ++step)
    {
        // First the vertical riser at the step's left edge, then the flat tread to its right edge.
        // Step 3 runs from 0.3 to 0.4 of the width.
        stairs.lineTo (faceX ((float) step / numSteps), yOfStep (step));
        stairs.lineTo (faceX ((float) (step + 1) / numSteps), yOfStep (step));
    }

    drawCentreLine (g);
    strokeCurve (g, stairs, ThemeColours::accentOrange);
}

float clampDrive (float drive)
{
    return limit (drive, 1.0f, 20.0f);
}

float clipToFullScale (float x)
{
    return limit (x, -1.0f, 1.0f);
}

// The table spans inputs from -1 to 1 as positions from 0 to 1, so silence reads its middle, 0.5.
float drawnShape (const CurveTable& table, float input)
{
    return lookupCurveTable (table, 0.5f * input + 0.5f);
}

/** Less the curve's value at the bias, so that silence stays silent. */
float biasedShape (DistCurveType curve, float driven, float bias)
{
    return applyDistortionCurve (driven + bias, curve) - applyDistortionCurve (bias, curve);
}

float distortionShape (DistCurveType curve, float x, float drive, float bias, const CurveTable* drawn)
{
    const float driven = clampDrive (drive) * x;

    switch (curve)
    {
        case DistCurveType::saturator:
        {
            // Dividing by the value at full scale makes an input of 1 come out as 1 at any
            // steepness. A drive of 10 gives a steepness of 1.9. The bias plays no part.
            const float steepness = 1.0f + 0.09f * drive;
            return std::tanh (steepness * x) / std::tanh (steepness);
        }

        // The bias is not taken off again here, so it also moves the output for silence.
        case DistCurveType::waveshape:
            return drawn != nullptr ? drawnShape (*drawn, driven + bias) : applyDistortionCurve (driven + bias, curve);

        // The next two cases borrow another type's formula: this one the hard clipper, and warble
        // the wave shaper without bias.
        case DistCurveType::clipDistortion: return biasedShape (DistCurveType::hardClip, driven, bias);
        case DistCurveType::warble: return applyDistortionCurve (driven, DistCurveType::waveshape);
        default: return biasedShape (curve, driven, bias);
    }
}
} // namespace

void paintDistortionFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto curve = face.getChoice<DistCurveType> (Param::distCurve);

    // Returns before the other parameters are read, so turning them does not repaint a Decimator's
    // card.
    if (curve == DistCurveType::decimator)
        return drawStaircase (g);

    const float drive = face.getModulatedSlotValue (Param::distDrive);
    const float bias = face.getModulatedSlotValue (Param::distBias);
    const float mix = fromPercent (face.getSlotParamValue (Param::distMix));
    // Held until the end of the painter, because the plotted function uses only the bare pointer.
    const auto drawn = face.getCurve (CurveKind::distCurve);

    drawTransfer (g, distortionPlotRange, ThemeColours::accentOrange,
                  [&] (float x) { return crossfade (x, distortionShape (curve, x, drive, bias, drawn.get()), mix); });

    if (curve == DistCurveType::waveshape && drawn == nullptr)
        drawFaceHint (g, drawCurveHint);
}

void paintClipDistortionFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const float gain = driveGain (fromPercent (face.getSlotParamValue (Param::utilClipDrive)));
    // At most 0.6 either way. A symmetry of 50 gives 0.3, so the tops flatten at 1.3 and the
    // bottoms at -0.7, while silence stays at 0: the shift taken off before the clip is added back
    // after it.
    const float shift = 0.6f * clipToFullScale (face.getSlotParamValue (Param::utilClipSymmetry) / 100.0f);

    drawTransfer (g, distortionPlotRange, ThemeColours::accentGrey,
                  [&] (float x) { return clipToFullScale (gain * x - shift) + shift; });
    drawFaceHint (g, fullEditorHint);
}

void paintWaveshaperFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto mode = face.getChoice<WaveshaperMode> (Param::utilWaveshaperMode);
    const auto character = face.getChoice<WaveshaperCharacter> (Param::utilWaveshaperCharacter);
    const float drive = clampDrive (face.getModulatedSlotValue (Param::utilWaveshaperDrive));
    const float bias = face.getModulatedSlotValue (Param::utilWaveshaperSymmetry) / 100.0f;

    const bool isDrawn = mode == WaveshaperMode::shape && character == WaveshaperCharacter::draw;
    // The curve is read only in the mode that draws it, so editing it leaves the card alone in the
    // others.
    const auto drawn = isDrawn ? face.getCurve (CurveKind::waveshaperCurve) : nullptr;

    const auto transfer = [&] (float x)
    {
        if (! isDrawn)
            return biasedShape (waveshaperCurveOf (mode, character), drive * x, bias);

        // Until the user has drawn a curve, a plain tanh is plotted, together with the hint below.
        return drawn != nullptr ? drawnShape (*drawn, drive * x + bias) : std::tanh (drive * x + bias);
    };

    drawTransfer (g, 1.0f, ThemeColours::accentOrange, transfer);

    if (isDrawn && drawn == nullptr)
        drawFaceHint (g, drawCurveHint);
}

} // namespace Thudmesh
