#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

/*  settings.xml holds what belongs to the computer, not to a patch. Editors share it, so nothing is cached. */
namespace Thudmesh
{

inline constexpr auto rendererKey = "renderer";
inline constexpr int automaticRenderer = -1;

/** The chosen rendering engine: 0 (software), 1 (Direct2D) or automaticRenderer. */
int readMachineSetting();

/** Whatever else the file holds is kept. Of a file that cannot be read whole, such as a damaged one, only the
    attributes of the root's start tag are kept.
*/
void writeMachineSetting (const juce::String& key, const juce::String& value);

/** Whether a window that offers so many engines, and now uses this one, has to switch for the setting. */
constexpr bool needsRendererSwitch (int setting, int numEngines, int currentEngine) noexcept
{
    return setting != automaticRenderer && setting < numEngines && setting != currentEngine;
}

/** Of the window that holds the component; 0 while there is none. */
int countRenderingEngines (const juce::Component&);

void applyRendererSetting (juce::Component&);

} // namespace Thudmesh
