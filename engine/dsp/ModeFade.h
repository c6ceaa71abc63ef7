#pragma once

#include "engine/dsp/Math.h"

#include <optional>
#include <utility>

namespace Thudmesh
{

/** Fades a reverb in again after its mode has changed. */
class ModeFade
{
public:
    explicit ModeFade (double sampleRate) noexcept : fadeTotal (std::max (1, framesIn (seconds, sampleRate))) {}

    /** The mode that comes next is taken as the first: it neither fades nor clears. */
    void reset() noexcept
    {
        lastMode.reset();
        fadeCount = 0;
    }

    /** True when the old mode's tail has to go. A change during a fade only restarts the fade. */
    bool detectReverbModeChange (int mode) noexcept
    {
        if (lastMode == mode) [[likely]]
            return false;

        if (! std::exchange (lastMode, mode).has_value())
            return false;

        return std::exchange (fadeCount, fadeTotal) == 0;
    }

    bool isFading() const noexcept { return fadeCount > 0; }

    /** `wet` once the fade is over, which is exactly what a crossfade at 1 would give. */
    Stereo fadeIn (Stereo dry, Stereo wet) noexcept
    {
        if (fadeCount == 0) [[likely]]
            return wet;

        return crossfade (dry, wet, nextGain());
    }

    float nextGain() noexcept { return fadeCount > 0 ? 1.0f - (float) --fadeCount / (float) fadeTotal : 1.0f; }

private:
    static constexpr double seconds = 0.01;

    const int fadeTotal;
    int fadeCount = 0;
    std::optional<int> lastMode;
};

} // namespace Thudmesh
