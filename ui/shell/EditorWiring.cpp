/*
 * Connects the editor's panels, overlays and module editors with each other. The panels and
 * overlays become children of zoomRoot, and callbacks carry requests between them: the canvas asks
 * for an editor by slot, the palette adds modules to the canvas, and the preset controls and
 * browser reset the canvas. getOverlays and getHeldViews are the shared lists behind this, so a
 * new overlay has to be entered there to be added and to count as open. The callbacks capture the
 * editor or its members by reference and must not outlive it.
 */
#include "model/LayoutKeys.h"
#include "ui/shell/HeldView.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

namespace Thudmesh
{

void ThudmeshAudioProcessorEditor::addPanels()
{
    canvasViewport.setComponentID ("canvasViewport");
    // The false leaves the ownership of the canvas with the editor; otherwise the viewport would
    // delete it. The other three viewports are set up the same way.
    canvasViewport.setViewedComponent (&canvas, false);
    modulationViewport.setScrollBarsShown (false, true);
    modulationViewport.setViewedComponent (&modulationPanel, false);
    outputViewport.setScrollBarsShown (true, false);
    outputViewport.setViewedComponent (&outputPanel, false);
    paletteViewport.setScrollBarsShown (true, false);
    paletteViewport.setViewedComponent (&palette, false);

    for (auto* viewport : { &canvasViewport, &modulationViewport, &outputViewport, &paletteViewport })
        zoomRoot.addAndMakeVisible (viewport);

    zoomRoot.addAndMakeVisible (groupTabs);
    zoomRoot.addAndMakeVisible (scopePanel);

    // The state goes in as a function, because overlays open and close long after this has run.
    for (auto* view : getHeldViews())
        HeldView::hold (*view, [this] { return isAnOverlayOpen(); });

    scopePanel.onOpenSpectrum = [this] { spectrumOverlay.open(); };
    modulationPanel.onEditLfoShape = [this] (int lfo) { curveEditor.open (CurveKind::lfoCurve, lfo); };
}

// Applies the current layout, so layout and collapsed must already agree. A collapsed panel has an
// empty rectangle and is hidden as well.
void ThudmeshAudioProcessorEditor::placePanels()
{
    paletteViewport.setVisible (! collapsed.palette);
    paletteViewport.setBounds (layout.palette);

    outputViewport.setVisible (! collapsed.output);
    outputViewport.setBounds (layout.output);

    modulationViewport.setVisible (! collapsed.modulation);
    modulationViewport.setBounds (layout.modulation);
    // Read back from the viewport, so its bounds have to be set first.
    modulationPanel.setPanelWidth (modulationViewport.getWidth());

    scopePanel.setBounds (layout.scope);
    groupTabs.setBounds (layout.groupTabs);
    canvasViewport.setBounds (layout.canvas);
    // The canvas keeps at least the size of its card area and scrolls in a smaller viewport; in a
    // larger one it grows to fill it.
    canvas.setSize (std::max (canvasViewport.getWidth(), CardGeometry::canvasWidth),
                    std::max (canvasViewport.getHeight(), CardGeometry::canvasHeight));
}

// The number in the type has to match the list: with fewer entries the rest would be null
// pointers, which addOverlays and isAnOverlayOpen would dereference.
std::array<OverlayPanel*, 12> ThudmeshAudioProcessorEditor::getOverlays()
{
    return {
        &spectrumOverlay,      &eqEditor,         &sampleEditor,     &curveEditor,
        &clipperEditor,        &phatFilterEditor, &autoFilterEditor, &dualFilterEditor,
        &advancedReverbEditor, &bitcrusherEditor, &compressorEditor, &presetBrowser,
    };
}

std::array<juce::Component*, 5> ThudmeshAudioProcessorEditor::getHeldViews() noexcept
{
    // All that an overlay covers; the modulation panel stays in view beside it.
    return { &canvasViewport, &outputViewport, &paletteViewport, &groupTabs, &scopePanel };
}

bool ThudmeshAudioProcessorEditor::isAnOverlayOpen()
{
    return std::ranges::any_of (getOverlays(), &OverlayPanel::isOpen);
}

void ThudmeshAudioProcessorEditor::addOverlays()
{
    // Added without being made visible, so the overlays start out closed.
    for (auto* overlay : getOverlays())
        zoomRoot.addChildComponent (overlay);

    sampleEditor.onEditEnvelope = [this] (int slot, bool pitch)
    { curveEditor.open (pitch ? CurveKind::samplePitchEnvCurve : CurveKind::sampleAmpEnvCurve, slot); };
}

void ThudmeshAudioProcessorEditor::openCurveEditorForSlot (int slot)
{
    const auto type = plugin.params.moduleTypeOf (slot);
    // Stays in force for every module type that is not one of the three below.
    auto kind = CurveKind::distCurve;

    if (type.is (UtilityType::volumeShaper))
        kind = CurveKind::volShaperCurve;
    else if (type.is (UtilityType::waveshaper))
        kind = CurveKind::waveshaperCurve;
    else if (type.is (UtilityType::pitchEnvelope))
        kind = CurveKind::pitchEnvCurve;

    curveEditor.open (kind, slot);
}

void ThudmeshAudioProcessorEditor::wirePalette()
{
    // The stored state goes in before the callbacks are set, so restoring it cannot write it back
    // through them.
    const auto& stored = plugin.layoutTree;
    palette.setFavourites (parseModuleList (stored[LayoutKeys::favoriteModules]));
    // Split at the commas that onCollapsedChanged joins with, so a category's name must not
    // contain one.
    palette.setCollapsedCategories (
        juce::StringArray::fromTokens (stored[LayoutKeys::collapsedPaletteCategories].toString(), ",", {}));

    palette.onAdd = [this] (ModuleType type) { canvas.addModule (type); };

    palette.onFavouritesChanged = [this] (const ModuleList& favourites)
    { storeSetting (LayoutKeys::favoriteModules, formatModuleList (favourites)); };

    palette.onCollapsedChanged = [this] (const juce::StringArray& categories)
    { storeSetting (LayoutKeys::collapsedPaletteCategories, categories.joinIntoString (",")); };
}

void ThudmeshAudioProcessorEditor::wireModuleEditors()
{
    // The inner function refers to the overlay itself and not to the parameter of the outer one,
    // so it stays valid after opens returns, as long as the editor lives.
    const auto opens = [] (auto& overlay) { return [&overlay] (int slot) { overlay.open (slot); }; };

    canvas.onOpenEqEditor = opens (eqEditor);
    canvas.onOpenSampleEditor = opens (sampleEditor);
    canvas.onOpenClipperEditor = opens (clipperEditor);
    canvas.onOpenPhatFilterEditor = opens (phatFilterEditor);
    canvas.onOpenAutoFilterEditor = opens (autoFilterEditor);
    canvas.onOpenDualFilterEditor = opens (dualFilterEditor);
    canvas.onOpenAdvancedReverbEditor = opens (advancedReverbEditor);
    canvas.onOpenBitcrusherEditor = opens (bitcrusherEditor);
    canvas.onOpenCompressorEditor = opens (compressorEditor);
    canvas.onOpenCurveEditor = [this] (int slot) { openCurveEditorForSlot (slot); };
    canvas.isDualFilterEditorOpenFor = [this] (int slot) { return slot == dualFilterEditor.getCurrentSlot(); };
}

void ThudmeshAudioProcessorEditor::wirePresets()
{
    // A new preset brings the canvas back to the main level, whether it comes from these controls
    // or from the browser. The browser also refreshes the lists in the header, both on a change
    // and when it closes.
    presetControls.onPresetLoaded = [this] { canvas.setCurrentGroup (mainLevel); };
    presetControls.onBrowse = [this] { presetBrowser.open(); };
    presetBrowser.onClosed = [this] { presetControls.refreshLists(); };
    presetBrowser.onPresetChanged = [this]
    {
        canvas.setCurrentGroup (mainLevel);
        presetControls.refreshLists();
    };
}

} // namespace Thudmesh
