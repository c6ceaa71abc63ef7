#pragma once

#include "ui/canvas/CableGeometry.h"

namespace Thudmesh
{
/** Draws the wiring over the cards. Made anew when the patch changes; a paint visits only what its clip touches. */
class CablePainter
{
public:
    CablePainter (const PatchSnapshot&, const CardStack&);

    bool shows (const PatchSnapshot& otherPatch, const CardStack& otherStack) const
    {
        return patch == otherPatch && stack == otherStack;
    }

    void paintCables (juce::Graphics&, const CanvasMarks&) const;
    void paintPins (juce::Graphics&, const CanvasMarks&) const;

private:
    struct ShownCable
    {
        int index;
        Connection cable;
        juce::Point<int> from, to;
        bool isFeedback;
    };

    juce::Colour portColour (OutputPin) const;
    void paintCable (juce::Graphics&, const ShownCable&, bool highlighted) const;
    void excludeNodesAbove (juce::Graphics&, int node, juce::Rectangle<int> area) const;

    template <typename Draw>
    void drawAtLevelOf (juce::Graphics&, int node, juce::Rectangle<int> area, Draw) const;

    PatchSnapshot patch;
    CardStack stack;
    std::vector<ShownCable> cables;
    std::vector<OutputPin> pins; // from the bottom of the stack to its top
};
} // namespace Thudmesh
