#pragma once

#include "engine/dsp/Arena.h"
#include "engine/dsp/Math.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <type_traits>
#include <utility>

namespace Thudmesh
{

/** A circular buffer of one channel, or of several that are written together and share their bookkeeping. A reset
    takes no time however long the line is: cells that have not been written since then read as 0.
*/
template <std::size_t numLines>
class BasicDelayLine
{
public:
    /** What one write stores: a sample, or one for each line. */
    using Frame = std::conditional_t<numLines == 1, float, std::array<float, numLines>>;

    /** Room for `seconds` of signal, and `spareCells` more for interpolation. */
    BasicDelayLine (Arena& arena, double sampleRate, double seconds, int spareCells = 4)
        : length (framesIn (seconds, sampleRate) + spareCells),
          cells (arena.take<float> ((std::size_t) length * numLines).data())
    {}

    BasicDelayLine (const BasicDelayLine&) = delete;
    BasicDelayLine& operator= (const BasicDelayLine&) = delete;

    int size() const noexcept { return length; }
    void reset() noexcept { writeIndex = numWritten = 0; }

    void write (Frame frame) noexcept
    {
        if constexpr (numLines == 1)
            cells[writeIndex] = frame;
        else
            std::ranges::copy (frame, cells + (std::size_t) writeIndex * numLines);

        numWritten = std::max (numWritten, ++writeIndex);

        if (writeIndex == length)
            writeIndex = 0;
    }

    /** The value written `age` writes ago: 1 is the newest, and `size()` or 0 the oldest. */
    float tap (int age) const noexcept requires (numLines == 1)
    {
        auto index = writeIndex - limit (age, 0, length);
        index += index < 0 ? length : 0;
        return cellAt (index, 0);
    }

    /** `tap` with linear interpolation. The delay is held within `shortest` (0 or more) and `size()` less `margin`
        (1 or more); NaN takes `shortest`. It is split before it meets the write index, so no rounding can reach past
        the end.
    */
    template <std::floating_point Real>
    float read (Real delay, Real shortest = 1, int margin = 2) const noexcept requires (numLines == 1)
    {
        return readLine (0, delay, shortest, margin);
    }

    /** `read` of one of the lines. */
    template <std::floating_point Real>
    float readLine (std::size_t line, Real delay, Real shortest = 1, int margin = 2) const noexcept
    {
        const auto held = limit (delay, shortest, (Real) (length - margin));
        const auto age = (int) held;

        // The age lies within the line, so each cell takes one wrap at most.
        auto newer = writeIndex - age;
        newer += newer < 0 ? length : 0;
        const auto older = (newer == 0 ? length : newer) - 1;
        return crossfade (cellAt (newer, line), cellAt (older, line), (float) (held - (Real) age));
    }

private:
    float cellAt (int index, std::size_t line) const noexcept
    {
        return index < numWritten ? cells[(std::size_t) index * numLines + line] : 0.0f;
    }

    int length;
    float* cells;
    int writeIndex = 0;
    int numWritten = 0;
};

using DelayLineState = BasicDelayLine<1>;

/** Stores one frame; a sample that is not finite is stored as 0. */
inline void write (PerChannel<DelayLineState>& lines, Stereo frame) noexcept
{
    lines[0].write (finiteOrZero (frame.left));
    lines[1].write (finiteOrZero (frame.right));
}

template <typename States>
void resetEach (States& states) noexcept
{
    for (auto& state : states)
        state.reset();
}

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
