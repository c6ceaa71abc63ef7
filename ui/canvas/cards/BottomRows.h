#pragma once

#include "ui/canvas/cards/faces/FaceSnapshot.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** Whichever of the stack stepper, the sync or trigger pill, "Edit" and "Freeze" the module has. */
void drawBottomRows (juce::Graphics&, juce::Rectangle<int> card, const FaceSnapshot&);

} // namespace Thudmesh
