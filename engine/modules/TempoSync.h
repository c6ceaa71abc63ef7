#pragma once

#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/TempoDivisions.h"
#include "engine/modules/SlotContext.h"

#include <optional>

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

/** How an LFO moves: freely, or locked to the song position, so that it stands still with the transport. */
struct LfoTiming
{
    static LfoTiming read (const SlotContext& slot, SyncParams params, double sampleRate) noexcept
    {
        const auto isSynced = slot.isOn (params.sync);
        const auto division = slot.index (params.division);
        const auto rateHz = isSynced ? tempoDivisionHz (division, slot.engine.bpm) : slot.modulated (params.freeValue);

        return { isSynced, division, rateHz / sampleRate };
    }

    /** Comes before each read of the phase. */
    void lock (LfoPhase& phase, double ppq) const noexcept
    {
        if (isSynced)
            phase.value = tempoDivisionPhase (division, ppq);
    }

    /** Synced, comes before each read of the phase in place of `lock`, and gives whether the song position has
        entered another cycle since the frame before: a cycle's end, counted once however the host cuts its blocks.
        The first frame that finds no count only notes it.
    */
    bool follow (LfoPhase& phase, double ppq, std::optional<double>& cyclesEnded) const noexcept
    {
        if (! isSynced)
            return false;

        const auto position = tempoDivisionPosition (division, ppq);
        phase.value = position.phase;
        const auto before = std::exchange (cyclesEnded, position.cycles);
        return before.has_value() && *before != position.cycles;
    }

    bool isSynced = false;
    int division = 0;
    double cyclesPerFrame = 0.0;
};

} // namespace Thudmesh
