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

/** The LFO's rate from its switch and division, and the free rate as it stands in some frame. */
inline LfoTiming lfoTimingAt (const SlotContext& slot, SyncParams params, float freeHz, double sampleRate) noexcept
{
    const auto isSynced = slot.isOn (params.sync);
    return LfoTiming::make (isSynced, slot.index (params.division), isSynced ? 0.0f : freeHz, slot.engine.bpm,
                            sampleRate);
}

/** The LFO's rate from its three parameters. */
inline LfoTiming readLfoTiming (const SlotContext& slot, SyncParams params, double sampleRate) noexcept
{
    // A synced rate leaves the free one unread, as moving it costs a conversion.
    const auto freeHz = slot.isOn (params.sync) ? 0.0f : slot.modulated (params.freeValue);
    return lfoTimingAt (slot, params, freeHz, sampleRate);
}

} // namespace Thudmesh
