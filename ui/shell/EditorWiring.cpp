#include "model/LayoutKeys.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

namespace Thudmesh
{

void ThudmeshAudioProcessorEditor::addPanels()
{
    modulationViewport.setScrollBarsShown (false, true);
    modulationViewport.setViewedComponent (&modulationPanel, false);
    outputViewport.setScrollBarsShown (true, false);
    outputViewport.setViewedComponent (&outputPanel, false);
    paletteViewport.setScrollBarsShown (true, false);

    for (auto* viewport : { &canvasViewport, &modulationViewport, &outputViewport, &paletteViewport })
        zoomRoot.addAndMakeVisible (viewport);

    zoomRoot.addAndMakeVisible (scopePanel);
    scopePanel.onOpenSpectrum = [this] { spectrumOverlay.open(); };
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
        &spectrumOverlay,
        &presetBrowser,
    };
}

void ThudmeshAudioProcessorEditor::addOverlays()
{
    for (auto* overlay : getOverlays())
        zoomRoot.addChildComponent (overlay);
}

void ThudmeshAudioProcessorEditor::wirePresets()
{
    presetControls.onBrowse = [this] { presetBrowser.open(); };
    presetBrowser.onClosed = [this] { presetControls.refreshLists(); };
    presetBrowser.onPresetChanged = [this] { presetControls.refreshLists(); };
}

} // namespace Thudmesh
