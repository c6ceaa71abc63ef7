#pragma once

#include <juce_graphics/juce_graphics.h>

namespace Thudmesh
{

/** The logo as the header and the help dialog show it: 200 wide. */
juce::Image createLogo();

} // namespace Thudmesh
