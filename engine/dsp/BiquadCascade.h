#pragma once

#include "engine/dsp/LinkedSections.h"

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

/** Stereo biquads in series: a chain whose states are 0 to n - 1. Only the sections that have run are ever touched,
    by a reset too.
*/
class BiquadCascade
{
public:
    BiquadCascade (Arena& arena, std::size_t capacity) : sections (arena, capacity) {}

    void reset() noexcept
    {
        sections.clear();
        numRunning = 0;
    }

    Stereo process (Stereo input, std::span<const BiquadCoefficients> coefficients) noexcept
    {
        return run (
            input, coefficients.size(), [coefficients](std::size_t i) -> auto& { return coefficients[i]; });
    }

    /** A run of frames in place, with the sums of `process` frame by frame. */
    void processRun (std::span<Stereo> frames, std::span<const BiquadCoefficients> coefficients) noexcept;

    /** The same section `count` times. */
    Stereo process (Stereo input, BiquadCoefficients section, std::size_t count) noexcept
    {
        return run (
            input, count, [&section](std::size_t) -> auto& { return section; });
    }

private:
    static std::size_t stateOf (std::size_t i) noexcept { return i; }

    template <typename CoefficientsOf>
    Stereo run (Stereo input, std::size_t count, CoefficientsOf coefficientsOf) noexcept
    {
        if (count != numRunning) [[unlikely]]
            setLength (count);

        return sections.process (input, count, coefficientsOf, stateOf);
    }

    void setLength (std::size_t count) noexcept
    {
        sections.relink (numRunning, stateOf);
        numRunning = count;

        if (count > 0)
            sections.use (count - 1);
    }

    LinkedSections sections;
    std::size_t numRunning = 0;
};

} // namespace Thudmesh
