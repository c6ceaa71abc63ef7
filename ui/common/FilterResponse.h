#pragma once

#include "engine/dsp/FilterVoice.h"
#include "model/FilterTypes.h"
#include "model/Parameters.h"
#include "ui/common/ResponseMath.h"

#include <functional>
#include <optional>

namespace Thudmesh
{

/** The curve of any filter type, lifted by its drive. Nothing for those that never hold still: AM, Chorus and S&H. */
std::optional<Decibels> filterResponseDb (const ResponseGrid&, const FilterSettings&);

/** The biquad whose response has the shape of the state-variable filter's. Its band-pass peaks at 0 dB. */
BiquadCoefficients computeFilterCoefficients (FilterType, float cutoffHz, float q, double sampleRate);

enum class DualFilterUnit
{
    a,
    b
};

/** The function gives the plain values of one slot, with or without their modulation. */
FilterSettings readDualFilter (const std::function<float (Param)>& valueOf, DualFilterUnit);

} // namespace Thudmesh
