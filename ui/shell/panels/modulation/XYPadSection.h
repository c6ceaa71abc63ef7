/*
 * A section that edits two pad parameters, together in a square or singly in the lines below it.
 * It holds references to the parameters, the layout and the undo history, which must outlive it,
 * beside copies of what is on screen.
 */
#pragma once

#include "model/Limits.h"
#include "ui/shell/panels/modulation/PanelSection.h"
#include "ui/shell/panels/modulation/SourceChip.h"

namespace Thudmesh
{

/** The X-Y pad, with a line for each axis: a name to drag or rename, and a value to drag or type. */
class XYPadSection : public PanelSection
{
public:
    explicit XYPadSection (Uses<const ShownParameters, PatchLayout, UndoHistory>);

    void refresh() override;

    void mouseDown (const juce::MouseEvent&) override;
    void mouseDrag (const juce::MouseEvent&) override;

private:
    static juce::Rectangle<int> square() { return { inset, contentTop, 120, 120 }; }
    juce::Rectangle<int> valueArea (size_t axis) const;

    void pressValue (size_t axis, int numClicks);
    void setPadFromPoint (juce::Point<int>);
    void showRenameAxisDialog (size_t axis);

    void paintContent (juce::Graphics&) override;
    void paintXYPad (juce::Graphics&) const;
    void paintAxis (juce::Graphics&, size_t axis) const;

    const LiveParameters& params;
    PatchLayout& layout;
    UndoHistory& history;
    std::array<SourceChip, numPadAxes> chips { SourceChip (ModSource::padX, "X"), SourceChip (ModSource::padY, "Y") };
    // What the paint methods draw, so a changed parameter becomes visible through refresh().
    std::array<float, numPadAxes> shownValues {};

    // At most one of this and padValueAxis is set, since the square and the value areas don't
    // overlap.
    bool padDragging = false;
    std::optional<size_t> padValueAxis;
    // Has a meaning only while padValueAxis is set.
    float padValueAtPress = 0;
};

} // namespace Thudmesh
