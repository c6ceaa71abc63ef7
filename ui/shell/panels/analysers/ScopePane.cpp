/*
 * Draws the newest output samples over a grid of beats and offers the captured clip as a file to
 * drag. refresh() is the way in for new data: it copies the engine's state into `shown` and a ring
 * into `waveform`, then marks only what changed for repainting. paint() and its helpers work from
 * these two copies alone, so a frame agrees with itself. Zoom steps are written to the engine and
 * come back through the same refresh().
 */
#include "ui/shell/panels/analysers/ScopePane.h"

#include "plugin/Analysis.h"
#include "ui/common/MouseGestures.h"
#include "ui/common/SignalTrace.h"
#include "ui/shell/panels/PanelDrawing.h"

namespace Thudmesh
{

namespace
{
constexpr int minZoom = -3, maxZoom = 4;
constexpr int maxBeatLines = 128;
constexpr int shortestClip = 65; // frames

/** Zooming in halves the samples that are shown; zooming out keeps one frame in four. */
int magnification (int zoom)
{
    // Zoom -3 gives 8, so an eighth of the ring is shown; zoom 0 and above give 1.
    return 1 << std::max (-zoom, 0);
}

int framesPerSample (int zoom)
{
    // Zoom 2 gives 16 and the maximum of 4 gives 256; zoom 0 and below give 1.
    return 1 << (2 * std::max (zoom, 0));
}
} // namespace

ScopePane::ScopePane (Analysis& source) : analysis (source)
{
    startFileDrag = [this] (const juce::String& path)
    { juce::DragAndDropContainer::performExternalDragDropOfFiles ({ path }, false, this); };

    // Fills `shown` before the first paint, which divides by its sample rate.
    refresh();
}

void ScopePane::refresh()
{
    const auto& engine = analysis.getDisplay();
    const Shown now { engine.scopeZoom, engine.capturedFrames(), engine.bpm, analysis.getSampleRateOrDefault() };

    if (auto was = std::exchange (shown, now); was != now)
    {
        // While a note is captured only the clip's length moves.
        was.clipFrames = now.clipFrames;

        if (was == now)
        {
            repaint (clipTextArea());
        }
        else
        {
            // What the whole pane shows next may cover other rows than the trace drawn before.
            traceRows.reset();
            repaint();
        }
    }

    // Comes after `shown` is replaced, because the new zoom picks the ring. After a reset of the
    // rows, the next change of the trace repaints the full height.
    if (waveform.update (shown.zoom > 0 ? engine.zoomRing[0] : engine.outputRing[0]))
        repaintTrace();
}

std::span<const float> ScopePane::shownSamples() const noexcept
{
    // The ring is ordered oldest first, so its last part is the newest.
    return waveform.values().last ((size_t) (AnalysisRing::size / magnification (shown.zoom)));
}

juce::Range<int> ScopePane::rowsOfTrace() const noexcept
{
    const auto [lowest, highest] = std::ranges::minmax (shownSamples());
    const auto area = waveformAreaOf (getLocalBounds().toFloat());

    // A row and a half of margin takes in the stroke's half width and its smoothed edge.
    return { (int) std::floor (traceHeightOf (area, highest) - 1.5f),
             (int) std::ceil (traceHeightOf (area, lowest) + 1.5f) };
}

void ScopePane::repaintTrace()
{
    // Only the rows that the old and the new trace cover change: the clip's text below a quiet trace holds still.
    const auto rows = rowsOfTrace();
    const auto both = traceRows ? traceRows->getUnionWith (rows) : juce::Range (0, getHeight());

    traceRows = rows;
    repaint (getLocalBounds().getIntersection ({ 0, both.getStart(), getWidth(), both.getLength() }));
}

void ScopePane::stepZoom (int direction)
{
    analysis.getDisplay().scopeZoom = std::clamp (analysis.getDisplay().scopeZoom + direction, minZoom, maxZoom);
    // Refreshes at once, since getZoomText() reads the zoom from `shown`.
    refresh();
}

juce::String ScopePane::getZoomText() const
{
    return shown.zoom < 0 ? "1/" + juce::String (magnification (shown.zoom))
                          : juce::String (framesPerSample (shown.zoom)) + "x";
}

void ScopePane::paint (juce::Graphics& g)
{
    const auto area = getLocalBounds().toFloat();
    const auto samples = shownSamples();

    paintPane (g, getLocalBounds());
    paintBeats (g, (double) samples.size() * framesPerSample (shown.zoom));

    g.setColour (white (0.08f));
    g.drawLine (0.0f, area.getCentreY(), area.getRight(), area.getCentreY());
    makeColumnTrace (samples, waveformAreaOf (area), g).stroke (g, ThemeColours::accentViolet, 1.0f);

    paintClipText (g);
}

void ScopePane::paintBeats (juce::Graphics& g, double framesAcross) const
{
    // At 48 kHz and 120 bpm, 48000 frames span 2 beats, so a single line is drawn, in the middle.
    // Too many beats for the limit draw no lines at all.
    const auto beatsAcross = framesAcross / shown.sampleRate * std::max (shown.bpm, 1.0) / 60.0;

    if (beatsAcross > maxBeatLines)
        return;

    g.setColour (white (0.05f));

    for (int beat = 1; beat < beatsAcross; ++beat)
        g.fillRect ((float) (getWidth() * beat / beatsAcross) - 0.5f, 0.0f, 1.0f, (float) getHeight());
}

juce::Rectangle<int> ScopePane::clipTextArea() const noexcept
{
    return { 0, getHeight() - 18, getWidth(), 16 };
}

void ScopePane::paintClipText (juce::Graphics& g) const
{
    const auto area = clipTextArea();

    if (shown.clipFrames < shortestClip)
        drawText (g, "Send a MIDI note to capture, then drag", area, white (0.4f), boldFont (12.0f));
    else
        drawText (g, "Drag to DAW/THUDMESH  -  " + juce::String (shown.clipFrames / shown.sampleRate, 2) + " s", area,
                  white (0.6f), boldFont (12.0f));
}

void ScopePane::mouseDrag (const juce::MouseEvent& e)
{
    if (clipDragging || ! hasMovedEnoughToDrag (e))
        return;

    // Set before the length is checked, so a press makes one attempt at most, even if the clip is
    // too short. mouseDown() clears it.
    clipDragging = true;

    if (analysis.getDisplay().capturedFrames() < shortestClip)
        return;

    // An export that leaves no file starts no drag.
    if (const auto path = analysis.exportCaptureToTempWav(); juce::File (path).existsAsFile())
        startFileDrag (path);
}

} // namespace Thudmesh
