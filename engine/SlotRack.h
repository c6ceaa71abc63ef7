#pragma once

#include "engine/ModuleSlotState.h"

#include <bit>

namespace Thudmesh
{

/** The 64 slots and the signals between them, for one sample rate. A prepare replaces the whole rack. */
class SlotRack
{
public:
    SlotRack (const EngineContext&, const EngineDisplay&, std::span<SlotDisplay> slotDisplays);

    void beginBlock (const RouteTable&) noexcept;

    /** Runs the slots in order and gives the sum of the cables into the output.
        `modulated` names the slots whose modulation has moved since the frame before.
    */
    Stereo process (Stereo input, SlotMask modulated) noexcept
    {
        forEach ((std::exchange (stale, 0) | modulated) & active, [] (auto& slot) { slot.update(); });

        signals.frames[Signals::input] = input;
        forEach (active, [] (auto& slot) { slot.process(); });
        return sumRoutes (outputRoutes, signals);
    }

    void noteOn() noexcept;
    void stopPlayback() noexcept;
    void reset() noexcept;

private:
    template <typename Action>
    void forEach (SlotMask mask, Action action) noexcept
    {
        for (; mask != 0; mask &= mask - 1)
            action (*slots[(std::size_t) std::countr_zero (mask)]);
    }

    Signals signals;
    std::span<const Route> outputRoutes;
    SlotMask active = 0; // hold a module or are fed by a cable
    SlotMask stale = 0;  // have not read this block's parameters yet
    Arena arena;
    std::array<std::optional<ModuleSlotState>, numSlots> slots;
};

} // namespace Thudmesh
