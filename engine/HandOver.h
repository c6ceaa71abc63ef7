#pragma once

#include <array>
#include <atomic>
#include <mutex>

namespace Thudmesh
{

/** Passes the latest version of a value to the audio thread, which never waits, allocates or frees for it.

    Of three copies one belongs to the audio thread, one to the writers, and the third is swapped between them.
*/
template <typename Value>
class HandOver
{
public:
    /** Any thread but the audio thread. */
    void publish (Value value)
    {
        const std::scoped_lock lock (writerMutex);
        copies[back] = std::move (value);
        back = middle.exchange (back | isFresh, std::memory_order_acq_rel) & ~isFresh;
        copies[back] = {};
    }

    /** Frees the version that the audio thread has let go. Any thread but the audio thread. */
    void releaseRetired()
    {
        const std::scoped_lock lock (writerMutex);

        // The audio thread takes the middle copy only when it is fresh, and only a writer can make it so.
        if (const auto retired = middle.load (std::memory_order_acquire); (retired & isFresh) == 0)
            copies[retired] = {};
    }

    /** Audio thread. The value stays valid until the next call. */
    const Value& acquire() noexcept
    {
        if ((middle.load (std::memory_order_relaxed) & isFresh) != 0)
            front = middle.exchange (front, std::memory_order_acq_rel) & ~isFresh;

        return copies[front];
    }

private:
    static constexpr unsigned isFresh = 4; // above the indices 0 to 2

    std::array<Value, 3> copies {};
    unsigned front = 0, back = 1;
    std::atomic<unsigned> middle { 2 };
    std::mutex writerMutex;
};

} // namespace Thudmesh
