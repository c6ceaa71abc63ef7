#pragma once

#include "ui/canvas/CanvasMarks.h"
#include "ui/canvas/CardStack.h"

// Editing an EQ's bands on its card. Points are the canvas's.

namespace Thudmesh
{
/** Finds a dot where the face draws it, modulation included. */
std::optional<EqDot> findEqCardDotAt (const ThudmeshAudioProcessor&, const PatchSnapshot&, const CardStack&,
                                      juce::Point<int>);

void moveEqCardDot (ThudmeshAudioProcessor&, const PatchSnapshot&, EqDot, juce::Point<int>);

/** Removes the band whose dot is at the point, or adds one there. */
void addOrRemoveEqBand (ThudmeshAudioProcessor&, const PatchSnapshot&, int slot, juce::Point<int>);
} // namespace Thudmesh
