#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <span>

namespace Thudmesh
{

/** A knob that can take a dropped modulation source. */
struct ModDropTarget
{
    juce::Component* knob = nullptr;
    int modDestId = -1; // row of the modulation destination table; -1 for none

    bool operator== (const ModDropTarget&) const = default;
};

/** Sets highlight to the first visible knob with a destination under a point of the overlay, or to none. Returns
    whether that changed it.
*/
bool findModDropTarget (const juce::Component& overlay, std::span<const ModDropTarget> targets,
                        juce::Point<int> position, ModDropTarget& highlight);

/** The glow around the knob under a modulation drag; nothing when there is none. */
void drawModDropHighlight (juce::Graphics&, const juce::Component& overlay, const ModDropTarget& highlight);

} // namespace Thudmesh
