#pragma once

#include "ui/overlays/KnobTableOverlay.h"

namespace Thudmesh
{

/** The Advanced Compressor's editor: the knobs of the current mode, under its signals and its curve. */
class CompressorEditorOverlay final : public KnobTableOverlay
{
public:
    explicit CompressorEditorOverlay (ModuleEditorSources);

    bool isOttMode() const;
    juce::String getCaption (Param) const override;

    /** Where an input level lies on the drawn curve of the Normal mode. */
    juce::Point<float> getTransferPoint (float inputDb) const;

    /** The "IN" or "OUT" over a box of signal, which the signal keeps clear of. */
    juce::Rectangle<int> getHistoryLabelBounds (bool output) const;

    /** The axes' label, in the corner above the unity line, where the curve never goes. */
    juce::Rectangle<int> getCurveLabelBounds() const { return curveLabelBounds; }

private:
    void placeKnobs() override;
    void refresh() override;
    void repaintMoved() override;
    void paintExtras (juce::Graphics&) override;
    void drawTransferCurve (juce::Graphics&, float inputLevel) const;

    juce::Rectangle<int> inputBox, curveBox, outputBox, curveLabelBounds;
    std::pair<int, float> paintedMeters; // the histories' write position and the input level
    bool laidOutForOtt = false;
};

} // namespace Thudmesh
