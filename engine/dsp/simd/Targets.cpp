/*
 * Lists, names and chooses instruction sets through Highway's own process-wide record, so a choice
 * made here holds for all the dispatched vector code.
 */
#include "engine/dsp/simd/Targets.h"

#include <hwy/targets.h>

namespace Thudmesh::Simd
{

void chooseTarget() noexcept
{
    hwy::GetChosenTarget().Update (hwy::SupportedTargets());
}

std::vector<std::int64_t> availableTargets()
{
    return hwy::SupportedAndGeneratedTargets();
}

const char* nameOf (std::int64_t target) noexcept
{
    return hwy::TargetName (target);
}

void useOnly (std::int64_t target) noexcept
{
    hwy::SetSupportedTargetsForTest (target);
    // Must follow the line above, as it chooses from the set just changed there.
    chooseTarget();
}

} // namespace Thudmesh::Simd
