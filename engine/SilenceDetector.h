#pragma once

#include "engine/dsp/Math.h"
#include "model/Limits.h"

namespace Thudmesh
{

/** Says when the input has been silent for three seconds: once for each stretch of silence. */
class SilenceDetector
{
public:
    explicit SilenceDetector (double sampleRate = defaultSampleRate) noexcept
        : silenceLimit ((int) (sampleRate * seconds))
    {}

    /** How many frames may go in one run if the reset is to fall on none but its first. */
    int safeRunLength() const noexcept
    {
        const auto framesLeft = silenceLimit - silenceCount;
        return std::max (1, (framesLeft > 0 ? framesLeft : silenceLimit) - 1);
    }

    bool hasJustElapsed (Stereo input) noexcept
    {
        if (std::abs (input.left) >= threshold || std::abs (input.right) >= threshold)
        {
            silenceCount = 0;
            return false;
        }

        return silenceCount < silenceLimit && ++silenceCount == silenceLimit;
    }

    bool operator== (const SilenceDetector&) const = default;

private:
    static constexpr double seconds = 3.0;
    static constexpr float threshold = 1.0e-6f; // -120 dB

    int silenceLimit;
    int silenceCount = 0;
};

} // namespace Thudmesh
