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

    /** The same for a slot's kind, which is read for every slot in every block. */
    float readKind (int slot) const noexcept { return within (specOf (Param::kind), params->kindOf (slot)); }

    const LiveParameters* params = nullptr;
    const SampleSet* samples = nullptr; // this and `curves` may be replaced between blocks
    const CurveSet* curves = nullptr;
    const RoomReverbs* roomReverbs = nullptr;

    double sampleRate = defaultSampleRate;
    double bpm = EngineDisplay::defaultBpm;
    double ppq = 0.0;              // the song position before the current run: modules ask their SlotContext
    double quartersPerFrame = 0.0; // 0 while the host stands still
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
