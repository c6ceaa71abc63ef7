#pragma once

#include "plugin/Uses.h"
#include "ui/canvas/CanvasMarks.h"
#include "ui/canvas/CardStack.h"

// Editing an EQ's bands on its card. Points are the canvas's.

namespace Thudmesh
{
class PatchOperations;
class ShownParameters;

/** Finds a dot where the face draws it, modulation included. */
std::optional<EqDot> findEqCardDotAt (const ShownParameters&, const PatchSnapshot&, const CardStack&, juce::Point<int>);

void moveEqCardDot (const ShownParameters&, const PatchSnapshot&, EqDot, juce::Point<int>);

/** Removes the band whose dot is at the point, or adds one there. */
void addOrRemoveEqBand (Uses<const ShownParameters, PatchOperations>, const PatchSnapshot&, int slot, juce::Point<int>);
} // namespace Thudmesh
