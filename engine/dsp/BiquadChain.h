#pragma once

#include "engine/dsp/LinkedSections.h"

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
*/
class BiquadChain
{
public:
    BiquadChain (Arena& arena, std::size_t capacity)
        : sections (arena, capacity), lastSeries (arena.take<std::uint32_t> (capacity))
    {}

    void reset() noexcept
    {
        sections.clear();

        for (const auto state : lastSeries.first (numLast))
            sections.use (state);
    }

    /** `layout` names the states that the series takes, in order: it must differ whenever they do. */
    Stereo process (Stereo input, std::span<const ChainSection> series, std::uint64_t layout) noexcept;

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
    static auto coefficientsOf (std::span<const ChainSection> series) noexcept
    {
        return [series](std::size_t i) -> auto&
        {
            return series[i].coefficients;
        };
    }

    static auto stateOf (std::span<const ChainSection> series) noexcept
    {
        return [series] (std::size_t i) { return (std::size_t) series[i].state; };
    }

    bool isLinked (std::size_t numSections, std::uint64_t layout) const noexcept
    {
        return layout == lastLayout && sections.isLinked (numSections);
    }

    /** Gives each state of the old series its own inputs back before the sections move. */
    void follow (std::span<const ChainSection> series, std::uint64_t layout) noexcept
    {
        sections.relink (numLast, [this] (std::size_t i) { return (std::size_t) lastSeries[i]; });
        numLast = series.size();

        for (std::size_t i = 0; i < numLast; ++i)
        {
            lastSeries[i] = series[i].state;
            sections.use (series[i].state);
        }

        lastLayout = layout;
    }

    LinkedSections sections;
    std::span<std::uint32_t> lastSeries;
    std::size_t numLast = 0;
    std::uint64_t lastLayout = ~std::uint64_t {};
};

inline Stereo BiquadChain::process (Stereo input, std::span<const ChainSection> series, std::uint64_t layout) noexcept
{
    if (layout != lastLayout) [[unlikely]]
        follow (series, layout);

    return sections.process (input, series.size(), coefficientsOf (series), stateOf (series));
}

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
