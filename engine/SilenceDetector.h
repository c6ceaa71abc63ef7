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

    bool hasJustElapsed (Stereo input) noexcept
    {
        if (std::abs (input.left) >= threshold || std::abs (input.right) >= threshold)
        {
            silenceCount = 0;
            return false;
        }

        return silenceCount < silenceLimit && ++silenceCount == silenceLimit;
    }

private:
    static constexpr double seconds = 3.0;
    static constexpr float threshold = 1.0e-6f; // -120 dB

    int silenceLimit;
    int silenceCount = 0;
};

} // namespace Thudmesh
