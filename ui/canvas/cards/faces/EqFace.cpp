/*
 * Paints an equaliser's response curve with a dot for each band on top. The band values are read
 * through the snapshot with modulation included, so the curve follows it.
 */
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/EqShape.h"

namespace Thudmesh
{

namespace
{
void drawBandDot (juce::Graphics& g, const ResponsePlot& plot, const EqBandShape& band, bool isDragged)
{
    const auto dot = juce::Rectangle (7.0f, 7.0f).withCentre (band.dotOn (plot));
    // White while dragged, otherwise the band's own colour; a bypassed band is faded in either
    // case. Pass filters get a ring in place of a filled dot.
    g.setColour ((isDragged ? white() : band.colour()).withAlpha (band.bypassed ? 0.3f : 1.0f));

    if (band.isPassFilter())
        g.drawEllipse (dot, 1.4f);
    else
        g.fillEllipse (dot);
}
} // namespace

void paintEqFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto eq = EqShape::read ([&] (Param param) { return face.getModulatedSlotValue (param); });
    const auto grid = ResponseGrid::logarithmic (faceArea.getWidth(), face.getSampleRate());
    const ResponsePlot plot { faceArea };

    drawCentreLine (g, 0.12f);
    strokeCurve (g, plot.curveThrough (eq.responseDb (grid)), ThemeColours::accentViolet);

    for (int band = 0; band < eq.numBands(); ++band)
        drawBandDot (g, plot, eq.bands[(size_t) band], band == face.card.dragEqBand);
}

} // namespace Thudmesh
