#pragma once

#include "engine/dsp/Arena.h"
#include "engine/dsp/LinkedRun.h"

#include <algorithm>
#include <utility>

namespace Thudmesh
{

/** The one kernel of stereo biquads in series, for a cascade and for a chain alike.

    A section's last inputs are the last outputs of the one before, so they are kept once, which halves the memory
    traffic; only the first section keeps its own. For two frames after the series has taken other states, each
    section goes by its own. `coefficientsOf (i)` gives section i's coefficients and `stateOf (i)` the index of its
    state, which a cascade numbers 0 to n - 1 and a chain chooses.
*/
class LinkedSections
{
public:
    LinkedSections (Arena& arena, std::size_t capacity) : states (arena.take<StereoBiquadState> (capacity)) {}

    LinkedSections (const LinkedSections&) = delete;
    LinkedSections& operator= (const LinkedSections&) = delete;

    /** Zeroes every state that has run since the last time, and only those. */
    void clear() noexcept
    {
        std::ranges::fill (states.first (numUsed), StereoBiquadState {});
        numUsed = 0;
        framesApart = 0;
    }

    /** Counts a state among those that a clear zeroes. */
    void use (std::size_t state) noexcept { numUsed = std::max (numUsed, state + 1); }

    /** Before the series takes other states: gives each state of the old series, whose `oldCount` sections had the
        states `oldStateOf (i)`, its own inputs back.
    */
    template <typename StateOf>
    void relink (std::size_t oldCount, StateOf oldStateOf) noexcept
    {
        constexpr int framesRemembered = 2;

        for (std::size_t i = 1; i < oldCount && framesApart == 0; ++i)
        {
            auto& state = stateAt (oldStateOf (i));
            const auto& before = stateAt (oldStateOf (i - 1));
            state.x1 = before.y1;
            state.x2 = before.y2;
        }

        framesApart = framesRemembered;
    }

    /** Whether a run may go through the sections a few at a time. */
    bool isLinked (std::size_t count) const noexcept
    {
        return framesApart == 0 && count > 0 && count <= LinkedRun::maxSections;
    }

    template <typename CoefficientsOf, typename StateOf>
    Stereo process (Stereo input, std::size_t count, CoefficientsOf coefficientsOf, StateOf stateOf) noexcept
    {
        if (count == 0)
            return finiteOrZero (input);

        const auto x = widen (input);
        const auto y = narrow (framesApart > 0 ? advanceApart (x, count, coefficientsOf, stateOf)
                                               : advanceLinked (x, count, coefficientsOf, stateOf));

        // What is not finite in one section reaches the output in the same frame, so one check serves them all.
        return isFinite (y) ? y : recover (y, count, stateOf);
    }

    /** A run in place, with the sums of `process` frame by frame; `frameByFrame (i, frame)` is that road, which the
        run takes again should a frame come out not finite. The sections of `moving` take its coefficients.
    */
    template <typename CoefficientsOf, typename StateOf, typename FrameByFrame>
    void processRun (std::span<Stereo> frames, std::size_t count, CoefficientsOf coefficientsOf, StateOf stateOf,
                     FrameByFrame frameByFrame, const MovingSections& moving = {}) noexcept
    {
        LinkedRun::process (
            frames, count, coefficientsOf, [&](std::size_t i) -> auto& { return stateAt (stateOf (i)); }, frameByFrame,
            moving);
    }

private:
    using Wide = StereoBiquadState::Wide;

    StereoBiquadState& stateAt (std::size_t index) noexcept { return states[index]; }

    template <typename CoefficientsOf, typename StateOf>
    Wide advanceApart (Wide x, std::size_t count, CoefficientsOf coefficientsOf, StateOf stateOf) noexcept
    {
        for (std::size_t i = 0; i < count; ++i)
            x = stateAt (stateOf (i)).advance (x, coefficientsOf (i));

        --framesApart;
        return x;
    }

    template <typename CoefficientsOf, typename StateOf>
    Wide advanceLinked (Wide x, std::size_t count, CoefficientsOf coefficientsOf, StateOf stateOf) noexcept
    {
        auto& first = stateAt (stateOf (0));
        auto x1 = std::exchange (first.x1, x);
        auto x2 = std::exchange (first.x2, x1);

        for (std::size_t i = 0; i < count; ++i)
        {
            auto& state = stateAt (stateOf (i));
            const StereoBiquadState before { x1, x2, state.y1, state.y2 };
            state.y1 = x = before.respond (x, coefficientsOf (i));
            state.y2 = x1 = before.y1;
            x2 = before.y2;
        }

        return x;
    }

    template <typename StateOf>
    Stereo recover (Stereo y, std::size_t count, StateOf stateOf) noexcept
    {
        for (std::size_t i = 0; i < count; ++i)
        {
            auto watched = y;
            auto& state = stateAt (stateOf (i));
            recoverIfNotFinite (watched, state.x1, state.x2, state.y1, state.y2);
        }

        return finiteOrZero (y);
    }

    std::span<StereoBiquadState> states;
    std::size_t numUsed = 0;
    int framesApart = 0;
};

} // namespace Thudmesh
