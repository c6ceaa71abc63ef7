#pragma once

#include "ui/canvas/CanvasMarks.h"
#include "ui/canvas/CardStack.h"

#include <bitset>

namespace Thudmesh
{
/** Where each cable enters its destination, which is also its amount handle. */
std::vector<juce::Point<int>> computeCableInputPoints (const PatchSnapshot&);

juce::Path makeCablePath (juce::Point<int> from, juce::Point<int> to);

/** The pins that a node shows at this level, from top to bottom. */
std::vector<OutputPin> outputPinsOf (const PatchSnapshot&, int node);

/** Which nodes lead to which, through every cable of the patch. */
class NodeGraph
{
public:
    explicit NodeGraph (std::span<const Connection>);

    /** Every node reaches itself. */
    bool isReachable (int start, int target) const noexcept;
    bool isFeedback (const Connection& cable) const noexcept { return isReachable (cable.dest, cable.src); }

private:
    std::array<std::bitset<numNodes>, numNodes> reaches;
};

// Hit tests. Only what the level shows can be hit.
OutputPin findOutputPinAt (const PatchSnapshot&, const CardStack&, juce::Point<int>);
int findCableHandleAt (const PatchSnapshot&, juce::Point<int>);
int findCableNear (const PatchSnapshot&, juce::Point<int>, float maxDistance = 10.0f);
} // namespace Thudmesh
