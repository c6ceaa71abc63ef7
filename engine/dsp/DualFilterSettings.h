#pragma once

#include "engine/dsp/FilterVoice.h"
#include "model/FilterTypes.h"
#include "model/Parameters.h"

// What the knobs of the Dual Filter mean. The sound and the drawn curves both start here.

namespace Thudmesh
{

enum class DualFilterUnit
{
    a,
    b
};

/** `valueOf` gives the plain values of one slot, with or without their modulation. */
template <typename ValueOf>
FilterSettings readDualFilter (const ValueOf& valueOf, DualFilterUnit unit)
{
    const auto read = [&] (Param ofA, Param ofB) { return valueOf (unit == DualFilterUnit::a ? ofA : ofB); };

    return { .type = filterTypeOf (DualFilterType ((int) read (Param::dualFilterAType, Param::dualFilterBType))),
             .cutoffHz = read (Param::dualFilterACutoff, Param::dualFilterBCutoff),
             .resonance = fromPercent (read (Param::dualFilterAReso, Param::dualFilterBReso)),
             .drivePercent = read (Param::dualFilterADrive, Param::dualFilterBDrive),
             .slope = FilterSlope ((int) read (Param::dualFilterAWidth, Param::dualFilterBWidth)),
             .numStages = filterRangeToSlope ((int) read (Param::dualFilterARange, Param::dualFilterBRange)) };
}

} // namespace Thudmesh
