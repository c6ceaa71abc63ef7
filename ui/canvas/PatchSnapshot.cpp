/*
 * Reads the patch once into plain node states and a list of cables, from which the queries then
 * answer without going back to the plug-in. The constructor first settles which level is in view,
 * because visibility, collapsing and height depend on it. It then puts the audio input at the
 * front of the array, the output at the back and the slots between them. The free functions at the
 * end work without a snapshot and read names and positions straight from their sources.
 */
#include "ui/canvas/PatchSnapshot.h"

#include "model/StoredNumbers.h"
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/SampleSlots.h"
#include "plugin/ShownParameters.h"
#include "ui/canvas/ModuleCatalogue.h"

namespace Thudmesh
{
using namespace CardGeometry;

namespace
{
// Well past any canvas. Only a damaged file puts a card further out, and nobody could scroll to it.
constexpr double farthestCoordinate = 10000.0;

// Used while the layout holds no usable position for the two ends.
constexpr juce::Point defaultInputCorner { 20, 20 }, defaultOutputCorner { 852, 20 };

// Handed out by reference for an index that names no node, so it has to outlive every snapshot.
// Its defaults make it hidden and without a type.
const NodeState absentNode;

// The range test comes first, so that mainLevel or a bad index is never used to look up a type.
bool isGroup (const LiveParameters& params, int slot)
{
    return isSlot (slot) && params.moduleTypeOf (slot) == groupEntry;
}

// Falls back to the main level if the stored number is out of range or its slot holds no group,
// for instance after the group was replaced by another module.
int readGroupId (const LiveParameters& params, const juce::ValueTree& layout, int slot)
{
    const double stored = numberIn (layout.getProperty (LayoutKeys::groupId[slot], mainLevel));
    // The range is tested on the double, since casting NaN or a huge value to int is undefined. A
    // stored 3.7 counts as slot 3.
    return stored >= 0 && stored < numSlots && isGroup (params, (int) stored) ? (int) stored : mainLevel;
}

// The order matters: the type decides the group and the traits, and the collapsed state decides
// the height.
NodeState readSlot (const LiveParameters& params, const juce::ValueTree& layout, int slot, int currentGroup)
{
    NodeState node;
    node.type = params.moduleTypeOf (slot);

    // An empty slot keeps the defaults, so it is hidden, has empty bounds and belongs to the main
    // level.
    if (node.type.isEmpty())
        return node;

    // Never true on the main level, whose number is below that of the first slot.
    const auto isInView = slot == currentGroup;

    node.groupId = node.isGroupNode() ? mainLevel : readGroupId (params, layout, slot); // groups do not nest
    // A group's card is seen on the main level and, as Group In, inside its own group. A member is
    // seen only inside its group.
    node.visible = isInView || node.groupId == currentGroup;
    node.collapsed = isInView || (bool) layout[LayoutKeys::collapsed[slot]];
    node.locked = layout[LayoutKeys::locked[slot]];
    node.bypassed = params.isOn ({ slot, Param::bypass });
    node.bounds = Bounds (cardWidth, node.collapsed ? collapsedHeight : (int) node.traits().height)
                  + readNodePosition (layout, slot).value_or (gridPosition (slot));
    return node;
}

// The type stays empty, and both ends are hidden while a group is in view. Only the output can be
// collapsed.
NodeState readEnd (const juce::ValueTree& layout, int end, Bounds standard, int currentGroup)
{
    NodeState node;
    node.visible = currentGroup == mainLevel;
    node.collapsed = end == outputNode && (bool) layout[LayoutKeys::outputCollapsed];
    node.bounds = standard.withPosition (readNodePosition (layout, end).value_or (standard.getPosition()))
                      .withHeight (node.collapsed ? collapsedHeight : standard.getHeight());
    return node;
}
} // namespace

// currentGroup is checked in the initialiser list because the body passes it on to every node that
// it reads.
PatchSnapshot::PatchSnapshot (PatchSources plugin, int groupInView)
    : currentGroup (isGroup (plugin.get<const ShownParameters>().getLiveParameters(), groupInView) ? groupInView
                                                                                                   : mainLevel),
      cables (plugin.get<const PatchOperations>().getConnections())
{
    const auto& params = plugin.get<const ShownParameters>().getLiveParameters();
    const auto& layout = plugin.get<const PatchLayout>().getLayout();
    nodes.front() = readEnd (layout, inputNode, Bounds (inputWidth, inputHeight) + defaultInputCorner, currentGroup);
    nodes.back() = readEnd (layout, outputNode, Bounds (outputWidth, outputHeight) + defaultOutputCorner, currentGroup);

    for (int slot = 0; slot < numSlots; ++slot)
        nodes[nodeIndex (slot)] = readSlot (params, layout, slot, currentGroup);
}

const NodeState& PatchSnapshot::operator[] (int node) const noexcept
{
    return isNode (node) ? nodes[nodeIndex (node)] : absentNode;
}

// With a Group Out in slot 9 that belongs to group 4, the main level gives 4, and the view inside
// the group gives 9. One that belongs to no group stands for itself.
int PatchSnapshot::cardOf (int node) const noexcept
{
    const auto& state = (*this)[node];
    return state.isGroupOutNode() && currentGroup == mainLevel && state.groupId != mainLevel ? state.groupId : node;
}

bool PatchSnapshot::hasOutputPin (int node) const noexcept
{
    const auto& state = (*this)[node];

    // Has to come before the test of visibility: on the main level a group's output module is
    // hidden, yet its pin shows on the group's card.
    if (state.isGroupOutNode())
        return currentGroup == mainLevel;

    // Group In sends sound only to the inside of its group, so its card has an output pin only
    // there.
    if (state.isGroupNode())
        return node == currentGroup;

    return state.visible && node != outputNode;
}

// Ports count from 1. A node with a single output has no band ports, so its pin sits at the middle
// of the card's edge.
bool PatchSnapshot::isBandPort (int node, int port) const noexcept
{
    const auto count = getOutputPortCount (node);
    return count > 1 && port >= 1 && port <= count;
}

// The card may be that of the group, but the number of ports is that of the node itself.
juce::Point<int> PatchSnapshot::getOutputPinPosition (int node, int port) const noexcept
{
    const auto card = (*this)[cardOf (node)].bounds;
    return { card.getRight(),
             isBandPort (node, port) ? pinY (card, port, getOutputPortCount (node)) : card.getCentreY() };
}

// The source may be hidden if its pin is on a group's card, but the destination must be visible
// itself.
bool PatchSnapshot::isCableShown (const Connection& cable) const noexcept
{
    return hasValidEnds (cable) && hasOutputPin (cable.src) && (*this)[cable.dest].visible;
}

// Counts cables that the level in view does not show, too.
bool PatchSnapshot::hasCables (int node) const noexcept
{
    return std::ranges::any_of (cables, [node] (const Connection& cable)
                                { return hasValidEnds (cable) && (cable.src == node || cable.dest == node); });
}

std::vector<int> PatchSnapshot::freeSlots() const
{
    return slotsWhere ([] (const NodeState& node) { return node.type.isEmpty(); });
}

// For mainLevel this also gives the groups themselves and the empty slots, whose groupId is left
// at its default.
std::vector<int> PatchSnapshot::membersOf (int group) const
{
    return slotsWhere ([group] (const NodeState& node) { return node.groupId == group; });
}

juce::Rectangle<int> PatchSnapshot::boundsOf (const std::vector<int>& slots) const
{
    // A union with an empty rectangle gives the other one, so the origin is not drawn in and empty
    // slots add nothing. Without slots the result is empty.
    Bounds all;

    for (const auto slot : slots)
        all = all.getUnion ((*this)[slot].bounds);

    return all;
}

PositionKeys getNodePositionKeys (int node) noexcept
{
    if (isSlot (node))
        return { LayoutKeys::x[node], LayoutKeys::y[node] };

    if (node == inputNode)
        return { LayoutKeys::audioInX, LayoutKeys::audioInY };

    return { LayoutKeys::outputX, LayoutKeys::outputY };
}

std::optional<juce::Point<int>> readNodePosition (const juce::ValueTree& layout, int node)
{
    const auto keys = getNodePositionKeys (node);
    // A missing coordinate reads as -1 and fails the range test, so a position counts only if both
    // halves are there.
    const double x = numberIn (layout.getProperty (keys.x, -1)), y = numberIn (layout.getProperty (keys.y, -1));

    if (x >= 0 && x <= farthestCoordinate && y >= 0 && y <= farthestCoordinate) // also refuses NaN
        return juce::Point ((int) x, (int) y);

    return {};
}

juce::String getGroupLabel (const PatchLayout& layout, int group)
{
    const auto name = layout.getLayout()[LayoutKeys::groupName[group]].toString();
    return name.isNotEmpty() ? name : "Group " + juce::String (group + 1);
}

// The user's name for the module wins, then the name of a loaded sample, then the short name of
// the type.
juce::String getCardTitle (TitleSources plugin, int slot, int groupInView)
{
    const auto& layout = plugin.get<const PatchLayout>();
    const auto type = plugin.get<const ShownParameters>().getLiveParameters().moduleTypeOf (slot);

    if (type == groupEntry)
        return slot == groupInView ? "Group In" : slotLabel (slot) + ": Group - " + getGroupLabel (layout, slot);

    auto name = layout.getModuleName (slot);

    if (name.isEmpty() && type.is (UtilityType::sample))
        name = plugin.get<const SampleSlots>().getSampleName (slot);

    return slotLabel (slot) + ": " + (name.isNotEmpty() ? name : shortModuleName (typeNameOf (type)));
}
} // namespace Thudmesh
