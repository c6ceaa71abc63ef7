#pragma once

#include "engine/SlotDisplay.h"
#include "model/ModDestinations.h"

namespace Thudmesh
{

/** All that the editor reads from the engine or sets in it while audio runs. Nothing here needs a lock. */
struct EngineDisplay
{
    static constexpr double defaultBpm = 120.0;
    static constexpr int modHistoryInterval = 64; // frames between two values of `modHistory`

    Relaxed<double> bpm { defaultBpm };
    Relaxed<int> noteOnCount {}; // moves with every note-on that is let through

    /** A copy of the engine's `ModOffsets`, written once a run. */
    std::array<std::array<Relaxed<float>, numModDestinations>, numSlots> modOffsets {};
    Relaxed<float> masterModOffset {};
    std::array<AnalysisRing, numLfos> modHistory {}; // LFO1 and LFO2, before their Amount

    // The master output, before the listen filter
    std::array<Relaxed<float>, 2> outputPeak {};
    StereoRing outputRing {};
    StereoRing zoomRing {}; // one frame in 4^scopeZoom, while that is above 0

    // The drag-out clip, in frames
    Relaxed<bool> capturing {};
    Relaxed<int> capturePos {};
    Relaxed<int> captureLength {};

    /** The length of the clip so far, be it running or finished. */
    int capturedFrames() const noexcept
    {
        constexpr auto afterTheFrames = std::memory_order_acquire;
        return (capturing.load (afterTheFrames) ? capturePos : captureLength).load (afterTheFrames);
    }

    // Set by the editor
    Relaxed<int> scopeZoom {};
    Relaxed<bool> listenEnabled {};
    Relaxed<float> listenFreqHz { 1000.0f };
    Relaxed<float> listenShape { 0.6f }; // -1 narrow notch to 1 narrow band
};

} // namespace Thudmesh
