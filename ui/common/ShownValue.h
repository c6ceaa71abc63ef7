#pragma once

#include "model/Parameters.h"

namespace Thudmesh
{

class ShownParameters;

/** A parameter as it sounds at this moment, with the modulation applied by the engine's own rules. */
struct ShownValue
{
    bool operator== (const ShownValue&) const = default;

    float plain = 0;          ///< In the parameter's units.
    float travel = 0;         ///< How far the modulation has moved it, as a signed part of the knob's travel.
    bool isModulated = false; ///< Read-outs are pink while this is set.
};

/** Works for every parameter; one that is no modulation destination just gives its value. */
ShownValue shownValueOf (const ShownParameters&, ParamRef);

} // namespace Thudmesh
