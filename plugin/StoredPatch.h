#pragma once

#include "model/Connection.h"
#include "plugin/ParameterTree.h"

// Between the children of a saved state and the values they stand for, with the migrations of older layouts.

namespace Thudmesh
{
/** Overwrites the values that the tree's PARAM children name. Gives false when it names no known parameter. */
bool readParameters (const juce::ValueTree& stored, ParameterValues&);

/** Brings values that `readParameters` has taken from an older layout up to date. */
void migrateParameters (const juce::ValueTree& stored, ParameterValues&);

/** A cable from before ports existed takes its port from the parameters, so load those first. */
std::vector<Connection> readConnections (const juce::ValueTree& stored, const LiveParameters&);

juce::ValueTree writeConnections (const std::vector<Connection>&);
} // namespace Thudmesh
