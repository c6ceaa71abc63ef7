#include "engine/ModuleSlotState.h"

namespace Thudmesh
{

ModuleSlotState::ModuleSlotState (int slotIndex, const EngineContext& engine, const SlotOffsets& offsets,
                                  SlotDisplay& display, Signals& allSignals, Arena& memory)
    : index (slotIndex), signals (allSignals), context (slotIndex, engine, offsets, display), arena (memory)
{
    context.bandOut = std::span (signals.frames).subspan (Signals::bandOut (index), numSplitBands);
    display.resetMeters();

    for (std::size_t i = 0; i < moduleRows().size(); ++i)
        if (moduleRows()[i].isBuiltInAdvance)
            build (i);
}

ModuleSlotState::~ModuleSlotState()
{
    for (auto* built : modules)
        if (built != nullptr)
            std::destroy_at (built);

    // Clearing the rings of an unused slot would only make them resident.
    if (hasRun)
        context.display.clearRings();
}

Module* ModuleSlotState::build (std::size_t rowIndex)
{
    if (modules[rowIndex] == nullptr)
        modules[rowIndex] = moduleRows()[rowIndex].construct ({ context, arena, context.engine.sampleRate });

    return modules[rowIndex];
}

void ModuleSlotState::select (ModuleType newType) noexcept
{
    const auto rows = moduleRows();
    const auto found =
        std::ranges::find_if (rows, [=] (const ModuleRow& candidate) { return candidate.serves (newType); });

    type = newType;
    row = (std::size_t) (found - rows.begin());
    module = found != rows.end() ? build (row) : nullptr;
    takesModulator = module != nullptr && found->takesModulator;
}

bool ModuleSlotState::beginBlock (std::span<const Route> routesIn) noexcept
{
    if (const auto held = context.engine.params->moduleTypeOf (index); held != type)
        select (held);

    routes = routesIn;
    const auto isIdle = module == nullptr && routes.empty();
    isBypassed = ! isIdle && context.isOn (Param::bypass);

    if (isIdle)
        signals.frames[Signals::out (index)] = {};

    // A band port would otherwise hold its last sample as DC.
    if (isBypassed || ! type.is (UtilityType::bandSplit))
        std::ranges::fill (context.bandOut, Stereo {});

    if (module != nullptr)
    {
        needsReset[row] = true;
        hasRun = true;
    }

    return ! isIdle;
}

void ModuleSlotState::update() noexcept
{
    if (module == nullptr || isBypassed)
        return;

    wet = fromPercent (context.modulated (Param::wet));
    module->update();
}

Stereo ModuleSlotState::runWithModulator() noexcept
{
    const auto numCarriers = routes.empty() ? 0 : routes.size() - 1;
    context.modulator = sum (routes.subspan (numCarriers));
    return mix (sum (routes.first (numCarriers)));
}

void ModuleSlotState::noteOn() noexcept
{
    if (module == nullptr)
        return;

    module->update();
    module->noteOn();
}

void ModuleSlotState::stopPlayback() noexcept
{
    for (auto* built : modules)
        if (built != nullptr)
            built->stopPlayback();
}

void ModuleSlotState::resetModuleSlot() noexcept
{
    if (needsReset.none())
        return;

    for (std::size_t i = 0; i < modules.size(); ++i)
        if (needsReset[i])
            modules[i]->reset();

    needsReset.reset();

    if (module != nullptr)
        needsReset[row] = true;
}

} // namespace Thudmesh
