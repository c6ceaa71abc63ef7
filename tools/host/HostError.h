#pragma once

#include <juce_core/juce_core.h>

#include <stdexcept>

namespace Thudmesh::Host
{
/** Ends the run with one line for the user. */
struct HostError final : std::runtime_error
{
    explicit HostError (const juce::String& line) : runtime_error (line.toStdString()) {}
};
} // namespace Thudmesh::Host
