#pragma once

#include "model/Connection.h"
#include "ui/canvas/CardGeometry.h"

#include <vector>

namespace Thudmesh {
class ThudmeshAudioProcessor;

inline constexpr int numNodes = numSlots + 2;
inline constexpr int noNode = -2;
inline constexpr int noSlot = -1;
inline constexpr int noCable = -1;
inline constexpr int mainLevel = -1; // the group of everything that is in none

constexpr bool isNode(int node) noexcept {
  return node >= inputNode && node <= outputNode;
}

/** One node as the level in view shows it. */
struct NodeState {
  ModuleType type{}; // empty for the audio-in and output nodes
  juce::Rectangle<int> bounds;
  int groupId = mainLevel;
  bool visible = false;
  bool collapsed = false; // also the Group In card of the group in view
  bool locked = false;
  bool bypassed = false;

  bool isEmpty() const noexcept { return type.kind == ModuleKind::bypass; }
  bool is(UtilityType utility) const noexcept {
    return type.kind == ModuleKind::utility &&
           type.variant == static_cast<int>(utility);
  }
  bool isGroupBoundary() const noexcept {
    return is(UtilityType::groupIn) || is(UtilityType::groupOut);
  }
  const ModuleTraits &traits() const noexcept { return traitsOf(type); }

  bool operator==(const NodeState &) const = default;
};

/** The nodes and cables of the patch, read once for a frame or an event.
    Whatever a damaged preset holds, every bound in here is modest and every
   group id is a slot or mainLevel.
*/
struct PatchSnapshot {
  PatchSnapshot() = default;
  PatchSnapshot(const ThudmeshAudioProcessor &, int groupInView);

  /** Any index will do: one that names no node gives a hidden, empty one. */
  const NodeState &operator[](int node) const noexcept;

  bool hasOutputPin(int node) const noexcept;
  int getOutputPortCount(int node) const noexcept {
    return (*this)[node].traits().numOutputPorts;
  }
  juce::Point<int> getOutputPinPosition(int node, int port) const noexcept;
  bool isCableShown(const Connection &) const noexcept;

  /** The indices of the cables that end at a node, in list order. */
  std::vector<int> cablesInto(int node) const;

  bool operator==(const PatchSnapshot &) const = default;

  int currentGroup = mainLevel;
  std::array<NodeState, numNodes> nodes; // node n is at n + 1
  std::vector<Connection>
      cables; // as the processor lists them, so endpoints may be out of range
};

/** The text in a slot's header. */
juce::String getCardTitle(const ThudmeshAudioProcessor &, int slot,
                          int groupInView);
} // namespace Thudmesh
