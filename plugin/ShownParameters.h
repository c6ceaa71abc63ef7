#pragma once

#include "engine/EngineDisplay.h"
#include "model/LiveParameters.h"

namespace Thudmesh
{
/** The parameters, and the engine's copy of what the modulation makes of them, for the controls that show them. */
class ShownParameters
{
public:
    virtual ~ShownParameters() = default;

    virtual const LiveParameters& getLiveParameters() const noexcept = 0;
    virtual const EngineDisplay& getEngineDisplay() const noexcept = 0;
};
} // namespace Thudmesh
