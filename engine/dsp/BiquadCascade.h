#pragma once

#include "engine/dsp/Arena.h"
#include "engine/dsp/Biquad.h"

#include <algorithm>
#include <utility>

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

/** Stereo biquads in series. Only the sections that have run are ever touched, by a reset too.

    A section's last inputs are the last outputs of the one before, so they are kept once, which halves the memory
    traffic. Only for two frames after the number of sections has changed does each section go by its own.
*/
class BiquadCascade
{
public:
    BiquadCascade (Arena& arena, std::size_t capacity) : states (arena.take<StereoBiquadState> (capacity)) {}

    BiquadCascade (const BiquadCascade&) = delete;
    BiquadCascade& operator= (const BiquadCascade&) = delete;

    void reset() noexcept
    {
        std::ranges::fill (states.first (numUsed), StereoBiquadState {});
        numUsed = numRunning = 0;
    }

    Stereo process (Stereo input, std::span<const BiquadCoefficients> sections) noexcept
    {
        return run (
            input, sections.size(), [sections](std::size_t i) -> auto& { return sections[i]; });
    }

    /** A run of frames in place, with the sums of `process` frame by frame. */
    void processRun (std::span<Stereo> frames, std::span<const BiquadCoefficients> sections) noexcept;

    /** The same section `count` times. */
    Stereo process (Stereo input, BiquadCoefficients section, std::size_t count) noexcept
    {
        return run (
            input, count, [&section](std::size_t) -> auto& { return section; });
    }

private:
    using Wide = StereoBiquadState::Wide;

    template <typename SectionAt>
    Stereo run (Stereo input, std::size_t count, SectionAt sectionAt) noexcept
    {
        if (count != numRunning) [[unlikely]]
            setLength (count);

        if (count == 0)
            return finiteOrZero (input);

        const auto x = widen (input);
        const auto y = narrow (framesApart > 0 ? advanceApart (x, sectionAt) : advanceLinked (x, sectionAt));

        // What is not finite in one section reaches the output in the same frame, so one check serves them all.
        return isFinite (y) ? y : recover (y);
    }

    template <typename SectionAt>
    Wide advanceApart (Wide x, SectionAt sectionAt) noexcept
    {
        for (std::size_t i = 0; i < numRunning; ++i)
            x = states[i].advance (x, sectionAt (i));

        --framesApart;
        return x;
    }

    template <typename SectionAt>
    Wide advanceLinked (Wide x, SectionAt sectionAt) noexcept
    {
        const auto running = states.first (numRunning);
        auto x1 = std::exchange (running.front().x1, x);
        auto x2 = std::exchange (running.front().x2, x1);

        for (std::size_t i = 0; i < running.size(); ++i)
        {
            auto& state = running[i];
            const StereoBiquadState before { x1, x2, state.y1, state.y2 };
            state.y1 = x = before.respond (x, sectionAt (i));
            state.y2 = x1 = before.y1;
            x2 = before.y2;
        }

        return x;
    }

    void setLength (std::size_t count) noexcept
    {
        constexpr int framesRemembered = 2;

        for (std::size_t i = 1; i < numRunning && framesApart == 0; ++i)
        {
            states[i].x1 = states[i - 1].y1;
            states[i].x2 = states[i - 1].y2;
        }

        framesApart = framesRemembered;
        numRunning = count;
        numUsed = std::max (numUsed, count);
    }

    Stereo recover (Stereo y) noexcept
    {
        for (auto& state : states.first (numRunning))
        {
            auto watched = y;
            recoverIfNotFinite (watched, state.x1, state.x2, state.y1, state.y2);
        }

        return finiteOrZero (y);
    }

    std::span<StereoBiquadState> states;
    std::size_t numRunning = 0, numUsed = 0;
    int framesApart = 0;
};

} // namespace Thudmesh
