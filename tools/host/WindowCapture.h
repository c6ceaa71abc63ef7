#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh::Host
{
/** What a desktop window shows, as the window system has it: a plug-in draws into a child window of its own. */
juce::Image captureWindow (const juce::Component& window);
} // namespace Thudmesh::Host
