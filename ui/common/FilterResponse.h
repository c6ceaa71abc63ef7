#pragma once

#include "engine/dsp/DualFilterSettings.h"
#include "ui/common/ResponseMath.h"

#include <optional>

namespace Thudmesh
{

/** The curve of any filter type, lifted by its drive. Nothing for those that never hold still: AM, Chorus and S&H. */
std::optional<Decibels> filterResponseDb (const ResponseGrid&, const FilterSettings&);

/** The biquad whose response has the shape of the state-variable filter's. Its band-pass peaks at 0 dB. */
BiquadCoefficients computeFilterCoefficients (FilterType, float cutoffHz, float q, double sampleRate);

} // namespace Thudmesh
