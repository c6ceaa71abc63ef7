#pragma once

#include "model/Choices.h"

#include <span>

// The geometry of the EQ's band types, shared by the sound and the drawn curves.

namespace Thudmesh
{

inline constexpr int numEasyEqBands = 3;

/** The type that a band of the Easy EQ takes: low shelf or cut, bell, high shelf or cut, or a bell anywhere. */
EqBandType easyEqBandType (int band, EqBandType requested) noexcept;

/** The share of a Bell's gain in its flat-topped part: 0 for a band that is narrow for its gain, 1 for a wide one. */
float eqShapeBlendFactor (float gainDb, float q, int numSections) noexcept;

/** The corner of a shelf of amplitude `factor` whose midpoint is to lie at `hz`. */
float cornerFrequencyFromQ (float hz, float factor, double sampleRate) noexcept;

struct EqBandEdges
{
    float lower, upper; // Hz
};

EqBandEdges eqBandEdgeFrequencies (float centreHz, float q) noexcept;

/** The peaks of an M-Resonator band. It starts with the band's own frequency and gain. */
struct PartialList
{
    struct Partial
    {
        float hz, gainDb;
    };

    PartialList (float baseHz, float gainDb, EqResonatorMode spacing) noexcept
        : mode (spacing), partials { { { baseHz, gainDb } } }
    {}

    std::span<const Partial> all() const noexcept { return { partials.data(), count }; }

    EqResonatorMode mode;
    std::array<Partial, 16> partials;
    std::size_t count = 1;
};

/** Adds harmonics above or below the first partial: none for an amount of -30 dB, up to seven for +30 dB. */
void appendHarmonicPartials (PartialList&, float amountDb, bool above) noexcept;

} // namespace Thudmesh
