#pragma once

#include "engine/dsp/FilterVoice.h"

// Where the PhatFilter's types differ from the Filter kind's. The sound and the drawn curve both start here.

namespace Thudmesh
{

/** The Peak takes its width from the drive, 0..1. */
constexpr float phatPeakQ (float drive) noexcept
{
    return crossfade (12.5f, 0.5f, drive);
}

/** Comb+ and Comb- are delay lines, not rows of peaks. */
constexpr float phatCombFeedback (PhatFilterType type, float resonance) noexcept
{
    return (type == PhatFilterType::combPlus ? 0.97f : -0.97f) * resonance;
}

/** The settings that make the Filter kind's processor sound as the PhatFilter's type of the same name. */
inline FilterSettings borrowFilter (FilterSettings settings) noexcept
{
    constexpr int fewestStages = 12;

    switch (settings.type)
    {
        case FilterType::lowpass:
        case FilterType::bandpass:
        case FilterType::highpass:
        case FilterType::sampleHold: return settings;

        case FilterType::resonator:
        case FilterType::resonatorEven:
        case FilterType::resonatorOdd:
            settings.resonance = (float) (settings.numStages - fewestStages) / (maxFilterStages - fewestStages);
            break;

        default: break;
    }

    settings.drivePercent = 0.0f;
    return settings;
}

} // namespace Thudmesh
