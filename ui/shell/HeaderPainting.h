#pragma once

#include "ui/shell/EditorLayout.h"

namespace Thudmesh
{

/** The window's background and all of the header that is not a control, in content units. */
void paintHeader (juce::Graphics&, const EditorLayout&, int numModules);

/** What a component's children paint whole, in its coordinates: those that are opaque, and what a viewport shows of an
    opaque view. The framework paints a parent over the bounding box of what these leave of a repainted region, which
    often takes in a panel that repaints; its parent need not paint there as well.
*/
juce::RectangleList<int> getOpaqueCover (const juce::Component& parent);

} // namespace Thudmesh
