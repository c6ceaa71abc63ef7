#pragma once

#include "model/ModuleType.h"

#include <vector>

namespace Thudmesh
{

/** One knob or pill of a card. Its modulation row is that of its parameter. */
struct CardControlSpec
{
    constexpr bool isPill() const noexcept
    {
        return param == Param::dualFilterLinkCutoff || param == Param::utilSampleDelayLink;
    }

    Param param;
    const char* label;
};

/** A module's controls from left to right. While it is synced, a tempo division takes the place of its time or rate. */
std::vector<CardControlSpec> buildCardControlSpec (ModuleType, bool tempoSynced);

} // namespace Thudmesh
