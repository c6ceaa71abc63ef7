/*
 * Shows the sample in a slot as a waveform with its trim and name, or says that the file is
 * missing, or invites the user to load one. The three states are tested in that order. Each input
 * is watched only in the state that uses it; a change in a watched value repaints the face, which
 * then watches the inputs of its new state.
 */
#include "engine/dsp/Math.h"
#include "plugin/SampleSlots.h"
#include "ui/canvas/cards/faces/FaceCache.h"
#include "ui/canvas/cards/faces/FaceDrawing.h"
#include "ui/canvas/cards/faces/Faces.h"

namespace Thudmesh
{

namespace
{
// Draws one bar of 1 px per column, so the caller must ask for as many columns as the face is
// wide.
void drawWaveform (juce::Graphics& g, std::span<const WaveformPeaks::Peak> columns)
{
    juce::RectangleList<float> bars;
    auto x = faceX (0.0f);

    for (const auto peak : columns)
    {
        // Stretching each peak to include zero ties its bar to the centre line: a column from 0.2
        // to 0.6 is drawn from 0 to 0.6. The minimum height below keeps silence visible as a thin
        // line.
        const float top = faceY (waveformHeight * std::max (peak.getEnd(), 0.0f));
        const float bottom = faceY (waveformHeight * std::min (peak.getStart(), 0.0f));
        bars.addWithoutMerging ({ x++, top, 1.0f, std::max (bottom - top, 1.0f) });
    }

    g.setColour (ThemeColours::accentGrey);
    g.fillRectList (bars);
}

// Darkens what the trim cuts off: with 0.25 and 0.75, the first and the last quarter. Start and
// end are fractions of the whole sample.
void drawTrim (juce::Graphics& g, float start, float end)
{
    constexpr float slack = 0.001f;

    // An untrimmed sample gets neither shade nor marks. The slack absorbs rounding in the
    // parameter values.
    if (start <= slack && end >= 1.0f - slack)
        return;

    g.setColour (black (0.5f));
    g.fillRect (faceArea.toFloat().withRight (faceX (start)));
    g.fillRect (faceArea.toFloat().withLeft (faceX (end)));

    for (const float mark : { start, end })
        drawFaceMarker (g, juce::roundToInt (faceX (mark)), ThemeColours::accentGrey.withAlpha (0.7f));
}

void drawMissingSample (juce::Graphics& g, const juce::String& path)
{
    constexpr float corner = 5.0f;
    auto box = faceArea.reduced (4);

    // The path may come from another system, or be no path at all.
    const auto fileName = path.substring (path.lastIndexOfAnyOf ("/\\") + 1);

    fillRounded (g, box.toFloat(), corner, ThemeColours::errorRed.withAlpha (0.12f));
    // The frame needs the whole box, so it is drawn before the title takes its 13 px off the top.
    outlineRounded (g, frameOf (box), corner, ThemeColours::errorRed.withAlpha (0.55f));
    drawText (g, "SAMPLE MISSING", box.removeFromTop (13), ThemeColours::errorRed, boldFont (9.5f));
    drawFittedText (g, fileName + "\nDouble-click to relink", box, ThemeColours::textDim, plainFont (8.5f),
                    juce::Justification::centred, 2);
}
} // namespace

void paintSampleFace (juce::Graphics& g, const FaceSnapshot& face)
{
    const auto& samples = face.samples;
    const int slot = face.slot;

    // The watched functions outlive this call, so they capture the sample store and the slot
    // number, not the snapshot.
    if (const auto sample = face.watch ([&samples, slot] { return samples.getSample (slot).buffer; }))
    {
        const auto name = face.watch ([&samples, slot] { return samples.getSampleName (slot); });

        // The peaks are kept in the card's cache, not here, as a painter has no state of its own.
        drawWaveform (g, face.cache.samplePeaks.getColumns (sample, faceArea.getWidth()));
        drawTrim (g, limit (face.getSlotParamValue (Param::utilSampleStart), 0.0f, 1.0f),
                  limit (face.getSlotParamValue (Param::utilSampleEnd), 0.0f, 1.0f));
        // Drawn last, so that the name lies over the waveform and the trim's shade.
        drawFittedText (g, name.isEmpty() ? "(unnamed)" : name, faceArea.withTop (faceArea.getBottom() - 12),
                        ThemeColours::textPrimary.withAlpha (0.8f), plainFont (8.5f), juce::Justification::centredLeft);
    }
    else if (const auto path = face.watch ([&samples, slot] { return samples.getMissingSamplePath (slot); });
             path.isNotEmpty())
    {
        drawMissingSample (g, path);
    }
    else
    {
        drawFittedText (g, "Drop audio file or\ndouble-click to load", faceArea, ThemeColours::textDim,
                        plainFont (9.5f), juce::Justification::centred, 2);
    }
}

} // namespace Thudmesh
