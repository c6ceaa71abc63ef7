#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** A box filter in linear light, weighted by alpha, so that thin bright lines keep their brightness. */
juce::Image downscaleImageLinearLight (const juce::Image& source, int width, int height);

} // namespace Thudmesh
