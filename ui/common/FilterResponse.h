#pragma once

#include "model/Parameters.h"
#include "ui/common/ResponseMath.h"

#include <functional>
#include <optional>

namespace Thudmesh
{

/** A multi-mode filter in the terms of the Filter module, into which the other filter modules translate. */
struct FilterShape
{
    bool operator== (const FilterShape&) const = default;

    FilterType type = FilterType::bypass;
    float cutoff = 1000.0f; ///< Hz
    float resonance = 0.0f; ///< 0 to 1
    int slope = 1;          ///< 0 to 3: 6 to 24 dB/oct, or the width of Bandpass and Peak.
    int stages = 12;        ///< The teeth of a comb or the sections of a phaser.
    float drive = 0.0f;     ///< Percent; lifts the whole curve.
};

/** Nothing for the types that move too fast to have a curve: AM, Chorus and S&H. */
std::optional<Decibels> filterResponseDb (const ResponseGrid&, const FilterShape&);

enum class DualFilterUnit
{
    a,
    b
};

/** The function gives the plain values of one slot, with or without their modulation. */
FilterShape readDualFilter (const std::function<float (Param)>& valueOf, DualFilterUnit);

} // namespace Thudmesh
