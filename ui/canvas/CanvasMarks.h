#pragma once

#include "ui/canvas/PatchSnapshot.h"

namespace Thudmesh
{
struct OutputPin
{
    int node = noNode;
    int port = 0;

    bool operator== (const OutputPin&) const = default;
};

struct EqDot
{
    int slot = noSlot;
    int band = -1; // counted from 0

    bool operator== (const EqDot&) const = default;
};

struct PendingCable
{
    OutputPin from;
    juce::Point<int> to;

    bool operator== (const PendingCable&) const = default;
};

/** What the pointer is at or doing, as far as it shows in the picture. */
struct CanvasMarks
{
    // Drawn by the cards.
    int swapSourceSlot = noSlot;
    int modDropSlot = noSlot, modDropControl = -1;
    int dragCable = noCable; // its amount is being dragged
    EqDot dragEqDot;

    // Drawn with the cables.
    OutputPin hoveredPin;
    int hoveredCable = noCable;
    int insertCable = noCable;
    std::optional<PendingCable> pendingCable;

    bool operator== (const CanvasMarks&) const = default;
};
} // namespace Thudmesh
