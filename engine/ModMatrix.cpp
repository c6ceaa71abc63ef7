/*
 * Once a block, the usable rows are packed into a list, and each is tied to the target that
 * gathers the sums for its destination. For a run, the scaled sources are added into those sums,
 * frame by frame. The offsets change only when a target is published, here through `show`.
 * `beginBlock` has to come before `apply`, which follows the target pointers that it sets.
 */
#include "engine/ModMatrix.h"

namespace Thudmesh
{

ModSourceSet ModMatrix::beginBlock() noexcept
{
    ModSourceSet inUse;
    numRows = 0;

    for (int row = 0; row < numModRows; ++row)
    {
        // A row with no source is not read further.
        const auto source = ModSource ((int) engine.read (modRowParam (Global::mod0Src, row)));

        if (source == ModSource::none)
            continue;

        if (const auto destModule = (int) engine.read (modRowParam (Global::mod0DestModule, row));
            destModule != destModuleNone)
        {
            rows[numRows++] = readRow (row, source, destModule);
            // Marked only here, so a source whose rows all lack a destination does not count as in
            // use.
            inUse[(std::size_t) source] = true;
        }
    }

    collectTargets();
    return inUse;
}

ModMatrix::Row ModMatrix::readRow (int row, ModSource source, int destModule) const noexcept
{
    const auto read = [this] (Global global) { return engine.read (global); };
    const auto scaling = readRouteScaling (row, source, read (modRowParam (Global::mod0Amount, row)), read);

    const auto destination = (std::size_t) engine.read (modRowParam (Global::mod0DestParam, row));
    const auto isMaster = destModule == destModuleMaster;
    const auto slot = isMaster ? 0 : (std::size_t) slotOfDestModule (destModule);
    // This address identifies the destination from here on; for the master, the row's destination
    // parameter plays no part.
    auto* const offset = isMaster ? &offsets.master : &offsets.slots[slot][destination];
    auto* const shown = isMaster ? &display.masterModOffset : &display.modOffsets[slot][destination];

    return { destModule, offset, shown, source, scaling.shift, scaling.depth };
}

void ModMatrix::collectTargets() noexcept
{
    const auto active = std::span (rows).first (numRows);

    // The count drops to 0 while the loop still walks the old entries, which the loop below
    // overwrites. An offset that a row still moves is not zeroed.
    for (const auto& previous : std::span (targets).first (std::exchange (numTargets, 0)))
        if (std::ranges::find (active, previous.offset, &Row::offset) == active.end())
            previous.withdraw();

    // Targets are appended in this order, which the binary search in `targetsOf` relies on.
    std::ranges::sort (active, {}, &Row::destModule);

    for (auto& row : active)
    {
        row.target = findTarget (row.offset);

        // Rows with one destination share a target, so there are never more targets than rows.
        if (row.target == nullptr)
            row.target = &(targets[numTargets++] = { row.destModule, row.offset, row.shown });
    }
}

ModTarget* ModMatrix::findTarget (const float* offset) noexcept
{
    const auto used = std::span (targets).first (numTargets);
    const auto found = std::ranges::find (used, offset, &ModTarget::offset);
    return found != used.end() ? &*found : nullptr;
}

std::span<const ModTarget> ModMatrix::targetsOf (int destModule) const noexcept
{
    const auto used = std::span (targets).first (numTargets);
    const auto [first, last] = std::ranges::equal_range (used, destModule, {}, &ModTarget::destModule);
    return { first, last };
}

void ModMatrix::apply (const ModSources& sources, std::size_t numFrames) noexcept
{
    for (auto& target : std::span (targets).first (numTargets))
        target.sums = {};

    // Two rows giving 0.5 * 0.4 and 1.0 * -0.1, unshifted, sum to 0.1.
    for (const auto& row : std::span (rows).first (numRows))
        for (std::size_t frame = 0; frame < numFrames; ++frame)
            row.target->sums[frame] += (sources[row.source][frame] + row.shift) * row.depth;
}

void ModMatrix::show (std::size_t frame) const noexcept
{
    for (const auto& target : std::span (targets).first (numTargets))
        target.show (frame);
}

} // namespace Thudmesh
