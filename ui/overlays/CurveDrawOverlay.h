#pragma once

#include "plugin/Uses.h"
#include "ui/common/OverlayPanel.h"
#include "ui/overlays/CurvePlot.h"
#include "ui/overlays/CurveShape.h"

namespace Thudmesh
{

class Analysis;
class CurveStore;
class PatchLayout;
class WholePatch;

/** Shapes one of the patch's curve tables, freehand or by nodes and bends. */
class CurveDrawOverlay final : public OverlayPanel
{
public:
    enum class Mode
    {
        draw,
        points
    };

    enum class Button
    {
        reset,
        draw,
        points,
        gridX,
        gridY,
        snap
    };

    explicit CurveDrawOverlay (Uses<CurveStore, WholePatch, PatchLayout, Analysis>);

    /** The index is a slot, or for CurveKind::lfoCurve an LFO. */
    void open (CurveKind, int index);

    juce::String getCurveTitle() const;
    Mode getMode() const noexcept { return mode; }
    CurvePlot getPlot() const;
    juce::Rectangle<int> getButtonBounds (Button) const;

    /** The key to the input and output traces of a volume shape, in a row above the plot that nothing drawn crosses.
        Empty for the other kinds.
    */
    juce::Rectangle<int> getLegendBounds() const;
    juce::Rectangle<int> getTitleBandBounds() const override;

private:
    static constexpr std::array buttons { Button::reset, Button::draw,  Button::points,
                                          Button::gridX, Button::gridY, Button::snap };

    /** At most one of these is set, from a press to its release. */
    struct Drag
    {
        std::optional<size_t> node, segment;
        std::optional<juce::Point<int>> strokeEnd;
    };

    bool contentMouseDown (const juce::MouseEvent&) override;
    void contentMouseDrag (const juce::MouseEvent&) override;
    void contentMouseUp (const juce::MouseEvent&) override;
    void closing() override;

    void pressButton (Button);
    void pressInPointsMode (const juce::MouseEvent&);
    juce::Point<float> snappedPointAt (const juce::MouseEvent&) const;
    void drawFreehandSegment (juce::Point<int> from, juce::Point<int> to);

    CurveTable getCurrentCurve() const;
    const juce::Identifier& getNodeKey() const;
    void loadNodes();
    void followRestoredState();
    void ensureDefaultNodes();
    void commitNodes();

    // CurveDrawPainting.cpp
    void takeLookOfKind();
    void paintContent (juce::Graphics&) override;
    void drawButtons (juce::Graphics&) const;
    void drawGrid (juce::Graphics&) const;
    void drawLiveSignal (juce::Graphics&) const;
    void drawCurve (juce::Graphics&) const;
    void drawNodes (juce::Graphics&) const;

    CurveStore& curves;
    const WholePatch& patch;
    PatchLayout& layout;
    Analysis& analysis;
    CurveKind kind = CurveKind::distCurve;
    int index = 0;
    Mode mode = Mode::draw;
    CurveShape shape;
    CurveGrid grid; // outlasts closing
    Drag drag;
    juce::uint32 seenRestoreCount = 0;
    juce::TimedCallback restoreWatch { [this] { followRestoredState(); } };
};

} // namespace Thudmesh
