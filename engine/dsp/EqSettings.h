#pragma once

#include "engine/dsp/EqBand.h"
#include "engine/dsp/Math.h"
#include "model/Parameters.h"

// How an EQ's parameters become the settings of its bands: the sound and the drawn curves read them alike.

namespace Thudmesh
{

/** What the whole EQ does to each band. */
struct EqWhole
{
    /** `valueOf (Param)` gives a parameter's value, as it is to be heard or drawn. */
    template <typename ValueOf>
    static EqWhole read (ValueOf valueOf) noexcept
    {
        const auto isEasy = EqMode ((int) valueOf (Param::eqMode)) == EqMode::easy;
        return { .isEasy = isEasy,
                 .numBands = isEasy ? numEasyEqBands : limit ((int) valueOf (Param::eqBandCount), 0, numEqBands),
                 .gainOffsetDb = valueOf (Param::eqOffset),
                 .frequencyFactor = semitonesToRatio (valueOf (Param::eqFreqOffset)) };
    }

    /** A band's settings with its three values that a route may move, and the whole's offsets on them. */
    EqBandSettings offset (EqBandSettings band, float hz, float gainDb, float q) const noexcept
    {
        band.hz = offsetHz (hz);
        band.gainDb = gainDb + gainOffsetDb;
        band.q = q;
        return band;
    }

    float offsetHz (float hz) const noexcept { return clampAudible (hz * frequencyFactor); }

    EqBandSettings offset (const EqBandSettings& band) const noexcept
    {
        return offset (band, band.hz, band.gainDb, band.q);
    }

    /** A band's settings as stored: the whole's offsets are yet to come, but for M-Shape's side gains. */
    template <typename ValueOf>
    EqBandSettings readBand (ValueOf valueOf, int band) const noexcept
    {
        const auto read = [&] (Param first) { return valueOf (eqParam (first, band)); };
        const auto storedType = EqBandType ((int) read (Param::eqType1));
        const auto type = isEasy ? easyEqBandType (band, storedType) : storedType;

        // Only for M-Shape are the low and high values gains.
        const auto sideOffsetDb = type == EqBandType::mShape ? gainOffsetDb : 0.0f;

        return { .type = type,
                 .hz = read (Param::eqFreq1),
                 .gainDb = read (Param::eqGain1),
                 .q = read (Param::eqQ1),
                 .slopeIndex = (int) read (Param::eqSlope1),
                 .lowDb = read (Param::eqLowGain1) + sideOffsetDb,
                 .highDb = read (Param::eqHighGain1) + sideOffsetDb,
                 .resonatorMode = EqResonatorMode ((int) read (Param::eqResMode1)) };
    }

    bool isEasy = false;
    int numBands = 0;
    float gainOffsetDb = 0.0f;
    float frequencyFactor = 1.0f;
};

} // namespace Thudmesh
