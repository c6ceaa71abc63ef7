#pragma once

#include "engine/ModOffsets.h"
#include "engine/ModSources.h"
#include "engine/ModTarget.h"

namespace Thudmesh
{

/** Turns the rows of the matrix into the engine's offsets, and shows them to the editor once a run.

    Each offset is summed first and stored once, so the editor never sees half a sum or a passing zero.
*/
class ModMatrix
{
public:
    ModMatrix (const EngineContext& context, ModOffsets& engineOffsets, EngineDisplay& engineDisplay) noexcept
        : engine (context), offsets (engineOffsets), display (engineDisplay)
    {}

    /** Reads the rows, and gives the sources that they use. */
    ModSourceSet beginBlock() noexcept;

    /** Works out every target's sums for a run. */
    void apply (const ModSources&, std::size_t numFrames) noexcept;

    /** Publishes one frame of every target, also of those that no running module follows, and shows it. */
    void show (std::size_t frame) const noexcept;

    /** Those of one slot or of the master, valid for this block. */
    std::span<const ModTarget> targetsOf (int destModule) const noexcept;

private:
    struct Row
    {
        int destModule;
        float* offset;
        Relaxed<float>* shown;
        ModSource source;
        float shift, depth;
        ModTarget* target = nullptr;
    };

    Row readRow (int row, ModSource, int destModule) const noexcept;
    void collectTargets() noexcept;
    ModTarget* findTarget (const float* offset) noexcept;

    const EngineContext& engine;
    ModOffsets& offsets;
    EngineDisplay& display;
    std::size_t numRows = 0, numTargets = 0;
    std::array<Row, numModRows> rows {};
    std::array<ModTarget, numModRows> targets {}; // sorted by destModule
};

} // namespace Thudmesh
