#pragma once

#include "engine/dsp/DelayLine.h"
#include "model/Limits.h"

namespace Thudmesh
{

/** One state for each pass of a module that `stack` repeats. Passes that never ran cost nothing at a reset. */
template <typename State>
class PassStack
{
public:
    /** Every state is constructed from the same arguments. */
    template <typename... Arguments>
    explicit PassStack (Arguments&&... arguments) : states (makeArray<State, maxStack> (arguments...))
    {}

    void setPasses (int passes) noexcept
    {
        numActive = (std::size_t) limit (passes, 1, maxStack);
        numUsed = std::max (numUsed, numActive);
    }

    /** The passes that run, in order. */
    auto begin() noexcept { return states.begin(); }
    auto end() noexcept { return states.begin() + (std::ptrdiff_t) numActive; }

    /** Every pass that may hold something. */
    std::span<State> used() noexcept { return { states.data(), numUsed }; }

    void reset() noexcept
    {
        for (auto& state : used())
            state.reset();

        numUsed = numActive;
    }

private:
    std::size_t numActive = 1, numUsed = 1;
    std::array<State, maxStack> states;
};

} // namespace Thudmesh
