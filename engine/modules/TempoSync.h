#pragma once

#include "engine/dsp/LfoTiming.h"
#include "engine/modules/SlotContext.h"

namespace Thudmesh
{

/** The three parameters of a time or rate that can follow the host's tempo. */
struct SyncParams
{
    Param sync, division, freeValue;
};

/** The division's length while the switch is on, else the time's own parameter. */
inline float readTimeMs (const SlotContext& slot, SyncParams params) noexcept
{
    return slot.isOn (params.sync) ? tempoDivisionMs (slot.index (params.division), slot.engine.bpm)
                                   : slot.modulated (params.freeValue);
}

/** The LFO's rate from its three parameters. */
inline LfoTiming readLfoTiming (const SlotContext& slot, SyncParams params, double sampleRate) noexcept
{
    // A synced rate leaves the free one unread, as moving it costs a conversion.
    const auto isSynced = slot.isOn (params.sync);
    const auto freeHz = isSynced ? 0.0f : slot.modulated (params.freeValue);
    return LfoTiming::make (isSynced, slot.index (params.division), freeHz, slot.engine.bpm, sampleRate);
}

} // namespace Thudmesh
