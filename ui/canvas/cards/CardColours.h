#pragma once

#include "ui/canvas/ModuleTraits.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

juce::Colour categoryAccentColour (ColourCategory);
juce::Colour categoryTintColour (ColourCategory);

/** The colour of a Band Split's output: port 1 is the low band, 2 the middle and any other the high. */
juce::Colour bandColourOf (int port);

inline juce::Colour accentColourOf (ModuleType type)
{
    return categoryAccentColour (moduleColourCategory (type));
}

} // namespace Thudmesh
