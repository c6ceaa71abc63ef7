#pragma once

#include "ui/canvas/ModuleTraits.h"

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh {

juce::Colour categoryAccentColour(ColourCategory);
juce::Colour categoryTintColour(ColourCategory);

inline juce::Colour accentColourOf(ModuleType type) {
  return categoryAccentColour(moduleColourCategory(type));
}

} // namespace Thudmesh
