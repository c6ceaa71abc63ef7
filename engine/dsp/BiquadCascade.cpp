#include "engine/dsp/BiquadCascade.h"

#include "engine/dsp/LinkedRun.h"

namespace Thudmesh
{

void BiquadCascade::processRun (std::span<Stereo> frames, std::span<const BiquadCoefficients> sections) noexcept
{
    // Until the sections are linked again, and with nothing to run, frame by frame.
    while (! frames.empty()
           && (sections.size() != numRunning || framesApart > 0 || sections.empty()
               || sections.size() > LinkedRun::maxSections))
    {
        frames.front() = process (frames.front(), sections);
        frames = frames.subspan (1);
    }

    if (frames.empty())
        return;

    LinkedRun::process (
        frames, sections.size(), [sections](std::size_t i) -> auto& { return sections[i]; },
        [this](std::size_t i) -> auto& { return states[i]; },
        [&] (std::size_t, Stereo x) { return process (x, sections); });
}

} // namespace Thudmesh
