/*
 * Runs a stretch of stereo frames in place through biquads in series, with the sums that single
 * frames give. Both overloads begin frame by frame through `process`, which relinks the sections
 * when the layout changes, and pass on the rest once `isLinked` holds. The second also gives the
 * moving sections new coefficients before each frame.
 */
#include "engine/dsp/BiquadChain.h"

namespace Thudmesh
{

void BiquadChain::processRun (std::span<Stereo> frames, std::span<const ChainSection> series,
                              std::uint64_t layout) noexcept
{
    // Until the sections are linked again, and with nothing to run, frame by frame.
    while (! frames.empty() && ! isLinked (series.size(), layout))
    {
        frames.front() = process (frames.front(), series, layout);
        frames = frames.subspan (1);
    }

    if (frames.empty())
        return;

    sections.processRun (frames, series.size(), coefficientsOf (series), stateOf (series),
                         [&] (std::size_t, Stereo x) { return process (x, series, layout); });
}

void BiquadChain::processRun (std::span<Stereo> frames, std::span<ChainSection> series, std::uint64_t layout,
                              const MovingSections& moving) noexcept
{
    if (frames.empty())
        return;

    const auto take = [&] (std::size_t frame)
    {
        for (std::size_t k = 0; k < moving.at.size(); ++k)
            series[moving.at[k]].coefficients = moving.of (frame, k);
    };

    const auto frameByFrame = [&] (std::size_t frame, Stereo x)
    {
        take (frame);
        return process (x, series, layout);
    };

    std::size_t done = 0;

    for (; done < frames.size() && ! isLinked (series.size(), layout); ++done)
        frames[done] = frameByFrame (done, frames[done]);

    if (done < frames.size())
    {
        // `perFrame` holds one entry per moving section and frame, so with 2 moving sections and 3
        // frames done the rest begins at entry 6.
        const MovingSections rest { moving.at, moving.perFrame.subspan (done * moving.at.size()) };
        sections.processRun (
            frames.subspan (done), series.size(), coefficientsOf (series), stateOf (series),
            [&] (std::size_t i, Stereo x) { return frameByFrame (done + i, x); }, rest);
    }

    // The early return on an empty run keeps this index from wrapping below 0.
    take (frames.size() - 1);
}

} // namespace Thudmesh
