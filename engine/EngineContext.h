#pragma once

#include "engine/EngineDisplay.h"
#include "engine/RoomReverbs.h"
#include "engine/dsp/Math.h"
#include "model/CurveTable.h"
#include "model/LiveParameters.h"
#include "model/LoadedSample.h"

#include <ranges>

namespace Thudmesh
{

/** What every part of the engine works from: parameters, time, notes and the patch's data. Audio thread. */
struct EngineContext
{
    /** A parameter's value, held within its range whatever a host or a file has put there. */
    float read (ParamRef ref) const noexcept { return within (ref.spec(), params->get (ref)); }

    /** The same for a slot's parameter, without asking the reference which table holds it. */
    float read (int slot, Param param) const noexcept { return within (specOf (param), params->get ({ slot, param })); }

    /** The song position in quarter notes once `frames` frames of the block have passed. Worked out from the block's
        start rather than summed run by run, so that where the runs end makes no difference.
    */
    double songPosition (std::size_t frames) const noexcept
    {
        return framesPerQuarter > 0.0 ? blockPpq + (double) frames / framesPerQuarter : blockPpq;
    }

    const LiveParameters* params = nullptr;
    const SampleSet* samples = nullptr; // this and `curves` may be replaced between blocks
    const CurveSet* curves = nullptr;
    const RoomReverbs* roomReverbs = nullptr;

    double sampleRate = defaultSampleRate;
    double bpm = EngineDisplay::defaultBpm;
    double blockPpq = 0.0;         // the song position at the block's start: modules ask their SlotContext
    double framesPerQuarter = 0.0; // 0 while the host stands still
    std::size_t runStart = 0;      // the frames of the block before the current run
    int heldNotes = 0;
    float noteFrequency = 55.0f; // of the latest note-on, in Hz

private:
    static float within (const ParamSpec& spec, float value) noexcept
    {
        return limit (value, spec.range.start, spec.range.end);
    }
};

inline void push (StereoRing& rings, Stereo frame) noexcept
{
    rings[0].push (frame.left);
    rings[1].push (frame.right);
}

inline void pushAll (StereoRing& rings, std::span<const Stereo> frames) noexcept
{
    rings[0].pushAll (frames | std::views::transform (&Stereo::left));
    rings[1].pushAll (frames | std::views::transform (&Stereo::right));
}

} // namespace Thudmesh
