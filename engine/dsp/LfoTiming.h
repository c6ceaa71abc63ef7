#pragma once

#include "engine/dsp/LfoPhase.h"
#include "engine/dsp/TempoDivisions.h"

#include <optional>
#include <utility>

namespace Thudmesh
{

/** How an LFO moves: at a free rate, or at one cycle for each division of the host's tempo.

    The modulation LFOs take only the rate from a division and run on, in a `CycleClock`, which counts frames so that
    a run nobody reads can be jumped. The modules' LFOs add the rate frame by frame in an `LfoPhase`, and synced, they
    follow the song position instead (`lock`, `follow`), so that they stand still with the transport. The two phases
    are not one: a count and a sum part by a rounding, which moves a cycle's end by a frame where the cycle is a whole
    number of frames.
*/
struct LfoTiming
{
    static LfoTiming make (bool isSynced, int division, float freeHz, double bpm, double sampleRate) noexcept
    {
        const auto rateHz = isSynced ? tempoDivisionHz (division, bpm) : freeHz;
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
