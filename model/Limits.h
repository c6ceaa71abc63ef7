#pragma once

namespace Thudmesh
{
inline constexpr int numSlots = 64;
inline constexpr int inputNode = -1;        ///< The plug-in's input, as the source of a cable.
inline constexpr int outputNode = numSlots; ///< The plug-in's output, as the destination of a cable.

inline constexpr int maxStack = 16;
inline constexpr int numEqBands = 16;
inline constexpr int numSplitBands = 3;

inline constexpr int numMacros = 6;
inline constexpr int numPadAxes = 2;
inline constexpr int numEnvelopes = 2;
inline constexpr int numLfos = 2;
inline constexpr int numModRows = 16;

/** Each pin holds a whole patch, and a saved state holds every pin: this bounds what a state may hold. */
inline constexpr int maxPins = 16;

/** Stands in until the host has named a rate. */
inline constexpr double defaultSampleRate = 44100.0;

constexpr bool isSlot (int node) noexcept
{
    return node >= 0 && node < numSlots;
}
} // namespace Thudmesh
