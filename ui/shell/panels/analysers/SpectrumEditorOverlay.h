/*
 * Connects the hooks of an overlay to a spectrum view, which does the analysis, the drawing and
 * the listening gesture.
 */
#pragma once

#include "ui/common/OverlayPanel.h"
#include "ui/shell/panels/analysers/SpectrumView.h"
#include "ui/shell/panels/analysers/Stepper.h"

namespace Thudmesh
{

/** The spectrum at full size. */
class SpectrumEditorOverlay : public OverlayPanel
{
public:
    explicit SpectrumEditorOverlay (Analysis&);

    void open() { show(); }

    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    void paintContent (juce::Graphics&) override;
    void layOutContent() override;
    bool contentMouseDown (const juce::MouseEvent& e) override { return spectrum.beginListen (e); }
    void contentMouseDrag (const juce::MouseEvent& e) override { spectrum.dragListen (e); }
    void contentMouseUp (const juce::MouseEvent&) override { spectrum.endListen(); }
    void refresh() override { spectrum.update(); }
    // Closing in the middle of a drag must not leave the band switched on. A release that follows
    // does no harm, as endListen() acts once per gesture.
    void closing() override { spectrum.endListen(); }

    SpectrumView spectrum;
    Stepper dbStepper;
};

} // namespace Thudmesh
