#pragma once

#include "engine/dsp/Arena.h"
#include "engine/dsp/Biquad.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <utility>

namespace Thudmesh
{

/** One section of a chain and the state that it runs on. */
struct ChainSection
{
    BiquadCoefficients coefficients;
    std::uint32_t state;
};

/** Stereo biquads in series, each on a state of its own choosing, so that a section keeps its state while those
    before it come and go. The series is shared by every channel and pass that runs it.

    As in BiquadCascade, a section's last inputs are kept only as the last outputs of the one before. Only for two
    frames after the series has taken other states does each section go by its own.
*/
class BiquadChain
{
public:
    BiquadChain (Arena& arena, std::size_t capacity)
        : states (arena.take<StereoBiquadState> (capacity)), lastSeries (arena.take<std::uint32_t> (capacity))
    {}

    BiquadChain (const BiquadChain&) = delete;
    BiquadChain& operator= (const BiquadChain&) = delete;

    void reset() noexcept
    {
        std::ranges::fill (states.first (numUsed), StereoBiquadState {});
        numUsed = 0;
        framesApart = 0;

        for (const auto state : lastSeries.first (numLast))
            numUsed = std::max (numUsed, (std::size_t) state + 1);
    }

    /** `layout` names the states that the series takes, in order: it must differ whenever they do. */
    Stereo process (Stereo input, std::span<const ChainSection> series, std::uint64_t layout) noexcept
    {
        if (layout != lastLayout) [[unlikely]]
            follow (series, layout);

        if (series.empty())
            return finiteOrZero (input);

        auto x = widen (input);

        if (framesApart > 0) [[unlikely]]
        {
            for (const auto& section : series)
                x = states[section.state].advance (x, section.coefficients);

            --framesApart;
        }
        else
        {
            auto& first = states[series.front().state];
            auto x1 = std::exchange (first.x1, x);
            auto x2 = std::exchange (first.x2, x1);

            for (const auto& section : series)
            {
                auto& state = states[section.state];
                const StereoBiquadState before { x1, x2, state.y1, state.y2 };
                state.y1 = x = before.respond (x, section.coefficients);
                state.y2 = x1 = before.y1;
                x2 = before.y2;
            }
        }

        // What is not finite in one section reaches the output in the same frame, so one check serves them all.
        const auto y = narrow (x);
        return isFinite (y) ? y : recover (y, series);
    }

    /** A run of frames in place, with the sums of `process` frame by frame. A few sections at a time go through the
        whole run, so that the processor can work on them side by side instead of waiting on one after another.
    */
    void processRun (std::span<Stereo> frames, std::span<const ChainSection> series, std::uint64_t layout) noexcept;

    /** The same while the sections of `moving` take other coefficients in every frame. They are left with the last
        frame's, as frame by frame.
    */
    void processRun (std::span<Stereo> frames, std::span<ChainSection> series, std::uint64_t layout,
                     const MovingSections& moving) noexcept;

private:
    using Wide = StereoBiquadState::Wide;

    /** Whether a run may go through the sections a few at a time. */
    bool isLinked (std::size_t numSections, std::uint64_t layout) const noexcept;

    /** Gives each state of the old series its own inputs back before the sections move. */
    void follow (std::span<const ChainSection> series, std::uint64_t layout) noexcept
    {
        constexpr int framesRemembered = 2;

        for (std::size_t i = 1; i < numLast && framesApart == 0; ++i)
        {
            states[lastSeries[i]].x1 = states[lastSeries[i - 1]].y1;
            states[lastSeries[i]].x2 = states[lastSeries[i - 1]].y2;
        }

        numLast = series.size();

        for (std::size_t i = 0; i < numLast; ++i)
        {
            lastSeries[i] = series[i].state;
            numUsed = std::max (numUsed, (std::size_t) series[i].state + 1);
        }

        lastLayout = layout;
        framesApart = framesRemembered;
    }

    Stereo recover (Stereo y, std::span<const ChainSection> series) noexcept
    {
        for (const auto& section : series)
        {
            auto watched = y;
            auto& state = states[section.state];
            recoverIfNotFinite (watched, state.x1, state.x2, state.y1, state.y2);
        }

        return finiteOrZero (y);
    }

    std::span<StereoBiquadState> states;
    std::span<std::uint32_t> lastSeries;
    std::size_t numLast = 0, numUsed = 0;
    std::uint64_t lastLayout = ~std::uint64_t {};
    int framesApart = 0;
};

/** A run through chains whose moving sections take other coefficients from frame to frame. It keeps each frame's
    coefficients of the moving sections, and runs the frames gathered as one stretch (`runStretch (frames, moving)`)
    when the room for them is full, when a frame must go alone, and at the end.
*/
template <typename RunStretch>
class SweptRun
{
public:
    SweptRun (std::span<Stereo> run, std::span<BiquadCoefficients> roomForCoefficients, RunStretch stretch) noexcept
        : frames (run), room (roomForCoefficients), runStretch (stretch)
    {}

    /** Before a frame's designs, which the stretch would otherwise take for its last frame: runs the stretch if the
        frame's coefficients would not fit beside it.
    */
    void makeRoomFor (std::size_t frame) noexcept
    {
        if (isListed && (frame - start + 1) * moving.size() > room.size())
            runUpTo (frame);
    }

    /** A frame in which the chains take other states goes alone, with `alone (frame)`, between two stretches. */
    template <typename Alone>
    void runAlone (std::size_t frame, Alone alone) noexcept
    {
        runUpTo (frame);
        alone (frame);
        start = frame + 1;
        isListed = false;
    }

    /** Keeps a frame's coefficients of the moving sections, which `listSections ()` gives where they are not known
        since the last frame that went alone.
    */
    template <typename ListSections>
    void keep (std::size_t frame, std::span<const ChainSection> series, ListSections listSections) noexcept
    {
        if (! std::exchange (isListed, true))
            moving = listSections();

        for (std::size_t k = 0; k < moving.size(); ++k)
            room[(frame - start) * moving.size() + k] = series[moving[k]].coefficients;
    }

    void finish() noexcept { runUpTo (frames.size()); }

private:
    void runUpTo (std::size_t end) noexcept
    {
        const auto stretch = frames.subspan (start, end - start);
        runStretch (stretch, MovingSections { moving, room.first (stretch.size() * moving.size()) });
        start = end;
    }

    std::span<Stereo> frames;
    std::span<BiquadCoefficients> room;
    RunStretch runStretch;
    std::span<const std::size_t> moving;
    std::size_t start = 0; // the first frame not yet run
    bool isListed = false;
};

} // namespace Thudmesh
