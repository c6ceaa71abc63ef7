/*
 * Draws the left and right scope signals over each other on one centre line, the right one at half
 * strength.
 */
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/SignalTrace.h"

namespace Thudmesh
{

namespace
{
// The trace gets the same height above and below the centre as full scale has on a waveform. The
// watched function holds a reference to the ring, which belongs to the slot's display and not to
// the snapshot.
void drawScopeTrace (juce::Graphics& g, const FaceSnapshot& face, const AnalysisRing& ring, juce::Colour colour)
{
    const auto area = faceArea.toFloat().withTop (faceY (waveformHeight)).withBottom (faceY (-waveformHeight));

    // The samples are watched, not the write position, which keeps moving through silence.
    strokeTrace (g, makeTracePath (face.watch ([&ring] { return readTrace (ring); }), area), colour);
}
} // namespace

void paintScopeFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto& [left, right] = face.display.scopeRing;

    drawCentreLine (g);
    drawScopeTrace (g, face, left, ThemeColours::accentGrey);
    drawScopeTrace (g, face, right, ThemeColours::accentGrey.withAlpha (0.5f));
}

} // namespace Thudmesh
