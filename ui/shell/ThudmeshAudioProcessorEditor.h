#pragma once

#include "plugin/ThudmeshAudioProcessor.h"
#include "ui/canvas/GroupTabBar.h"
#include "ui/canvas/PaletteBar.h"
#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/common/SteadyComboBox.h"
#include "ui/common/ThudmeshLookAndFeel.h"
#include "ui/overlays/AdvancedReverbEditorOverlay.h"
#include "ui/overlays/AutoFilterEditorOverlay.h"
#include "ui/overlays/BitcrusherEditorOverlay.h"
#include "ui/overlays/ClipperEditorOverlay.h"
#include "ui/overlays/CompressorEditorOverlay.h"
#include "ui/overlays/CurveDrawOverlay.h"
#include "ui/overlays/DualFilterEditorOverlay.h"
#include "ui/overlays/PhatFilterEditorOverlay.h"
#include "ui/overlays/eq/EqEditorOverlay.h"
#include "ui/overlays/sample/SampleEditorOverlay.h"
#include "ui/shell/EditorLayout.h"
#include "ui/shell/HeaderPainting.h"
#include "ui/shell/panels/analysers/ScopePanel.h"
#include "ui/shell/panels/analysers/SpectrumEditorOverlay.h"
#include "ui/shell/panels/modulation/ModulationPanel.h"
#include "ui/shell/panels/output/OutputPanel.h"
#include "ui/shell/presets/PresetBrowserOverlay.h"
#include "ui/shell/presets/PresetControls.h"

namespace Thudmesh
{

/** The plug-in's window. It owns every panel and overlay, places them inside one zoomed child and wires them
    to each other. Its view settings are LAYOUT properties, so they travel with the project, outside undo.
*/
class ThudmeshAudioProcessorEditor final : public juce::AudioProcessorEditor,
                                           public juce::DragAndDropContainer,
                                           private juce::Timer
{
public:
    explicit ThudmeshAudioProcessorEditor (ThudmeshAudioProcessor&);
    ~ThudmeshAudioProcessorEditor() override;

    void paint (juce::Graphics&) override;
    void resized() override;
    bool keyPressed (const juce::KeyPress&) override;
    void parentHierarchyChanged() override;

    /** Opens the curve editor on the curve that the slot's module plays. */
    void openCurveEditorForSlot (int slot);

private:
    struct ZoomRoot final : juce::Component
    {
        void paint (juce::Graphics& g) override
        {
            for (const auto& covered : getOpaqueCover (*this))
                g.excludeClipRegion (covered);

            juce::NullCheckedInvocation::invoke (paintHook, g);
        }

        std::function<void (juce::Graphics&)> paintHook;
    };

    // ThudmeshAudioProcessorEditor.cpp
    void addHeader();
    void addControl (juce::Component&, const juce::String& componentId);
    void timerCallback() override;
    void followUpdateCheck();
    void showUpdateDialog();

    // EditorView.cpp: size, zoom and collapsed panels
    void addViewControls();
    void restoreSize();

    /** The work area of the editor's display, in the editor's units. */
    juce::Point<int> displaySize() const;

    /** Lists the zooms that the display holds and selects the one drawn. Returns whether that one changed. */
    bool offerZooms();

    /** The chosen zoom, or the largest one offered if that is smaller. */
    float drawnScale() const;

    /** How large the editor may be where it stands without running off its display. */
    juce::Point<int> roomOnScreen() const;

    /** Sets the resize limits for the zoom within the room, and gives the least size. */
    juce::Point<int> limitSizeTo (juce::Point<int> room);

    /** Takes the size wanted, as far as the room and the zoom allow. */
    void applyUiScale (juce::Point<int> wantedSize);
    void setZoom (float newScale);
    void toggleFitToScreen();
    void fitOwnWindow (juce::DocumentWindow&);
    void fitHostWindow();
    void setSizeWithinLimits (int width, int height);
    void togglePanel (bool CollapsedPanels::*);
    void setCollapsedPanels (CollapsedPanels);
    void updatePanelsButtonText();
    void storeSetting (const juce::Identifier&, const juce::var&);

    // EditorWiring.cpp: panels, canvas and overlays
    void addPanels();
    void addOverlays();
    void wirePalette();
    void wireModuleEditors();
    void wirePresets();
    void placePanels();
    std::array<OverlayPanel*, 12> getOverlays();
    std::array<juce::Component*, 5> getHeldViews() noexcept;
    bool isAnOverlayOpen();

    ThudmeshAudioProcessor& plugin;
    PresetStore presetStore { plugin };
    ThudmeshLookAndFeel lookAndFeel;

    ZoomRoot zoomRoot;
    juce::TooltipWindow tooltipWindow { &zoomRoot, 700 };

    // Panels: each is declared before the viewport that shows it.
    PatchCanvasComponent canvas { plugin };
    GroupTabBar groupTabs { canvas };
    PaletteBar palette;
    ModulationPanel modulationPanel { plugin };
    OutputPanel outputPanel { plugin };
    ScopePanel scopePanel { plugin };
    juce::Viewport canvasViewport, modulationViewport, outputViewport, paletteViewport;

    // Overlays
    SpectrumEditorOverlay spectrumOverlay { plugin };
    EqEditorOverlay eqEditor { plugin };
    SampleEditorOverlay sampleEditor { plugin };
    CurveDrawOverlay curveEditor { plugin };
    ClipperEditorOverlay clipperEditor { plugin };
    PhatFilterEditorOverlay phatFilterEditor { plugin };
    AutoFilterEditorOverlay autoFilterEditor { plugin };
    DualFilterEditorOverlay dualFilterEditor { plugin };
    AdvancedReverbEditorOverlay advancedReverbEditor { plugin };
    BitcrusherEditorOverlay bitcrusherEditor { plugin };
    CompressorEditorOverlay compressorEditor { plugin };
    PresetBrowserOverlay presetBrowser { plugin, presetStore };

    // Header
    juce::Image headerLogo;
    juce::ImageComponent headerLogoComponent;
    PresetControls presetControls { presetStore };
    juce::TextButton undoButton { "Undo" }, redoButton { "Redo" };
    juce::TextButton hidePanelsButton, fitButton { "Fit to Screen" };
    SteadyComboBox zoomBox;
    juce::TextButton updateButton { "Update" }, helpButton { "?" };
    juce::TextButton paletteToggle, outputToggle, modulationToggle;

    EditorLayout layout;
    juce::Rectangle<int> laidOutBounds;
    float uiScale = 1.0f; ///< As chosen; a smaller display may draw less.
    size_t numZoomsOffered = zoomFactors.size();
    std::array<juce::Point<int>, zoomFactors.size()> sizeAtZoom {}; ///< What each zoom had when it was left.
    CollapsedPanels collapsed;
    bool fittedToScreen = false;
    juce::Rectangle<int> boundsBeforeFit;
    int lastModuleCount = 0;
    bool updateDialogShown = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThudmeshAudioProcessorEditor)
};

} // namespace Thudmesh
