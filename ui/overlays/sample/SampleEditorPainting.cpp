/*
 * Draws the sample panel from back to front: title, controls and wave background, then grid,
 * waveform, trim shading, fades and playback marker. paintContent fetches the sample once and
 * stops after a hint when the slot has none. paintSample lays out the wave area with one
 * SampleView, which turns shares of the sample into pixels and back, and one sorted SampleTrim. A
 * value newly drawn here must also join readInputs(), unless a gesture changes it, or the panel
 * won't repaint when it moves.
 */
#include "engine/dsp/Math.h"
#include "model/LiveParameters.h"
#include "plugin/Analysis.h"
#include "plugin/CurveStore.h"
#include "plugin/PatchLayout.h"
#include "plugin/SampleSlots.h"
#include "ui/common/Theme.h"
#include "ui/common/ValueText.h"
#include "ui/overlays/sample/SampleEditorOverlay.h"

namespace Thudmesh
{

namespace
{
constexpr float boxCorner = 5.0f;
constexpr float controlFontHeight = 10.5f;
// Steps at or below this share are not drawn, such as 1 ms in a sample longer than 100 seconds.
// Snapping has no such floor.
constexpr double finestGridStep = 1.0e-5;

void drawButton (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text, bool active)
{
    const auto accent = ThemeColours::accentGrey;

    fillRounded (g, area.toFloat(), boxCorner, active ? accent.withAlpha (0.28f) : white (0.06f));
    outlineRounded (g, frameOf (area), boxCorner, active ? accent : white (0.12f), active ? 1.4f : 1.0f);
    drawText (g, text, area, active ? white() : ThemeColours::textDim,
              active ? boldFont (controlFontHeight) : plainFont (controlFontHeight));
}

void drawValueBox (juce::Graphics& g, juce::Rectangle<int> area, const juce::String& text)
{
    fillRounded (g, area.toFloat(), boxCorner, black (0.3f));
    drawText (g, text, area, ThemeColours::textDim, boldFont (controlFontHeight));
}

void drawLineAt (juce::Graphics& g, const SampleView& view, float position)
{
    g.drawVerticalLine (juce::roundToInt (view.handleX (position)), (float) view.area.getY(),
                        (float) view.area.getBottom());
}

/** At most one line per pixel: stacked up, a fine grid would paint a long sample white. */
void drawGrid (juce::Graphics& g, const SampleView& view, double step)
{
    const auto linesUpTo = [&] (float x) { return (int) (view.xToPosition (x) / step); };

    g.setColour (white (0.05f));

    // A pixel gets a line when the count rises between its two edges. With a step of 0.01, a pixel
    // from 0.0095 to 0.0105 goes from 0 to 1, and one from 0.021 to 0.055 passes three lines but
    // draws one.
    for (int x = view.area.getX(); x < view.area.getRight(); ++x)
        if (linesUpTo ((float) x + 0.5f) > linesUpTo ((float) x - 0.5f))
            g.drawVerticalLine (x, (float) view.area.getY(), (float) view.area.getBottom());
}

/** The edits only shift and scale the signal, so they apply to its peaks just as well. */
void drawWaveform (juce::Graphics& g, const SampleView& view, std::span<const WaveformPeaks::Peak> columns,
                   const SampleTrim& trim, float dcOffset, float gain)
{
    constexpr float highestShown = 1.5f;
    const auto centre = (float) view.area.getCentreY();
    // A level of 1 reaches 46% of the height from the centre, which leaves 4% free at the edge.
    // Levels near 1.5 go beyond the area, where the clip set in paintSample cuts them off.
    const auto scale = 0.46f * (float) view.area.getHeight();
    auto x = (float) view.area.getX();

    g.setColour (ThemeColours::accentGrey);

    for (const auto& peak : columns)
    {
        const auto level = gain * trim.envelopeAt (view.xToPosition (x));
        // Keeping the top at or above 0 and the bottom at or below it makes each bar touch the
        // centre line: a peak of 0.2 to 0.6 is drawn from 0 to 0.6.
        const auto high = limit ((peak.getEnd() - dcOffset) * level, 0.0f, highestShown);
        const auto low = limit ((peak.getStart() - dcOffset) * level, -highestShown, 0.0f);

        g.fillRect (x, centre - high * scale, 1.0f, std::max ((high - low) * scale, 1.0f));
        x += 1.0f;
    }

    g.setColour (white (0.1f));
    g.drawHorizontalLine (view.area.getCentreY(), (float) view.area.getX(), (float) view.area.getRight());
}

void drawTrim (juce::Graphics& g, const SampleView& view, const SampleTrim& trim)
{
    g.setColour (black (0.5f));
    g.fillRect (view.area.toFloat().withRight (view.handleX (trim.start)));
    g.fillRect (view.area.toFloat().withLeft (view.handleX (trim.end)));

    g.setColour (ThemeColours::accentGrey);
    drawLineAt (g, view, trim.start);
    drawLineAt (g, view, trim.end);
}

// Serves both fades, as the handle may lie on either side of the edge. The triangle fills the
// corner above a line that rises from the bottom at the edge to the top at the handle, which is
// the part the fade takes away.
void drawFade (juce::Graphics& g, const SampleView& view, float edge, float handle, float amount)
{
    const auto top = (float) view.area.getY();
    const auto edgeX = view.handleX (edge), handleX = view.handleX (handle);

    if (amount > SampleTrim::shortestFade)
    {
        juce::Path ramp;
        ramp.addTriangle (edgeX, (float) view.area.getBottom(), edgeX, top, handleX, top);
        g.setColour (ThemeColours::accentGrey.withAlpha (0.1f));
        g.fillPath (ramp);
    }

    // Drawn at a fade of 0 too, as there would otherwise be nothing to show where to drag.
    juce::Path grip;
    grip.addTriangle (handleX - 5.0f, top + 5.0f, handleX + 5.0f, top + 5.0f, handleX, top + 12.0f);
    g.setColour (ThemeColours::accentGrey);
    g.fillPath (grip);
}
} // namespace

juce::String SampleEditorOverlay::getButtonText (Button button) const
{
    // Indexed by Button, so the order must match. The size is fixed by numButtons, and a text left
    // out at the end would be a null pointer.
    constexpr std::array<const char*, numButtons> texts { "Load...", "Reverse", "Normalize", "Remove DC", "Grid off",
                                                          "Snap",    "Reset",   "Amp Env",   "Pitch Env" };

    return button == Button::grid && gridMs > 0 ? "Grid " + juce::String (gridMs) + "ms" : texts[(size_t) button];
}

bool SampleEditorOverlay::isActive (Button button) const
{
    switch (button)
    {
        case Button::reverse: return params.isOn ({ currentSlot, Param::utilSampleReverse });
        case Button::grid: return gridMs > 0;
        case Button::snap: return snapOn;
        case Button::ampEnvelope: return curves.getSampleAmpEnvCurve (currentSlot) != nullptr;
        case Button::pitchEnvelope: return curves.getSamplePitchEnvCurve (currentSlot) != nullptr;
        case Button::load:
        case Button::normalize:
        case Button::removeDc:
        case Button::reset: break;
    }

    return false;
}

void SampleEditorOverlay::paintContent (juce::Graphics& g)
{
    const auto sample = samples.getSample (currentSlot);

    paintHeader (g, sample.buffer != nullptr);
    paintControls (g);
    fillRounded (g, getWaveBounds().toFloat(), boxCorner, black (0.35f));

    if (sample.buffer == nullptr)
    {
        drawText (g, "No sample loaded  -  click \"Load...\"", getWaveBounds(), ThemeColours::textDim,
                  plainFont (12.0f));
        return;
    }

    paintSample (g, sample);
    drawFooterLine (
        g, "Drag edges = trim  |  drag top handles = fade  |  drag body = pan  |  scroll = zoom  |  Esc = close");
}

// A missing file is named just while the slot has no sample. Its line spans 28 to 42 pixels below
// the panel's top, and the buttons begin at 42.
void SampleEditorOverlay::paintHeader (juce::Graphics& g, bool hasSample) const
{
    const auto name = samples.getSampleName (currentSlot);
    drawTitle (g, layout.getModuleTitle (currentSlot) + ": Sample" + (name.isEmpty() ? name : "  -  " + name));

    // Close under the title: any lower, the buttons would cut through it.
    if (const auto missing = samples.getMissingSamplePath (currentSlot); ! hasSample && missing.isNotEmpty())
        drawText (g, "FILE MISSING: " + juce::File::createFileWithoutCheckingPath (missing).getFileName(),
                  getPanelBounds().withTrimmedLeft (18).withTrimmedRight (60).translated (0, 28).withHeight (14),
                  ThemeColours::errorRed, boldFont (11.0f), juce::Justification::centredLeft);
}

void SampleEditorOverlay::paintControls (juce::Graphics& g) const
{
    for (int i = 0; i < numButtons; ++i)
        drawButton (g, getButtonBounds (Button (i)), getButtonText (Button (i)), isActive (Button (i)));

    // A negative number brings its own sign, so a plus is added unless the text starts with a
    // minus: 3.5 reads "Pitch +3.5 st".
    const auto pitch = formatFixed (getSlotParam (Param::utilSamplePitch), 1);

    drawValueBox (g, getGainBoxBounds(), "Gain " + formatFixed (getSlotParam (Param::utilSampleEditGain), 1) + " dB");
    drawValueBox (g, getPitchBoxBounds(), (pitch.startsWithChar ('-') ? "Pitch " : "Pitch +") + pitch + " st");
}

void SampleEditorOverlay::paintSample (juce::Graphics& g, const LoadedSample& sample)
{
    const auto view = getView();
    // Sorted, since the shading and the envelope both need the start at or before the end.
    const auto trim = SampleTrim::read (params, currentSlot).sorted();

    // Restores the clip on return, so that the footer line drawn next by paintContent isn't cut
    // off at the wave area.
    const juce::Graphics::ScopedSaveState unclipped (g);

    if (! g.reduceClipRegion (view.area))
        return;

    if (const auto step = getGridStep (sample); step > finestGridStep)
        drawGrid (g, view, step);

    drawWaveform (g, view, peaks.getColumns (sample.buffer, view.area.getWidth(), view.visible), trim,
                  getSlotParam (Param::utilSampleDcOffset), dbToGain (getSlotParam (Param::utilSampleEditGain)));
    drawTrim (g, view, trim);
    drawFade (g, view, trim.start, trim.fadeInEnd(), trim.fadeIn);
    drawFade (g, view, trim.end, trim.fadeOutStart(), trim.fadeOut);

    const auto& playback = analysis.getSlotDisplay (currentSlot);
    const auto loops = params.getChoice<SampleMode> ({ currentSlot, Param::utilSampleMode }) == SampleMode::loop;
    const auto marker = trim.positionAfter (playback.samplePos, sample.buffer->getNumSamples());

    // There is no marker when the trim spans a single frame. In loop mode it is drawn even while
    // samplePlaying is false.
    if (marker && (loops || playback.samplePlaying) && view.visible.contains (*marker))
    {
        g.setColour (white());
        drawLineAt (g, view, *marker);
    }
}

} // namespace Thudmesh
