#pragma once

#include "model/Connection.h"
#include "plugin/Uses.h"
#include "ui/canvas/CardGeometry.h"

#include <juce_data_structures/juce_data_structures.h>

#include <array>
#include <functional>

namespace Thudmesh
{
class PatchLayout;
class PatchOperations;
class SampleSlots;
class ShownParameters;

/** What a card's title is read from. */
using TitleSources = Uses<const ShownParameters, const PatchLayout, const SampleSlots>;

/** What the snapshot of the patch is read from. */
using PatchSources = Uses<const ShownParameters, const PatchLayout, const SampleSlots, const PatchOperations>;

inline constexpr int numNodes = numSlots + 2;
inline constexpr int noNode = -2;
inline constexpr int noSlot = -1;
inline constexpr int noCable = -1;
inline constexpr int mainLevel = -1; ///< The group of everything that is in none.

constexpr bool isNode (int node) noexcept
{
    return node >= inputNode && node <= outputNode;
}

/** A node's place in an array of all nodes. */
constexpr size_t nodeIndex (int node) noexcept
{
    return (size_t) (node - inputNode);
}

constexpr bool hasValidEnds (const Connection& cable) noexcept
{
    return (cable.src == inputNode || isSlot (cable.src)) && (cable.dest == outputNode || isSlot (cable.dest));
}

/** One node as the level in view shows it. */
struct NodeState
{
    bool isGroupNode() const noexcept { return type.is (UtilityType::groupIn); }
    bool isGroupOutNode() const noexcept { return type.is (UtilityType::groupOut); }

    /** A module that can be swapped, copied, removed or inserted by itself: any but the two ends of a group. */
    bool isOrdinaryModule() const noexcept { return ! (type.isEmpty() || isGroupNode() || isGroupOutNode()); }

    bool isExpanded() const noexcept { return visible && ! collapsed; }
    const ModuleTraits& traits() const noexcept { return traitsOf (type); }

    bool operator== (const NodeState&) const = default;

    ModuleType type; ///< Empty for the audio-in and output nodes.
    juce::Rectangle<int> bounds;
    int groupId = mainLevel;
    bool visible = false;
    bool collapsed = false; ///< Also set for the Group In card of the group in view.
    bool locked = false;
    bool bypassed = false;
};

/** The nodes and cables of the patch, read once for a frame or an event.

    Whatever a damaged preset holds, all bounds in here are modest and every group id names a group.
*/
struct PatchSnapshot
{
    /** Shows the main level if the group does not exist. */
    explicit PatchSnapshot (PatchSources, int groupInView = mainLevel);

    /** Any index will do: one that names no node gives a hidden, empty one. */
    const NodeState& operator[] (int node) const noexcept;

    /** The node whose card stands for this one. Seen from outside, a group's output is on the group's card. */
    int cardOf (int node) const noexcept;

    bool hasOutputPin (int node) const noexcept;
    int getOutputPortCount (int node) const noexcept { return (*this)[node].traits().numOutputPorts; }
    bool isBandPort (int node, int port) const noexcept;
    juce::Point<int> getOutputPinPosition (int node, int port) const noexcept;

    bool isCableShown (const Connection&) const noexcept;
    bool hasCables (int node) const noexcept;

    /** In increasing order. */
    template <typename Predicate>
    std::vector<int> slotsWhere (Predicate matches) const
    {
        std::vector<int> slots;

        for (int slot = 0; slot < numSlots; ++slot)
            if (std::invoke (matches, (*this)[slot]))
                slots.push_back (slot);

        return slots;
    }

    std::vector<int> freeSlots() const;
    std::vector<int> groups() const { return slotsWhere (&NodeState::isGroupNode); }

    /** With the Group Out module, without the Group In. */
    std::vector<int> membersOf (int group) const;

    juce::Rectangle<int> boundsOf (const std::vector<int>& slots) const;

    bool operator== (const PatchSnapshot&) const = default;

    int currentGroup;
    std::array<NodeState, numNodes> nodes;
    std::vector<Connection> cables; ///< As the processor lists them, so an end may be out of range.
};

struct PositionKeys
{
    const juce::Identifier &x, &y;
};

PositionKeys getNodePositionKeys (int node) noexcept;

/** Nothing while the node has no usable position of its own. */
std::optional<juce::Point<int>> readNodePosition (const juce::ValueTree& layout, int node);

/** The group's name, or "Group 7" for an unnamed one in slot 6. */
juce::String getGroupLabel (const PatchLayout&, int group);

/** The text in a slot's header. */
juce::String getCardTitle (TitleSources, int slot, int groupInView);
} // namespace Thudmesh
