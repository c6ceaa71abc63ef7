#pragma once

#include "model/LoadedSample.h"
#include "model/Parameters.h"
#include "plugin/Uses.h"
#include "ui/common/OverlayPanel.h"
#include "ui/common/WaveformPeaks.h"
#include "ui/overlays/sample/SampleView.h"

namespace Thudmesh
{

class Analysis;
class CurveStore;
class LiveParameters;
class PatchLayout;
class SampleSlots;
class ShownParameters;
class UndoHistory;

/** The editor of a Sample module: trim, fades, gain and pitch over a waveform that zooms and pans.
    Every edit is a parameter of the slot; the sample itself never changes.
*/
class SampleEditorOverlay final : public OverlayPanel
{
public:
    /** From left to right. */
    enum class Button
    {
        load,
        reverse,
        normalize,
        removeDc,
        grid,
        snap,
        reset,
        ampEnvelope,
        pitchEnvelope
    };
    static constexpr int numButtons = (int) Button::pitchEnvelope + 1;

    explicit SampleEditorOverlay (
        Uses<const ShownParameters, Analysis, PatchLayout, UndoHistory, SampleSlots, CurveStore>);

    /** Shows the whole sample of a slot. The grid and the snap switch stay as they were. */
    void open (int slot);

    juce::Rectangle<int> getButtonBounds (Button) const;
    juce::Rectangle<int> getGainBoxBounds() const;
    juce::Rectangle<int> getPitchBoxBounds() const;
    juce::Rectangle<int> getWaveBounds() const;

    SampleView getView() const { return { getWaveBounds(), visiblePart }; }
    juce::String getButtonText (Button) const;

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

    /** Asks for the curve editor on the slot's amplitude or pitch envelope. */
    std::function<void (int slot, bool pitch)> onEditEnvelope;

private:
    /** All that the panel is drawn from but the view's own state, which only its gestures change. */
    struct Inputs
    {
        bool operator== (const Inputs&) const = default;

        std::array<float, numSlotParams> values;
        const void* sample;
        double fileRate, hostRate, playingPosition;
        bool playing, ampEnvelope, pitchEnvelope;
        juce::String title, sampleName, missingPath;
    };

    Inputs readInputs() const;
    void repaintMoved() override;

    bool contentMouseDown (const juce::MouseEvent&) override;
    void contentMouseDrag (const juce::MouseEvent&) override;
    void contentMouseUp (const juce::MouseEvent&) override;
    void closing() override;

    void pressButton (Button);
    void chooseSample();
    void resetEdits();
    void beginDrag (SampleDragMode, juce::Point<int> mouse);
    void dragHandleTo (float position);
    float snapped (float position) const;

    /** The distance between grid lines as a share of the sample; 0 without a grid. */
    double getGridStep (const LoadedSample&) const;

    float getSlotParam (Param) const;
    void setSlotParam (Param, float value) const;

    void paintContent (juce::Graphics&) override;
    void paintHeader (juce::Graphics&, bool hasSample) const;
    void paintControls (juce::Graphics&) const;
    void paintSample (juce::Graphics&, const LoadedSample&);
    bool isActive (Button) const;

    const LiveParameters& params;
    Analysis& analysis;
    PatchLayout& layout;
    UndoHistory& history;
    SampleSlots& samples;
    const CurveStore& curves;
    int currentSlot = -1;
    juce::Range<float> visiblePart { 0.0f, 1.0f };
    int gridMs = 0; ///< 0 is off.
    bool snapOn = false;

    SampleDragMode dragMode = SampleDragMode::none;
    juce::Point<int> dragStartMouse;
    float dragStartValue = 0.0f;

    WaveformPeaks peaks { WaveformPeaks::Signal::mid };
    std::optional<Inputs> painted;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SampleEditorOverlay)
};

} // namespace Thudmesh
