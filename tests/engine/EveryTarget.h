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

/** Holds every kernel to the plain instruction set, which every processor has, while it lives. */
struct OnThePlainPath
{
    OnThePlainPath() { Simd::useOnly (Simd::availableTargets().back()); }
    ~OnThePlainPath() { Simd::useOnly (0); }
    OnThePlainPath (const OnThePlainPath&) = delete;
    OnThePlainPath& operator= (const OnThePlainPath&) = delete;
};

} // namespace Thudmesh
