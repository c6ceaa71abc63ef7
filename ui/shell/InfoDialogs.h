#pragma once

#include "platform/BuildSettings.h"
#include "platform/UpdateChecker.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace Thudmesh
{

/** The version, the way to the manual where there is one and, where the editor's window offers a choice, the
    graphics engine.
*/
void showHelpDialog (juce::Component& editor, const juce::Image& logo, int numRenderingEngines,
                     const juce::String& manualAddress = BuildSettings::manualUrl());

/** Calls back when the user has skipped the version, which by then no longer counts as available. Offers the
    download only where there is an address to go to.
*/
void showUpdateDialog (juce::Component& editor, std::shared_ptr<UpdateChecker::Info>, std::function<void()> onSkipped);

} // namespace Thudmesh
