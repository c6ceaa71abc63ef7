#include "engine/SlotRack.h"

#include <bit>

namespace Thudmesh
{

std::size_t SlotRack::measureSlot (const EngineContext& engine, const SlotOffsets& offsets, SlotDisplay& display)
{
    SlotContext context (0, engine, offsets, display);
    Arena trial (16 << 20); // enough at the common rates, and it grows at others

    for (const auto& row : moduleRows())
        std::destroy_at (row.construct ({ context, trial, engine.sampleRate }));

    return trial.bytesTaken();
}

SlotRack::SlotRack (const EngineContext& engineContext, const ModOffsets& offsets, std::span<SlotDisplay> slotDisplays,
                    std::size_t bytesPerSlot)
    : engine (engineContext), arena (numSlots * bytesPerSlot)
{
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i].emplace ((int) i, engineContext, offsets.slots[i], slotDisplays[i], signals, arena);
}

void SlotRack::beginBlock (const RouteTable& routeTable, const ModMatrix& matrix, bool haveKindsMoved) noexcept
{
    static_assert (numSlots <= 64);
    routes = &routeTable;
    numLive = 0;

    // Asked here, of the slots that were not live and that no cable feeds, a slot's own state need not be fetched at
    // all. The kinds are read side by side, each apart from the others, and only whether one lies below 1 matters,
    // which holding it within its range does not change.
    if (haveKindsMoved)
    {
        std::uint64_t kindsBelowOne = 0;

        for (int i = 0; i < numSlots; ++i)
            kindsBelowOne |= (std::uint64_t) ModuleSlotState::hasNothingToDo (false, false, engine.params->kindOf (i))
                             << i;

        empty = kindsBelowOne;
    }

    const auto skipped = empty & ~wasLive & ~routes->fedSlots();

    for (auto others = (~skipped).to_ullong(); others != 0; others &= others - 1)
    {
        const auto i = std::countr_zero (others);
        auto& slot = *slots[(std::size_t) i];

        if (slot.beginBlock (routes->into (i), matrix.targetsOf (destModuleOfSlot (i))))
            live[numLive++] = &slot;

        wasLive[(std::size_t) i] = slot.isLive();
    }

    // The settings, the modules and the cables may have changed, but silence stays where every slot still rests in it.
    isResting = isResting && std::ranges::all_of (liveSlots(), &ModuleSlotState::restsInSilence);
}

bool SlotRack::process (std::span<Stereo> output, bool isInputSilent) noexcept
{
    const auto numFrames = output.size();

    // Each slot's output already holds silence, up to the frame that a feedback cable reads next.
    if (restsWith (isInputSilent))
    {
        std::ranges::fill (output, Stereo {});
        return true;
    }

    auto allSilent = true;

    if (routes->feedbackSources().empty())
    {
        for (auto* slot : liveSlots())
            allSilent &= slot->process (0, numFrames);
    }
    else
    {
        // A slot needs the frame before from those after it, so all go in step.
        for (const auto source : routes->feedbackSources())
            signals[source].back() = signals[source][lastFrame];

        for (std::size_t frame = 0; frame < numFrames; ++frame)
            for (auto* slot : liveSlots())
                allSilent &= slot->process (frame, 1);
    }

    sumRoutes (routes->into (outputNode), signals, 0, output);
    lastFrame = numFrames - 1;
    isResting = allSilent && isInputSilent;
    return isResting;
}

void SlotRack::noteOn() noexcept
{
    isResting = false; // a note may start a sound

    for (auto* slot : liveSlots())
        slot->noteOn();
}

void SlotRack::stopPlayback() noexcept
{
    isResting = false;

    for (auto& slot : slots)
        slot->stopPlayback();
}

void SlotRack::reset() noexcept
{
    isResting = false;

    for (auto& slot : slots)
        slot->resetModuleSlot();

    // The run's input is written before the reset that it sets off.
    for (auto& run : std::span (signals.runs).subspan (Signals::input + 1))
        run = {};
}

} // namespace Thudmesh
