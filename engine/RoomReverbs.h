#pragma once

#include "model/LiveParameters.h"

#include <mutex>

namespace Thudmesh
{

/** The framework's reverb of every slot that holds a plain Reverb, built off the audio thread.

    That reverb allocates and fills its own buffers (110 kB at 48 kHz) when it is made, so a slot gets one only once
    it holds the module. Until then the module passes its input on.
*/
class RoomReverbs
{
public:
    /** Builds the reverb of the slot if it holds a plain Reverb and has none. Any thread but the audio thread. */
    void provide (const LiveParameters&, int slot);

    /** Builds every reverb anew at the rate, and frees those of the slots that hold something else. Never while a
        block runs.
    */
    void prepare (const LiveParameters*, double sampleRate);

    /** Audio thread. Stays valid until the next prepare. */
    juce::Reverb* of (int slot) const noexcept
    {
        return published[(std::size_t) slot].load (std::memory_order_acquire);
    }

private:
    void build (int slot);

    std::mutex mutex;
    double rate = 0.0;
    std::array<std::unique_ptr<juce::Reverb>, numSlots> owned;
    std::array<std::atomic<juce::Reverb*>, numSlots> published {};
};

} // namespace Thudmesh
