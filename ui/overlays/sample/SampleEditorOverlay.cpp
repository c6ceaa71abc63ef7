/*
 * Turns clicks, drags and wheel moves on the sample panel into parameter edits of one slot, or
 * into changes of the visible part of its waveform. A press either runs a button or starts a drag:
 * contentMouseDown picks the mode, beginDrag stores the start and opens an undo step, and
 * contentMouseDrag applies the mode until contentMouseUp ends it. Meanwhile repaintMoved compares
 * a snapshot of the panel's inputs with the last one and repaints when they differ. Positions
 * along the sample are shares of its length, 0 to 1.
 */
#include "ui/overlays/sample/SampleEditorOverlay.h"

#include "plugin/Analysis.h"
#include "plugin/CurveStore.h"
#include "plugin/PatchLayout.h"
#include "plugin/ShownParameters.h"
#include "ui/common/SampleFiles.h"
#include "ui/common/Theme.h"

namespace Thudmesh
{

namespace
{
constexpr float gainDbPerPixel = 0.15f, semitonesPerPixel = 0.08f;
constexpr float widestPitchDrag = 12.0f; // semitones; the parameter itself goes further
// The least distance a drag keeps between the trim's start and end, as a share of the sample: 20
// ms in a sample of 10 seconds.
constexpr float shortestTrim = 0.002f;
constexpr std::array gridSpacingsMs { 1, 5, 10, 25, 50, 100 };

int nextGridSpacing (int milliseconds)
{
    // upper_bound finds the first spacing above the given one, so the list must stay ascending: 10
    // gives 25, 100 runs off the end and gives 0, and 0 starts again at 1.
    const auto next = std::ranges::upper_bound (gridSpacingsMs, milliseconds);
    return next != gridSpacingsMs.end() ? *next : 0;
}

/** Null for a drag that edits nothing. */
const char* undoNameOf (SampleDragMode mode)
{
    switch (mode)
    {
        case SampleDragMode::trimStart:
        case SampleDragMode::trimEnd: return "Trim sample";
        case SampleDragMode::fadeIn:
        case SampleDragMode::fadeOut: return "Sample fade";
        case SampleDragMode::gain: return "Sample gain";
        case SampleDragMode::pitch: return "Sample pitch";
        case SampleDragMode::pan:
        case SampleDragMode::none: break;
    }

    return nullptr;
}
} // namespace

SampleEditorOverlay::SampleEditorOverlay (
    Uses<const ShownParameters, Analysis, PatchLayout, UndoHistory, SampleSlots, CurveStore> plugin)
    : OverlayPanel ({ .maxWidth = 1040,
                      .maxHeight = 500,
                      .accent = ThemeColours::accentGrey,
                      .titleBandHeight = 38,
                      .refreshHz = 30 }),
      params (plugin.get<const ShownParameters>().getLiveParameters()), analysis (plugin.get<Analysis>()),
      layout (plugin.get<PatchLayout>()), history (plugin.get<UndoHistory>()), samples (plugin.get<SampleSlots>()),
      curves (plugin.get<const CurveStore>())
{}

void SampleEditorOverlay::open (int slot)
{
    currentSlot = slot;
    visiblePart = { 0.0f, 1.0f };
    dragMode = SampleDragMode::none;
    show();
}

void SampleEditorOverlay::closing()
{
    currentSlot = -1;
    dragMode = SampleDragMode::none;
    // An empty snapshot differs from any other, so the first comparison after reopening always
    // repaints.
    painted.reset();
}

SampleEditorOverlay::Inputs SampleEditorOverlay::readInputs() const
{
    Inputs inputs {};

    for (int param = 0; param < numSlotParams; ++param)
        inputs.values[(size_t) param] = getSlotParam (Param (param));

    const auto sample = samples.getSample (currentSlot);
    const auto& playback = analysis.getSlotDisplay (currentSlot);

    // Kept just to tell whether the buffer was swapped. The snapshot doesn't own it, so it must
    // not be dereferenced.
    inputs.sample = sample.buffer.get();
    inputs.fileRate = sample.rate;
    inputs.hostRate = analysis.getSampleRateOrDefault();
    inputs.playingPosition = playback.samplePos;
    inputs.playing = playback.samplePlaying;
    inputs.ampEnvelope = curves.getSampleAmpEnvCurve (currentSlot) != nullptr;
    inputs.pitchEnvelope = curves.getSamplePitchEnvCurve (currentSlot) != nullptr;
    inputs.title = layout.getModuleTitle (currentSlot);
    inputs.sampleName = samples.getSampleName (currentSlot);
    inputs.missingPath = samples.getMissingSamplePath (currentSlot);
    return inputs;
}

void SampleEditorOverlay::repaintMoved()
{
    // Still, and painted no more, while neither the audio nor an edit moves anything in it.
    auto inputs = readInputs();

    if (painted != inputs)
    {
        painted = std::move (inputs);
        repaint (getPanelBounds());
    }
}

// Buttons stand 88 pixels apart and are 82 wide. The ninth ends at 16 + 88 * 8 + 82 = 802, just
// short of the gain box at 816, so a tenth would need the boxes moved.
juce::Rectangle<int> SampleEditorOverlay::getButtonBounds (Button button) const
{
    return juce::Rectangle (16 + 88 * (int) button, 42, 82, 24) + getPanelBounds().getPosition();
}

juce::Rectangle<int> SampleEditorOverlay::getGainBoxBounds() const
{
    return juce::Rectangle (816, 42, 96, 24) + getPanelBounds().getPosition();
}

juce::Rectangle<int> SampleEditorOverlay::getPitchBoxBounds() const
{
    const auto gainBox = getGainBoxBounds();
    return gainBox.withX (gainBox.getRight() + 10).withWidth (82);
}

// The top 74 pixels clear the title and the controls, which end at 42 + 24 = 66, and the bottom 38
// leave room for the footer line.
juce::Rectangle<int> SampleEditorOverlay::getWaveBounds() const
{
    return getPanelBounds().reduced (16, 0).withTrimmedTop (74).withTrimmedBottom (38);
}

float SampleEditorOverlay::getSlotParam (Param param) const
{
    return params.get ({ currentSlot, param });
}

void SampleEditorOverlay::setSlotParam (Param param, float value) const
{
    params.set ({ currentSlot, param }, value);
}

void SampleEditorOverlay::pressButton (Button button)
{
    switch (button)
    {
        case Button::load: chooseSample(); break;
        case Button::normalize: samples.normalizeSample (currentSlot); break;
        case Button::removeDc: samples.removeSampleDc (currentSlot); break;
        case Button::grid: gridMs = nextGridSpacing (gridMs); break;
        case Button::snap: snapOn = ! snapOn; break;
        case Button::reset: resetEdits(); break;

        case Button::reverse:
            history.beginTransaction ("Reverse sample");
            params.toggle ({ currentSlot, Param::utilSampleReverse });
            break;

        case Button::ampEnvelope:
        case Button::pitchEnvelope:
            juce::NullCheckedInvocation::invoke (onEditEnvelope, currentSlot, button == Button::pitchEnvelope);
            break;
    }
}

void SampleEditorOverlay::chooseSample()
{
    chooseSampleFile (*this,
                      [this] (const juce::File& file)
                      {
                          // By the time a file is chosen the panel may have closed, and closing()
                          // sets currentSlot to -1.
                          if (isOpen())
                              loadSampleAsStep (history, samples, currentSlot, file);
                      });
}

void SampleEditorOverlay::resetEdits()
{
    history.beginTransaction ("Reset sample edits");

    // The list leaves out utilSampleMode and the envelope curves, so a reset keeps both.
    for (const auto param :
         { Param::utilSampleStart, Param::utilSampleEnd, Param::utilSampleFadeIn, Param::utilSampleFadeOut,
           Param::utilSampleEditGain, Param::utilSampleReverse, Param::utilSampleDcOffset, Param::utilSamplePitch })
        params.reset ({ currentSlot, param });
}

bool SampleEditorOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    const auto mouse = e.getPosition();

