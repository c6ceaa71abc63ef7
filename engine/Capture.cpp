/*
 * Appends master frames to a clip of fixed capacity and lets another thread copy what is there so
 * far. Progress lives in EngineDisplay, where release stores here pair with the acquire loads of
 * capturedFrames. The mutex is only between prepare and copy; write never takes it.
 */
#include "engine/Capture.h"

namespace Thudmesh
{

void Capture::prepare (int numFrames)
{
    const std::scoped_lock lock (bufferMutex);

    display.capturing = false;
    display.capturePos = 0;
    display.captureLength = 0;

    // The spans point into the arena, so they are emptied before it is.
    captureL = captureR = {};
    memory = {};
    captureL = memory.take<Relaxed<float>> ((std::size_t) numFrames);
    captureR = memory.take<Relaxed<float>> ((std::size_t) numFrames);
}

void Capture::start() noexcept
{
    display.capturePos = 0;
    display.captureLength = 0;
    display.capturing.store (true, std::memory_order_release);
}

void Capture::stop() noexcept
{
    if (! display.capturing)
        return;

    // Length before flag, or a reader could see the clip as finished and still find the length 0
    // that start left.
    display.captureLength.store (display.capturePos, std::memory_order_release);
    display.capturing.store (false, std::memory_order_release);
}

void Capture::write (std::span<const Stereo> frames) noexcept
{
    if (! display.capturing || captureL.empty())
        return;

    const auto start = (std::size_t) display.capturePos.load();
    // With room for 1000 frames and 900 written, a run of 256 stores 100 and then stops the clip
    // at 1000. A run that fits exactly leaves it capturing until the next frames arrive.
    const auto count = std::min (frames.size(), captureL.size() - start);

    for (std::size_t i = 0; i < count; ++i)
    {
        captureL[start + i] = frames[i].left;
        captureR[start + i] = frames[i].right;
    }

    display.capturePos.store ((int) (start + count), std::memory_order_release);

    if (count < frames.size())
        stop();
}

int Capture::copy (float* left, float* right, int maxFrames) const
{
    const std::scoped_lock lock (bufferMutex);
    const auto numFrames = std::max (0, std::min ({ display.capturedFrames(), (int) captureR.size(), maxFrames }));

    // Frame by frame, to stay ahead of a new note that starts overwriting both channels from the front.
    for (std::size_t i = 0; i < (std::size_t) numFrames; ++i)
    {
        left[i] = captureL[i];
        right[i] = captureR[i];
    }

    return numFrames;
}

} // namespace Thudmesh
