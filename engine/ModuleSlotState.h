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

    /** A slot is live while it holds a module or a cable feeds it, and for one block after: only a live slot runs. */
    bool isLive() const noexcept { return live; }

    /** The one rule for a slot with nothing to do in a block: it was not live, and is empty and fed by nothing. */
    static bool hasNothingToDo (bool wasLive, bool isFed, float kind) noexcept
    {
        return ! wasLive && ! isFed && kind < 1.0f;
    }

    /** Looks at what the slot holds and what feeds and moves it. False if it is not live in this block. */
    bool beginBlock (std::span<const Route>, std::span<const ModTarget>) noexcept;

    /** Whether, after `beginBlock`, runs of silence would leave the slot as it is and give silence, as long as
        every slot that feeds it does.
    */
    bool restsInSilence() noexcept;

    /** Reads these frames of the slot's inputs from the signals and leaves its outputs there. True if they are
        silence that silence in would give again, with nothing run.
    */
    bool process (std::size_t firstFrame, std::size_t numFrames) noexcept;

    void noteOn() noexcept;
    void stopPlayback() noexcept;

    /** Resets the modules that have run since the last time. */
    void resetModuleSlot() noexcept;

private:
    class Stepper;

    void step (std::size_t frame) noexcept;
    void stepOver (std::size_t first, std::size_t end, std::size_t firstOfRun, std::span<float> wets) noexcept;
    void runModule (std::span<Stereo> frames, std::size_t firstFrame) noexcept;
    bool rests (std::span<const Stereo> frames) noexcept;
    bool moduleRestsInThisBlock() noexcept;
    void update() noexcept;
    void updateMovingDesigns() noexcept;
    std::uint32_t designsReadingMoved() noexcept;
    std::uint32_t findDesignsReadingMoved() const noexcept;
    void clampToCeiling (std::span<Stereo> frames) const noexcept;
    void silenceUnusedOutputs (bool isLiveNow, bool isSplittingNow) noexcept;
    void select (ModuleType) noexcept;
    Module* build (std::size_t rowIndex);

    const int index;
    Signals& signals;
    PerFrame<Stereo>& out;

    // Of this block
    std::span<const Route> routes, modulatorRoute;
    std::span<const ModTarget> modulation;
    float wet = 1.0f, ceiling = 0.0f;
    bool isHeldOrFed = false; // holds a module or is fed by a cable
    bool live = false;
    bool runsModule = false; // holds a module and is not bypassed
    bool isSplitting = false;
    bool takesModulator = false;
    bool isStale = false;                 // a parameter may have moved since the module's `update`
    std::uint32_t movingDesigns = 0;      // of the module's, those that read a value that the matrix moves
    std::optional<bool> restsInThisBlock; // what the module said of silence, once asked

    struct MovedDesigns
    {
        const Module* module = nullptr;
        std::size_t numRows = 0;
        std::array<std::size_t, numModRows> rows {}; // the destination rows, in the matrix's order
        std::uint32_t designs = 0;
    } movedFor;

    ModuleType type;
    std::size_t row = 0;
    Module* module = nullptr; // none passes the input on
    SlotContext context;
    Arena& arena;
    std::array<Module*, maxModuleRows> modules {}; // by row, living in the arena
    std::bitset<maxModuleRows> needsReset;
    std::bitset<maxModuleRows> resting; // as the last reset left them, and given only silence since
    bool hasRun = false;

    JUCE_DECLARE_NON_COPYABLE (ModuleSlotState)
};

} // namespace Thudmesh
