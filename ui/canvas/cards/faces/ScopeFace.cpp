#include "engine/dsp/Math.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"

namespace Thudmesh
{

namespace
{
using Trace = std::array<float, AnalysisRing::size>;

Trace readTrace (const AnalysisRing& ring)
{
    Trace trace;
    ring.copyLatest (trace);

    for (auto& value : trace)
        value = std::clamp (finiteOrZero (value), -1.0f, 1.0f);

    return trace;
}

void drawScopeTrace (juce::Graphics& g, const Trace& trace, juce::Colour colour)
{
    // These samples share less than a pixel, so a line through their two extremes looks like one through all.
    constexpr int samplesPerStep = 16;

    const auto pointOf = [&] (Trace::const_iterator sample)
    {
        const float position = (float) (sample - trace.begin()) / (float) (trace.size() - 1);
        return juce::Point (faceX (position), faceY (waveformHeight * *sample));
    };

    juce::Path path;
    path.startNewSubPath (pointOf (trace.begin()));

    for (auto step = trace.begin(); step != trace.end(); step += samplesPerStep)
    {
        const auto [lowest, highest] = std::minmax_element (step, step + samplesPerStep);
        path.lineTo (pointOf (std::min (lowest, highest)));
        path.lineTo (pointOf (std::max (lowest, highest)));
    }

    g.setColour (colour);
    g.strokePath (path, { 1.2f, juce::PathStrokeType::beveled });
}
} // namespace

void paintScopeFace (juce::Graphics& g, const FaceSnapshot& face)
{
    // The samples are watched, not the write position, which keeps moving through silence.
    const auto traceOf = [&face] (const AnalysisRing& ring)
    { return face.watch ([&ring] { return readTrace (ring); }); };
    const auto& [left, right] = face.display.scopeRing;

    drawCentreLine (g);
    drawScopeTrace (g, traceOf (left), ThemeColours::accentGrey);
    drawScopeTrace (g, traceOf (right), ThemeColours::accentGrey.withAlpha (0.5f));
}

} // namespace Thudmesh
