#pragma once

#include "engine/dsp/EqBand.h"
#include "model/Parameters.h"
#include "ui/common/ResponsePlot.h"

#include <functional>
#include <optional>

namespace Thudmesh
{

/** One band as it is drawn. In Easy mode its type is the role that it takes. */
struct EqBandShape : EqBandSettings
{
    bool operator== (const EqBandShape&) const = default;

    /** Low pass and High pass have no gain: their dots stay on the 0 dB line. */
    bool isPassFilter() const noexcept { return type == EqBandType::lowPass || type == EqBandType::highPass; }

    juce::Point<float> dotOn (const ResponsePlot&) const noexcept;
    juce::Colour colour() const noexcept;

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

/** The response of the very sections that the engine runs for the band. */
Decibels eqBandCurveDb (const ResponseGrid&, const EqBandSettings&);

} // namespace Thudmesh
