#pragma once

#include "engine/dsp/Arena.h"
#include "engine/dsp/Math.h"

#include <algorithm>

namespace Thudmesh
{

/** A circular buffer of one channel. A reset takes no time however long the line is: cells that have not been
    written since then read as 0.
*/
class DelayLineState
{
public:
    /** Room for `seconds` of signal, and `spareCells` more for interpolation. */
    DelayLineState (Arena& arena, double sampleRate, double seconds, int spareCells = 4)
        : length (framesIn (seconds, sampleRate) + spareCells), cells (arena.take<float> ((std::size_t) length).data())
    {}

    DelayLineState (const DelayLineState&) = delete;
    DelayLineState& operator= (const DelayLineState&) = delete;

    int size() const noexcept { return length; }
    void reset() noexcept { writeIndex = numWritten = 0; }

    void write (float value) noexcept
    {
        cells[writeIndex++] = value;
        numWritten = std::max (numWritten, writeIndex);

        if (writeIndex == length)
            writeIndex = 0;
    }

    /** The value written `age` writes ago: 1 is the newest, and `size()` or 0 the oldest. */
    float tap (int age) const noexcept
    {
        auto index = writeIndex - limit (age, 0, length);
        index += index < 0 ? length : 0;
        return index < numWritten ? cells[index] : 0.0f;
    }

    /** `tap` with linear interpolation. The delay is held within `shortest` and `size()` less `margin`; NaN takes
        `shortest`. It is split before it meets the write index, so no rounding can reach past the end.
    */
    float read (float delay, float shortest = 1.0f, int margin = 2) const noexcept
    {
        const auto held = limit (delay, shortest, static_cast<float> (length - margin));
        const auto age = (int) held;
        return crossfade (tap (age), tap (age + 1), held - (float) age);
    }

private:
    static int framesIn (double seconds, double sampleRate) noexcept
    {
        constexpr double roundingSlack = 1.0e-6; // 2.05 s at 48 kHz is 98400 frames, not 98399.99...
        return static_cast<int> (seconds * sampleRate + roundingSlack);
    }

    int length;
    float* cells;
    int writeIndex = 0;
    int numWritten = 0;
};

/** An array of states that all take the same constructor arguments: `makeArray<DelayLineState, 2> (arena, ...)`. */
template <typename State, std::size_t count, typename... Arguments>
std::array<State, count> makeArray (Arguments&&... arguments)
{
    return [&]<std::size_t... index> (std::index_sequence<index...>)
    {
        return std::array<State, count> { { (static_cast<void> (index), State (arguments...))... } };
    }
    (std::make_index_sequence<count>());
}

} // namespace Thudmesh
