#pragma once

#include "model/Parameters.h"

namespace Thudmesh
{

/** A plain value as short as a card's badge needs it: the item of a choice, "1.5k", "+2 st". */
juce::String formatCardControlValue (float value, Param, bool phaserIsFrozen = false);

/** "Mix-out", "Gain" or "Ceiling" on the output node. */
juce::String formatMasterValue (float value, Global);

} // namespace Thudmesh