    for (int i = 0; i < numButtons; ++i)
    {
        if (getButtonBounds (Button (i)).contains (mouse))
        {
            pressButton (Button (i));
            return true;
        }
    }

    beginDrag (getGainBoxBounds().contains (mouse) ? SampleDragMode::gain
               : getPitchBoxBounds().contains (mouse)
                   ? SampleDragMode::pitch
                   : getView().hitTestWave (mouse, SampleTrim::read (params, currentSlot)),
               mouse);

    return dragMode != SampleDragMode::none;
}

void SampleEditorOverlay::beginDrag (SampleDragMode mode, juce::Point<int> mouse)
{
    dragMode = mode;
    dragStartMouse = mouse;
    dragStartValue = getSlotParam (mode == SampleDragMode::pitch ? Param::utilSamplePitch : Param::utilSampleEditGain);

    // Begun once per press and not on each mouse move, so the edits of a drag share one
    // transaction. A pan has no name and starts none.
    if (const auto* name = undoNameOf (mode))
        history.beginTransaction (name);
}

void SampleEditorOverlay::contentMouseDrag (const juce::MouseEvent& e)
{
    if (dragMode == SampleDragMode::none)
        return;

    // Screen y grows downwards, so this is positive for a drag upwards: 20 pixels up add 3 dB of
    // gain or 1.6 semitones.
    const auto rise = (float) (dragStartMouse.y - e.y);
    const auto position = getView().xToPosition ((float) e.x);

    if (dragMode == SampleDragMode::gain)
        setSlotParam (Param::utilSampleEditGain, dragStartValue + gainDbPerPixel * rise);
    else if (dragMode == SampleDragMode::pitch)
        setSlotParam (Param::utilSamplePitch,
                      juce::jlimit (-widestPitchDrag, widestPitchDrag, dragStartValue + semitonesPerPixel * rise));
    else if (dragMode == SampleDragMode::pan)
        visiblePart = getView().panned (e.x - std::exchange (dragStartMouse.x, e.x));
    else
        dragHandleTo (snapOn && ! e.mods.isAltDown() ? snapped (position) : position);

    repaint (getPanelBounds());
}

