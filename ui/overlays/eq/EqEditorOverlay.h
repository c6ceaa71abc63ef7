#pragma once

#include "ui/common/SpectrumAnalyser.h"
#include "ui/overlays/ModDropOverlay.h"
#include "ui/overlays/eq/EqBandRow.h"
#include "ui/overlays/eq/EqMainControls.h"
#include "ui/overlays/eq/EqPlotPainting.h"

namespace Thudmesh
{

/** The editor of an EQ module: its curve over the live spectrum, a row of controls per band and the main controls.
    An Advanced EQ scrolls its rows beside the plot; an Easy EQ has its three under it.
*/
class EqEditorOverlay final : public ModDropOverlay
{
public:
    /** The segments of the selector, from left to right. */
    enum class SpectrumSource
    {
        input,
        output,
        both
    };

    explicit EqEditorOverlay (ModuleEditorSources);

    /** The selected band and the spectrum source stay as they were. */
    void open (int slot);

    int getBandCount() const noexcept { return eq.numBands(); }
    bool isEasyMode() const noexcept { return eq.easy; }
    bool isBandCollapsed (int band) const;

    juce::Rectangle<int> getSpectrumSourceBounds() const;
    juce::Rectangle<int> getPlotBounds() const;
    juce::Rectangle<int> getRulerBounds() const;
    juce::Rectangle<int> getMainStripBounds() const;

    std::vector<ModDropTarget> getModDropTargets() const override;

    void mouseDoubleClick (const juce::MouseEvent&) override;
    void mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails&) override;

private:
    static constexpr int numSpectrumSources = 3;

    int getHeaderControlsX() const override { return getSpectrumSourceBounds().getX(); }
    void refresh() override;
    void repaintMoved() override;
    void closing() override;
    void layOutContent() override;

    /** Reads the slot again, and rebinds and lays out what has changed in it. */
    void followParameters();
    void rebindBandControls();
    void showEdit();
    void layOutBandColumn();
    void layOutEasyBands();

    ResponsePlot getPlot() const { return { getPlotBounds() }; }
    ParamRef bandParam (Param first, int band) const noexcept { return { currentSlot, eqParam (first, band) }; }
    bool hasBand (int band) const noexcept { return juce::isPositiveAndBelow (band, eq.numBands()); }

    bool contentMouseDown (const juce::MouseEvent&) override;
    void contentMouseDrag (const juce::MouseEvent&) override;
    void contentMouseUp (const juce::MouseEvent&) override;

    std::optional<int> findBandDotAt (juce::Point<int>) const;
    void pressRuler (int x);
    void pressPlot (const juce::MouseEvent&);
    void beginDotDrag (int band, juce::Point<float> dot, juce::Point<int> mouse);
    void dragDot (const juce::MouseEvent&);
    void setBandFrequencyToNote (int band, int note);
    void endGesture();

    void paintContent (juce::Graphics&) override;
    void paintHeader (juce::Graphics&) const;
    void paintSpectrumSelector (juce::Graphics&) const;
    void paintPlot (juce::Graphics&) const;
    juce::String getTitleText() const;

    EqShape eq;
    EqShape paintedShape;
    juce::String paintedTitle;
    Decibels response; ///< Of eq, at responseRate.
    double responseRate = 0.0;
    mutable EqResponsePicture responsePicture;

    SpectrumSource spectrumSource = SpectrumSource::both;
    SpectrumAnalyser inputSpectrum, outputSpectrum;

    int selectedBand = -1;
    std::optional<int> rulerLastNote; ///< The last one set, while the ruler is dragged.
    int dragBand = -1;
    juce::Point<float> dragDotPosition; ///< Not held inside the plot: the pointer must come back as far as it went.
    juce::Point<int> dragLastMouse;
    bool pressAddedBand = false;

    juce::OwnedArray<EqBandRow> rows;
    juce::Label noBandsHint; ///< In place of the rows, while there are none
    juce::Component content;
    juce::Viewport viewport;
    EqMainControls mainControls { { shown, layout } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EqEditorOverlay)
};

} // namespace Thudmesh
