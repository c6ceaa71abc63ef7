#include "engine/dsp/BiquadCascade.h"

namespace Thudmesh
{

void BiquadCascade::processRun (std::span<Stereo> frames, std::span<const BiquadCoefficients> coefficients) noexcept
{
    // Until the sections are linked again, and with nothing to run, frame by frame.
    while (! frames.empty() && (coefficients.size() != numRunning || ! sections.isLinked (coefficients.size())))
    {
        frames.front() = process (frames.front(), coefficients);
        frames = frames.subspan (1);
    }

    if (frames.empty())
        return;

    sections.processRun (
        frames, coefficients.size(), [coefficients](std::size_t i) -> auto& { return coefficients[i]; }, stateOf,
        [&] (std::size_t, Stereo x) { return process (x, coefficients); });
}

} // namespace Thudmesh
