#pragma once

#include "engine/dsp/Math.h"

#include <cstdint>

namespace Thudmesh
{

/** A phase that moves by the same share of a cycle in every frame, worked out from the frames counted since its
    origin rather than summed frame by frame. So it can jump over any stretch and land where the steps would have.

    The origin moves on by a fixed number of frames at a time, wherever the runs happen to end, which keeps the
    count small and the result independent of how the frames were cut into runs.
*/
class CycleClock
{
public:
    /** Starts again at `phase` 0..1, counting from the current frame. */
    void restart (double phase = 0.0) noexcept
    {
        origin = phase;
        frames = 0;
    }

    /** A new rate takes effect from the current frame on. */
    void setRate (double newCyclesPerFrame) noexcept
    {
        if (newCyclesPerFrame != cyclesPerFrame)
        {
            restart (phaseAt (0));
            cyclesPerFrame = newCyclesPerFrame;
        }
    }

    /** The phase, 0..1, `ahead` frames after the current one. */
    double phaseAt (std::int64_t ahead) const noexcept { return fractionOfCycle (cyclesAt (ahead)); }

    /** True if the cycle ends in the step from frame `ahead` to the one after it. */
    bool endsCycleAt (std::int64_t ahead) const noexcept
    {
        return cyclesPerFrame >= 1.0 || std::floor (cyclesAt (ahead + 1)) != std::floor (cyclesAt (ahead));
    }

    /** True if any of the next `numFrames` steps ends a cycle. */
    bool endsCycleWithin (std::int64_t numFrames) const noexcept
    {
        return numFrames > 0
               && (cyclesPerFrame >= 1.0 || std::floor (cyclesAt (numFrames)) != std::floor (cyclesAt (0)));
    }

    bool operator== (const CycleClock&) const = default;

    void advance (std::int64_t numFrames) noexcept
    {
        constexpr std::int64_t originStep = std::int64_t { 1 } << 20;
        frames += numFrames;

        while (frames >= originStep)
        {
            origin = fractionOfCycle (origin + (double) originStep * cyclesPerFrame);
            frames -= originStep;
        }
    }

private:
    double cyclesAt (std::int64_t ahead) const noexcept { return origin + (double) (frames + ahead) * cyclesPerFrame; }

    double origin = 0.0;
    double cyclesPerFrame = 0.0;
    std::int64_t frames = 0; // since the origin
};

} // namespace Thudmesh
