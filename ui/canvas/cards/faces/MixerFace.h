#pragma once

#include "model/Connection.h"

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace Thudmesh
{

/** The index in cables of the one whose fader is at this point of a Mixer's card, or -1. */
int findMixerFaderAt (std::span<const Connection> cables, int slot, juce::Point<int> positionInCard);

} // namespace Thudmesh
