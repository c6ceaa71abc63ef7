#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/SignalTrace.h"

namespace Thudmesh
{

void paintScopeFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto area = faceArea.toFloat().withTop (faceY (waveformHeight)).withBottom (faceY (-waveformHeight));

    // The samples are watched, not the write position, which keeps moving through silence.
    const auto pathOf = [&] (const AnalysisRing& ring)
    { return makeTracePath (face.watch ([&ring] { return readTrace (ring); }), area); };
    const auto& [left, right] = face.display.scopeRing;

    drawCentreLine (g);
    strokeTrace (g, pathOf (left), ThemeColours::accentGrey);
    strokeTrace (g, pathOf (right), ThemeColours::accentGrey.withAlpha (0.5f));
}

} // namespace Thudmesh
