#pragma once

#include "engine/ModTarget.h"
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

    /** Looks at what the slot holds and what feeds and moves it. False if it has nothing to do in this block. */
    bool beginBlock (std::span<const Route>, std::span<const ModTarget>) noexcept;

    /** Reads one frame of the slot's inputs from the signals and leaves its outputs there. */
    void processFrame (std::size_t frame) noexcept
    {
        auto y = sum (routes, frame);

        if (isRunning)
            y = processModuleSample (y, frame);

        out[frame] = outputStage (y);
    }

    void noteOn() noexcept;
    void stopPlayback() noexcept;

    /** Resets the modules that have run since the last time. */
    void resetModuleSlot() noexcept;

private:
    Stereo sum (std::span<const Route> some, std::size_t frame) const noexcept
    {
        return finiteOrZero (sumRoutes (some, signals, frame));
    }

    Stereo processModuleSample (Stereo input, std::size_t frame) noexcept
    {
        for (const auto& target : modulation)
            isStale |= target.publish (frame);

        if (isStale)
            update();

        context.frame = frame;
        const auto y = hasPorts ? processWithPorts (input, frame) : module->process (input);
        return wet < 1.0f ? crossfade (input, y, wet) : y;
    }

    Stereo outputStage (Stereo y) const noexcept
    {
        if (std::abs (y.left) <= ceiling && std::abs (y.right) <= ceiling) [[likely]]
            return y;

        return hardClip (finiteOrZero (y), ceiling);
    }

    void update() noexcept;
    Stereo processWithPorts (Stereo input, std::size_t frame) noexcept;
    void silenceUnusedOutputs (bool isActiveNow, bool isSplittingNow) noexcept;
    void select (ModuleType) noexcept;
    Module* build (std::size_t rowIndex);

    const int index;
    Signals& signals;
    PerFrame<Stereo>& out;

    // Of this block
    std::span<const Route> routes, modulatorRoute;
    std::span<const ModTarget> modulation;
    float wet = 1.0f, ceiling = 0.0f;
    bool isActive = false;
    bool isRunning = false; // holds a module and is not bypassed
    bool isSplitting = false;
    bool hasPorts = false; // has a modulator or band outputs
    bool isStale = false;  // a parameter may have moved since the module's `update`

    ModuleType type;
    std::size_t row = 0;
    Module* module = nullptr; // none passes the input on
    SlotContext context;
    Arena& arena;
    std::array<Module*, maxModuleRows> modules {}; // by row, living in the arena
    std::bitset<maxModuleRows> needsReset;
    bool hasRun = false;

    JUCE_DECLARE_NON_COPYABLE (ModuleSlotState)
};

} // namespace Thudmesh
