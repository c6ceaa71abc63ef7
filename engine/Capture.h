#pragma once

#include "engine/EngineDisplay.h"
#include "engine/dsp/Arena.h"
#include "engine/dsp/Stereo.h"

#include <mutex>

namespace Thudmesh
{

/** Records the master output from the latest note-on, for the clip that the user drags out of the scope. */
class Capture
{
public:
    explicit Capture (EngineDisplay& engineDisplay) noexcept : display (engineDisplay) {}

    /** Makes room for `numFrames` and forgets the clip. Never while a block runs. */
    void prepare (int numFrames);

    void start() noexcept;
    void stop() noexcept;

    void write (std::span<const Stereo> frames) noexcept;

    /** Any thread but the audio thread, also while the clip grows or starts afresh. Gives the frames copied. */
    int copy (float* left, float* right, int maxFrames) const;

private:
    EngineDisplay& display;
    mutable std::mutex bufferMutex; // a host may prepare on one thread while the editor copies on another
    Arena memory;
    std::span<Relaxed<float>> captureL, captureR;
};

} // namespace Thudmesh
