#pragma once

#include "engine/Relaxed.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <ranges>
#include <span>

namespace Thudmesh
{

/** The latest values of a signal: written by the audio thread, drawn by the editor. */
struct AnalysisRing
{
    static constexpr int size = 4096;

    void push (float value) noexcept
    {
        const int index = writeIndex;
        values[wrap (index)] = value;
        writeIndex = (index + 1) & (size - 1);
    }

    /** Many values at once, the index published once after them. */
    template <typename Values>
    void pushAll (const Values& newValues) noexcept
    {
        auto index = wrap (writeIndex);
        auto value = std::ranges::begin (newValues);
        auto numLeft = (std::size_t) std::ranges::distance (newValues);

        // In at most two stretches, so that no cell's index needs wrapping.
        while (numLeft > 0)
        {
            const auto stretch = std::min (numLeft, (std::size_t) size - index);

            for (std::size_t i = 0; i < stretch; ++i, ++value)
                values[index + i] = *value;

            index = (index + stretch) % (std::size_t) size;
            numLeft -= stretch;
        }

        writeIndex = (int) index;
    }

    /** What pushing this many zeros does to a ring that holds nothing else. */
    void skip (std::size_t numValues) noexcept { writeIndex = (int) (((std::size_t) writeIndex + numValues) % size); }

    /** Fills `destination` with the newest values, the oldest of them first. */
    void copyLatest (std::span<float> destination) const noexcept
    {
        auto index = writeIndex - (int) destination.size();

        for (auto& value : destination)
            value = (*this)[index++];
    }

    void clear() noexcept
    {
        for (auto& value : values)
            value = 0.0f;

        writeIndex = 0;
    }

    /** One cell. Any index wraps, a negative one too. */
    float operator[] (int index) const noexcept { return values[wrap (index)]; }

    std::array<Relaxed<float>, size> values;
    Relaxed<int> writeIndex; // the next cell to write, which holds the oldest value

private:
    static std::size_t wrap (int index) noexcept { return static_cast<std::size_t> (index & (size - 1)); }
};

/** Left, then right. */
using StereoRing = std::array<AnalysisRing, 2>;

/** Stores a value at the cell that stands for its place in a cycle, so that the ring lines up with a drawn curve. */
inline void writeCurvePositionMarker (AnalysisRing& ring, float value, int position, int period) noexcept
{
    const auto cell = period >= 2 ? std::int64_t { position } * AnalysisRing::size / period : 0;
    ring.values[static_cast<std::size_t> (std::clamp<std::int64_t> (cell, 0, AnalysisRing::size - 1))] = value;
    ring.writeIndex = 0;
}

} // namespace Thudmesh
