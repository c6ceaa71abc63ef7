#pragma once

#include <juce_graphics/juce_graphics.h>

#include <span>

namespace Thudmesh
{

/** The top-left corner nearest to the one asked for where a card of this size keeps a gap to every card taken, and
    stays on the canvas. The corner asked for, kept on the canvas, when there is no such spot.
*/
juce::Point<int> nearestFreeCorner (juce::Point<int> wanted, juce::Point<int> size,
                                    std::span<const juce::Rectangle<int>> taken);

} // namespace Thudmesh
