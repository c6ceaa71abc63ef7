#include "model/LayoutKeys.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

namespace Thudmesh
{

void ThudmeshAudioProcessorEditor::addPanels()
{
    canvasViewport.setComponentID ("canvasViewport");
    modulationViewport.setScrollBarsShown (false, true);
    modulationViewport.setViewedComponent (&modulationPanel, false);
    outputViewport.setScrollBarsShown (true, false);
    outputViewport.setViewedComponent (&outputPanel, false);
    paletteViewport.setScrollBarsShown (true, false);

    for (auto* viewport : { &canvasViewport, &modulationViewport, &outputViewport, &paletteViewport })
        zoomRoot.addAndMakeVisible (viewport);

    zoomRoot.addAndMakeVisible (scopePanel);
    scopePanel.onOpenSpectrum = [this] { spectrumOverlay.open(); };
    modulationPanel.onEditLfoShape = [this] (int lfo) { curveEditor.open (CurveKind::lfoCurve, lfo); };
}

void ThudmeshAudioProcessorEditor::placePanels()
{
    paletteViewport.setVisible (! collapsed.palette);
    paletteViewport.setBounds (layout.palette);

    outputViewport.setVisible (! collapsed.output);
    outputViewport.setBounds (layout.output);

    modulationViewport.setVisible (! collapsed.modulation);
    modulationViewport.setBounds (layout.modulation);
    modulationPanel.setPanelWidth (modulationViewport.getWidth());

    scopePanel.setBounds (layout.scope);
    canvasViewport.setBounds (layout.canvas);
}

std::vector<juce::Component*> ThudmeshAudioProcessorEditor::getOverlays()
{
    return {
        &spectrumOverlay,      &eqEditor,         &sampleEditor,     &curveEditor,
        &clipperEditor,        &phatFilterEditor, &autoFilterEditor, &dualFilterEditor,
        &advancedReverbEditor, &bitcrusherEditor, &compressorEditor, &presetBrowser,
    };
}

void ThudmeshAudioProcessorEditor::addOverlays()
{
    for (auto* overlay : getOverlays())
        zoomRoot.addChildComponent (overlay);

    sampleEditor.onEditEnvelope = [this] (int slot, bool pitch)
    { curveEditor.open (pitch ? CurveKind::samplePitchEnvCurve : CurveKind::sampleAmpEnvCurve, slot); };
}

void ThudmeshAudioProcessorEditor::openCurveEditorForSlot (int slot)
{
    const auto type = plugin.params.moduleTypeOf (slot);
    auto kind = CurveKind::distCurve;

    if (type.is (UtilityType::volumeShaper))
        kind = CurveKind::volShaperCurve;
    else if (type.is (UtilityType::waveshaper))
        kind = CurveKind::waveshaperCurve;
    else if (type.is (UtilityType::pitchEnvelope))
        kind = CurveKind::pitchEnvCurve;

    curveEditor.open (kind, slot);
}

void ThudmeshAudioProcessorEditor::wirePresets()
{
    presetControls.onBrowse = [this] { presetBrowser.open(); };
    presetBrowser.onClosed = [this] { presetControls.refreshLists(); };
    presetBrowser.onPresetChanged = [this] { presetControls.refreshLists(); };
}

} // namespace Thudmesh
