#pragma once

#include "model/Limits.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace Thudmesh
{
/** A slot's decoded audio. The buffer never changes, so any thread may read it without a lock. */
struct LoadedSample
{
    using Buffer = std::shared_ptr<const juce::AudioBuffer<float>>;

    Buffer buffer;   ///< Empty, or 1 or 2 channels of at least one frame.
    double rate = 0; ///< Of the file, in Hz.
};

using SampleSet = std::array<LoadedSample, numSlots>;
} // namespace Thudmesh
