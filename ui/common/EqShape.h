#pragma once

#include "model/Parameters.h"
#include "ui/common/ResponsePlot.h"

#include <functional>
#include <optional>

namespace Thudmesh
{

/** One band as it is drawn: the offsets of the whole EQ are already in its frequency and gains. */
struct EqBandShape
{
    bool operator== (const EqBandShape&) const = default;

    /** Low pass and High pass have no gain: their dots stay on the 0 dB line. */
    bool isPassFilter() const noexcept { return type == EqBandType::lowPass || type == EqBandType::highPass; }

    juce::Point<float> dotOn (const ResponsePlot&) const noexcept;
    juce::Colour colour() const noexcept;

    EqBandType type = EqBandType::bell; ///< In Easy mode, the role that the band takes.
    float frequency = 1000.0f;          ///< Hz
    float gain = 0.0f;                  ///< dB
    float q = 1.0f;
    int slope = 1;                 ///< 0 to 15, for 6 to 96 dB/oct.
    float low = 0.0f, high = 0.0f; ///< M-Shape: the outer and inner gain. M-Resonator: the range down and up.
    EqResonatorMode harmonics = EqResonatorMode::regular;
    bool bypassed = false;
};

/** What the card and the editor of an EQ draw and hit-test. */
struct EqShape
{
    /** The function gives the plain values of one slot: modulated for the card, as set for the editor. */
    static EqShape read (const std::function<float (Param)>& valueOf);

    bool operator== (const EqShape&) const = default;

    int numBands() const noexcept { return (int) bands.size(); }

    /** The sum over the bands that are not bypassed. The output gain and the mix are no part of it. */
    Decibels responseDb (const ResponseGrid&) const;

    /** The lowest band whose dot is at most this far from a point inside the plot. */
    std::optional<int> findDotAt (const ResponsePlot&, juce::Point<int>, float radius) const;

    /** The `eqFreq` and the `eqGain` that put a band's dot at a place. */
    float frequencyFor (const ResponsePlot&, float x) const noexcept;
    float gainFor (const ResponsePlot&, float y) const noexcept;

    bool easy = false;
    float gainOffset = 0.0f; ///< dB
    float frequencyFactor = 1.0f;
    std::vector<EqBandShape> bands;
};

Decibels eqBandCurveDb (const ResponseGrid&, const EqBandShape&);

} // namespace Thudmesh
