#pragma once

#include "engine/dsp/Arena.h"
#include "engine/dsp/Biquad.h"

#include <algorithm>

namespace Thudmesh
{

/** The coefficients of up to `capacity` sections in series. */
template <std::size_t capacity>
struct CascadeCoefficients
{
    void add (const BiquadCoefficients& section) noexcept { sections[count++] = section; }
    operator std::span<const BiquadCoefficients>() const noexcept { return { sections.data(), count }; }

    std::array<BiquadCoefficients, capacity> sections;
    std::size_t count = 0;
};

/** Stereo biquads in series. Only the sections that have run are ever touched, by a reset too. */
class BiquadCascade
{
public:
    BiquadCascade (Arena& arena, std::size_t capacity) : states (arena.take<StereoBiquadState> (capacity)) {}

    BiquadCascade (const BiquadCascade&) = delete;
    BiquadCascade& operator= (const BiquadCascade&) = delete;

    void reset() noexcept
    {
        std::ranges::fill (states.first (numUsed), StereoBiquadState {});
        numUsed = 0;
    }

    Stereo process (Stereo input, std::span<const BiquadCoefficients> sections) noexcept
    {
        auto x = widen (input);

        for (std::size_t i = 0; i < sections.size(); ++i)
            x = states[i].advance (x, sections[i]);

        return finish (narrow (x), sections.size());
    }

    /** The same section `count` times. */
    Stereo process (Stereo input, BiquadCoefficients section, std::size_t count) noexcept
    {
        auto x = widen (input);

        for (auto& state : states.first (count))
            x = state.advance (x, section);

        return finish (narrow (x), count);
    }

private:
    /** What is not finite in one section reaches the output in the same frame, so one check serves them all. */
    Stereo finish (Stereo y, std::size_t count) noexcept
    {
        numUsed = std::max (numUsed, count);

        if (isFinite (y)) [[likely]]
            return y;

        for (auto& state : states.first (count))
        {
            auto watched = y;
            recoverIfNotFinite (watched, state.x1, state.x2, state.y1, state.y2);
        }

        return finiteOrZero (y);
    }

    std::span<StereoBiquadState> states;
    std::size_t numUsed = 0;
};

} // namespace Thudmesh