/** Each parameter's range keeps it within 0 to 1. */
void SampleEditorOverlay::dragHandleTo (float position)
{
    const auto trim = SampleTrim::read (params, currentSlot);

    if (dragMode == SampleDragMode::trimStart)
        setSlotParam (Param::utilSampleStart, std::min (position, trim.end - shortestTrim));
    else if (dragMode == SampleDragMode::trimEnd)
        setSlotParam (Param::utilSampleEnd, std::max (position, trim.start + shortestTrim));
    else if (dragMode == SampleDragMode::fadeIn)
        setSlotParam (Param::utilSampleFadeIn, (position - trim.start) / trim.length());
    else
        setSlotParam (Param::utilSampleFadeOut, (trim.end - position) / trim.length());
}

void SampleEditorOverlay::contentMouseUp (const juce::MouseEvent&)
{
    dragMode = SampleDragMode::none;
}

void SampleEditorOverlay::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // A purely sideways scroll has a deltaY of 0, which the call below would take for zooming out.
    if (! isOpen() || juce::exactlyEqual (wheel.deltaY, 0.0f) || ! getWaveBounds().contains (e.getPosition()))
        return;

    visiblePart = getView().zoomed ((float) e.x, wheel.deltaY > 0.0f);
    repaint (getPanelBounds());
}

double SampleEditorOverlay::getGridStep (const LoadedSample& sample) const
{
    if (sample.buffer == nullptr)
        return 0.0;

    const auto rate = sample.rate > 0.0 ? sample.rate : analysis.getSampleRateOrDefault();
    const auto frames = gridMs * rate / 1000.0;

    // A gridMs of 0 gives 0 frames and so no grid. 10 ms at 48 kHz are 480 frames, which in a
    // sample of 48000 frames make a step of 0.01.
    return frames >= 1.0 ? frames / sample.buffer->getNumSamples() : 0.0;
}

// Without a grid the step is 0 and the position passes unchanged, even with snap on. Rounding can
// land past the end, hence the cap: with a step of 0.06, 1.0 rounds to 17 steps, or 1.02.
float SampleEditorOverlay::snapped (float position) const
{
    const auto step = getGridStep (samples.getSample (currentSlot));
    return step > 0.0 ? (float) std::min (std::round (position / step) * step, 1.0) : position;
}

} // namespace Thudmesh
