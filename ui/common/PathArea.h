#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** The area between a line that runs from left to right and a level, ready to be filled. */
inline juce::Path areaBetween (juce::Path line, float baselineY)
{
    const auto bounds = line.getBounds();

    line.lineTo (bounds.getRight(), baselineY);
    line.lineTo (bounds.getX(), baselineY);
    line.closeSubPath();
    return line;
}

} // namespace Thudmesh
