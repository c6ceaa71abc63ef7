#pragma once

#include "engine/ModMatrix.h"
#include "engine/ModuleSlotState.h"

#include <bitset>

namespace Thudmesh
{

/** The 64 slots and the signals between them, for one sample rate. A prepare replaces the whole rack. */
class SlotRack
{
public:
    /** What one slot takes from the arena if it comes to hold every module in turn, found by building each once. */
    static std::size_t measureSlot (const EngineContext&, const SlotOffsets&, SlotDisplay&);

    SlotRack (const EngineContext&, const ModOffsets&, std::span<SlotDisplay>, std::size_t bytesPerSlot);

    /** `haveKindsMoved` unless no parameter has changed since the block before. */
    void beginBlock (const RouteTable&, const ModMatrix&, bool haveKindsMoved) noexcept;

    /** Where the next run's input goes, so that it is written once. */
    std::span<Stereo> input() noexcept { return signals[Signals::input]; }

    /** Runs the slots in order over as many frames of `input` as `output` holds, and gives there the sum of the
        cables into the output. True if that is silence, which the same input would give again with nothing run.
    */
    bool process (std::span<Stereo> output, bool isInputSilent) noexcept;

    /** Whether `process` would pass over every slot, and read nothing of the matrix. */
    bool restsWith (bool isInputSilent) const noexcept { return isResting && isInputSilent; }

    void noteOn() noexcept;
    void stopPlayback() noexcept;
    void reset() noexcept;

private:
    std::span<ModuleSlotState* const> liveSlots() const noexcept { return { live.data(), numLive }; }

    const EngineContext& engine;
    const RouteTable* routes = nullptr;
    std::size_t lastFrame = 0; // of the run before
    std::size_t numLive = 0;
    bool isResting = false; // every live slot gave silence in the run before, which had silence in, and still would
    std::array<ModuleSlotState*, numSlots> live {}; // in this block
    std::bitset<numSlots> wasLive;
    std::bitset<numSlots> empty; // of the kinds as last read
    Signals signals;
    Arena arena;
    std::array<std::optional<ModuleSlotState>, numSlots> slots;
};

} // namespace Thudmesh
