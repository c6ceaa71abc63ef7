#pragma once

#include <juce_core/juce_core.h>

/** The tree types and properties of the saved state, which presets, banks and pins share. */
namespace Thudmesh::StateIds
{
inline const juce::Identifier root { "THUDMESH_STATE" };
inline const juce::Identifier parameters { "PARAMETERS" }, param { "PARAM" }, id { "id" }, value { "value" };
inline const juce::Identifier layout { "LAYOUT" };
inline const juce::Identifier connections { "CONNECTIONS" }, cable { "C" };
inline const juce::Identifier src { "src" }, dest { "dest" }, amount { "amt" }, port { "port" };
inline const juce::Identifier pins { "PINS" }, pin { "PIN" }, pinName { "name" }, pinTime { "t" };
} // namespace Thudmesh::StateIds
