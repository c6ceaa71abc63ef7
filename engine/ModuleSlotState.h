#pragma once

#include "engine/RouteTable.h"
#include "engine/modules/ModuleTable.h"

#include <bitset>

namespace Thudmesh
{

/** One slot: every module that it has held since the last prepare, and the stages around the one it holds now. */
class ModuleSlotState
{
public:
    ModuleSlotState (int slotIndex, const EngineContext&, const SlotOffsets&, SlotDisplay&, Signals&, Arena&);
    ~ModuleSlotState();

    /** Looks at what the slot holds and what feeds it. False if it has nothing to do in this block. */
    bool beginBlock (std::span<const Route> routesIn) noexcept;

    /** Takes in the parameters and their modulation. */
    void update() noexcept;

    /** Reads this frame's inputs from the signals and leaves the outputs there. */
    void process() noexcept { signals.frames[Signals::out (index)] = isBypassed ? sum (routes) : run(); }

    void noteOn() noexcept;
    void stopPlayback() noexcept;

    /** Resets the modules that have run since the last time. */
    void resetModuleSlot() noexcept;

private:
    static constexpr float outputCeiling = 8.0f; // keeps a feedback loop from running away

    Stereo sum (std::span<const Route> some) const noexcept { return finiteOrZero (sumRoutes (some, signals)); }
    Stereo mix (Stereo input) noexcept
    {
        return finiteOrZero (module != nullptr ? crossfade (input, module->process (input), wet) : input);
    }

    Stereo run() noexcept { return takesModulator ? runWithModulator() : hardClip (mix (sum (routes)), outputCeiling); }
    Stereo runWithModulator() noexcept;

    void select (ModuleType) noexcept;
    Module* build (std::size_t rowIndex);

    const int index;
    Signals& signals;
    std::span<const Route> routes;
    Module* module = nullptr; // none passes the input on
    float wet = 1.0f;
    bool isBypassed = false;
    bool takesModulator = false;

    ModuleType type;
    std::size_t row = 0;
    SlotContext context;
    Arena& arena;
    std::array<Module*, maxModuleRows> modules {}; // by row, living in the arena
    std::bitset<maxModuleRows> needsReset;
    bool hasRun = false;

    JUCE_DECLARE_NON_COPYABLE (ModuleSlotState)
};

} // namespace Thudmesh
