#pragma once

#include "engine/dsp/simd/Targets.h"

#include <gtest/gtest.h>

namespace Thudmesh
{

/** Runs `check` with each instruction set that the processor has, the plain one last, then lets the best be chosen
    again.
*/
template <typename Check>
void onEveryTarget (Check check)
{
    for (const auto target : Simd::availableTargets())
    {
        SCOPED_TRACE (Simd::nameOf (target));
        Simd::useOnly (target);
        check();
    }

    Simd::useOnly (0);
}

} // namespace Thudmesh
