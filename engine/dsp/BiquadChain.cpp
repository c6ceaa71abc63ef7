#include "engine/dsp/BiquadChain.h"

#include "engine/dsp/LinkedRun.h"

namespace Thudmesh
{

void BiquadChain::processRun (std::span<Stereo> frames, std::span<const ChainSection> series,
                              std::uint64_t layout) noexcept
{
    // Until the sections are linked again, and with nothing to run, frame by frame.
    while (! frames.empty()
           && (layout != lastLayout || framesApart > 0 || series.empty() || series.size() > LinkedRun::maxSections))
    {
        frames.front() = process (frames.front(), series, layout);
        frames = frames.subspan (1);
    }

    if (frames.empty())
        return;

    LinkedRun::process (
        frames, series.size(), [series](std::size_t i) -> auto& { return series[i].coefficients; },
        [ this, series ](std::size_t i) -> auto& { return states[series[i].state]; },
        [&] (Stereo x) { return process (x, series, layout); });
}

} // namespace Thudmesh
