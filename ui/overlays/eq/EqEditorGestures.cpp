/*
 * Turns mouse input on the EQ editor into changes of the parameters and the patch. A press reads
 * the parameters again and goes to the spectrum selector, the plot or the ruler; the last two
 * leave their drag in dragBand or rulerLastNote, which contentMouseDrag follows until endGesture
 * clears both. Double clicks and the wheel act on the dot under the pointer, apart from that
 * state. Edits go out through params and operations and come back by followParameters; no handler
 * here writes to eq.
 */
#include "model/LiveParameters.h"
#include "plugin/PatchOperations.h"
#include "ui/common/EqBandEdits.h"
#include "ui/common/NoteNames.h"
#include "ui/overlays/eq/EqEditorOverlay.h"
#include "ui/overlays/eq/NoteRuler.h"

namespace Thudmesh
{

namespace
{
constexpr float dotReach = 10.0f; // pixels
constexpr float fineSpeed = 0.25f;

/** Shift slows a drag and the wheel alike. */
float speedOf (const juce::MouseEvent& e)
{
    return e.mods.isShiftDown() ? fineSpeed : 1.0f;
}
} // namespace

std::optional<int> EqEditorOverlay::findBandDotAt (juce::Point<int> point) const
{
    return eq.findDotAt (getPlot(), point, dotReach);
}

bool EqEditorOverlay::contentMouseDown (const juce::MouseEvent& e)
{
    // The hit tests below need the bands as they are now, not as they were at the last refresh.
    followParameters();
    pressAddedBand = false;

    const auto mouse = e.getPosition();

    // A selector 138 px wide has segments of 46 px: an offset of 100 gives 300 / 138 = 2, the last
    // one. contains leaves out the right edge, so the result stays below 3.
    if (const auto selector = getSpectrumSourceBounds(); selector.contains (mouse))
        spectrumSource = SpectrumSource ((mouse.x - selector.getX()) * numSpectrumSources / selector.getWidth());
    else if (getPlotBounds().contains (mouse))
        pressPlot (e);
    else if (e.mods.isLeftButtonDown() && getRulerBounds().contains (mouse))
        pressRuler (mouse.x);
    else // Only the left button closes the editor from outside its panel.
        return ! e.mods.isLeftButtonDown() && ! getPanelBounds().contains (mouse);

    // Reads back what the press has changed. A band just added must be in eq before the first
    // drag, or hasBand would turn it down.
    followParameters();
    return true;
}

void EqEditorOverlay::pressPlot (const juce::MouseEvent& e)
{
    const auto plot = getPlot();
    const auto mouse = e.getPosition();

    if (const auto band = findBandDotAt (mouse))
    {
        if (e.mods.isLeftButtonDown())
        {
            selectedBand = *band;
            // The drag starts at the dot's own centre, so a press slightly beside it does not make
            // it jump to the pointer.
            beginDotDrag (*band, eq.bands[(size_t) *band].dotOn (plot), mouse);
        }
        else if (e.mods.isRightButtonDown())
        {
            stepEqBandType (params, currentSlot, *band);
        }
    }
    else if (e.mods.isLeftButtonDown() && e.getNumberOfClicks() == 2 && ! eq.easy)
    {
        // On the second press, not in mouseDoubleClick: that comes after the release, too late to drag the new dot.
        const int added = operations.addEqBand (currentSlot, eq.frequencyFor (plot, (float) mouse.x),
                                                eq.gainFor (plot, (float) mouse.y));
        // A negative result means that no band was added; dragBand then fails hasBand, and the
        // drag does nothing.
        pressAddedBand = added >= 0;
        beginDotDrag (added, mouse.toFloat(), mouse);
    }
}

void EqEditorOverlay::mouseDoubleClick (const juce::MouseEvent& e)
{
    // Quick right clicks step through the band types; they must not take the band away.
    if (eq.easy || pressAddedBand || ! e.mods.isLeftButtonDown())
        return;

    if (const auto band = findBandDotAt (e.getPosition()))
    {
        operations.removeEqBand (currentSlot, *band);
        showEdit();
    }
}

void EqEditorOverlay::pressRuler (int x)
{
    if (eq.bands.empty())
        return;

    // selectedBand starts at -1 and may outlast its band when one is removed or another slot is
    // opened. The ruler then falls back to the first band.
    if (! hasBand (selectedBand))
        selectedBand = 0;

    setBandFrequencyToNote (selectedBand, noteAtX (getPlot(), x));
}

void EqEditorOverlay::setBandFrequencyToNote (int band, int note)
{
    // The note is stored before the comparison, and an empty rulerLastNote differs from any note,
    // so the press itself sets the frequency while moves within one key write nothing. The
    // parameter holds the frequency before the factor: with a factor of 2, a 440 Hz note is stored
    // as 220.
    if (std::exchange (rulerLastNote, note) != note && hasBand (band))
        params.set (bandParam (Param::eqFreq1, band), frequencyOfNote (note) / eq.frequencyFactor);
}

void EqEditorOverlay::beginDotDrag (int band, juce::Point<float> dot, juce::Point<int> mouse)
{
    dragBand = band;
    dragDotPosition = dot;
    dragLastMouse = mouse;
}

void EqEditorOverlay::contentMouseDrag (const juce::MouseEvent& e)
{
    if (rulerLastNote)
        setBandFrequencyToNote (selectedBand, noteAtX (getPlot(), e.x));
    else if (hasBand (dragBand))
        dragDot (e);
    else
        return;

    showEdit();
}

void EqEditorOverlay::dragDot (const juce::MouseEvent& e)
{
    const auto plot = getPlot();

    // Adds up the steps between events, each at its own speed: 8 px with Shift move the dot 2 px.
    // Pressing Shift in the middle of a drag therefore causes no jump.
    dragDotPosition += (e.getPosition() - std::exchange (dragLastMouse, e.getPosition())).toFloat() * speedOf (e);
    params.set (bandParam (Param::eqFreq1, dragBand), eq.frequencyFor (plot, dragDotPosition.x));

    if (! eq.bands[(size_t) dragBand].isPassFilter())
        params.set (bandParam (Param::eqGain1, dragBand), eq.gainFor (plot, dragDotPosition.y));
}

void EqEditorOverlay::contentMouseUp (const juce::MouseEvent&)
{
    endGesture();
    repaint (getPanelBounds());
}

// Also called by open and closing, so a drag cannot carry over into another slot.
void EqEditorOverlay::endGesture()
{
    rulerLastNote.reset();
    dragBand = -1;
}

void EqEditorOverlay::mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    if (const auto band = findBandDotAt (e.getPosition()))
    {
        applyEqDotWheel (params, currentSlot, *band, wheel.deltaY * speedOf (e), e.mods.isCtrlDown());
        showEdit();
    }
}

} // namespace Thudmesh
