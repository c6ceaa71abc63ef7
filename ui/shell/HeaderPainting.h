#pragma once

#include "ui/shell/EditorLayout.h"

namespace Thudmesh
{

/** The window's background and all of the header that is not a control, in content units. */
void paintHeader (juce::Graphics&, const EditorLayout&, int numModules);

} // namespace Thudmesh
