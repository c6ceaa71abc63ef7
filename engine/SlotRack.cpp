#include "engine/SlotRack.h"

namespace Thudmesh
{

namespace
{
/** What one slot takes from the arena if it comes to hold every module in turn, found by building each once. */
std::size_t measureSlot (const EngineContext& engine, const SlotOffsets& offsets, SlotDisplay& display)
{
    SlotContext context (0, engine, offsets, display);
    std::size_t bytes = 0;

    for (const auto& row : moduleRows())
    {
        Arena trial;
        std::destroy_at (row.construct ({ context, trial, engine.sampleRate }));
        bytes += trial.bytesTaken();
    }

    return bytes;
}
} // namespace

SlotRack::SlotRack (const EngineContext& engine, const EngineDisplay& display, std::span<SlotDisplay> slotDisplays)
    : arena (numSlots * measureSlot (engine, display.modOffsets.front(), slotDisplays.front()))
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].emplace ((int) i, engine, display.modOffsets[i], slotDisplays[i], signals, arena);
}

void SlotRack::beginBlock (const RouteTable& routes) noexcept
{
    active = 0;

    for (int i = 0; i < numSlots; ++i)
        if (slots[(std::size_t) i]->beginBlock (routes.into (i)))
            active |= maskOf (i);

    stale = active;
    outputRoutes = routes.into (outputNode);
}

void SlotRack::noteOn() noexcept
{
    forEach (active, [] (auto& slot) { slot.noteOn(); });
}

void SlotRack::stopPlayback() noexcept
{
    for (auto& slot : slots)
        slot->stopPlayback();
}

void SlotRack::reset() noexcept
{
    for (auto& slot : slots)
        slot->resetModuleSlot();

    signals = {};
}

} // namespace Thudmesh
