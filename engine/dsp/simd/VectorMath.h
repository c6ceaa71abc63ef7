#pragma once

#include "engine/dsp/Stereo.h"

#include <span>

// Functions of many values at once, with the widest instructions that the processor has, chosen when first called.
// Each works in double precision and rounds once: the exact result or the float beside it, at most two steps from the
// library's own call for one value.

namespace Thudmesh::VectorMath
{

/** Each value's hyperbolic tangent, in place. */
void tanhEach (std::span<float> values) noexcept;
void tanhEach (std::span<Stereo> frames) noexcept;

/** Each value's sine, in place; for angles within +-39000 radians. */
void sinEach (std::span<float> radians) noexcept;

/** Each value's power of 2, in place; for powers within +-126. */
void exp2Each (std::span<float> powers) noexcept;

/** Each value's base-2 logarithm, in place; for values from 1e-30 to 1e30. */
void log2Each (std::span<float> values) noexcept;

/** Each value in dB as a gain, in place; for -600 to +600 dB. */
void dbToGainEach (std::span<float> decibels) noexcept;

/** Each value's sine and cosine, within a few steps of a double, for angles within +-39000 radians. */
void sinCosEach (std::span<const double> radians, std::span<double> sines, std::span<double> cosines) noexcept;

} // namespace Thudmesh::VectorMath
