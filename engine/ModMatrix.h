#pragma once

#include "engine/ModSources.h"

namespace Thudmesh
{

/** Turns the rows of the matrix into `modOffsets` and `masterModOffset`.

    Each offset is summed first and stored once, so the editor never sees half a sum or a passing zero.
*/
class ModMatrix
{
public:
    ModMatrix (const EngineContext& context, EngineDisplay& engineDisplay) noexcept
        : engine (context), display (engineDisplay)
    {}

    /** Reads the rows, and gives the sources that they use. */
    ModSourceSet beginBlock() noexcept;

    /** Gives the slots of which an offset has changed. */
    SlotMask apply (const ModSources& sources) noexcept
    {
        SlotMask changed = 0;

        for (const auto& target : std::span (targets).first (numTargets))
        {
            auto sum = 0.0f;

            for (const auto& term : std::span (target.terms).first (target.numTerms))
                sum += (sources[term.source] + term.shift) * term.depth;

            if (sum != *target.offset)
            {
                *target.offset = sum;
                changed |= target.slot;
            }
        }

        return changed;
    }

private:
    /** One row's share of an offset. */
    struct Term
    {
        ModSource source;
        float shift, depth;
    };

    struct Target
    {
        Relaxed<float>* offset;
        SlotMask slot; // none for the master
        std::size_t numTerms;
        std::array<Term, numModRows> terms;
    };

    Term readTerm (int row, ModSource) const noexcept;
    Target& targetOf (int row, int destModule) noexcept;
    Target* find (const Relaxed<float>* offset) noexcept;

    const EngineContext& engine;
    EngineDisplay& display;
    std::size_t numTargets = 0;
    std::array<Target, numModRows> targets {};
};

} // namespace Thudmesh
