/*
 * Makes, fills and deletes groups by writing slot types, positions and layout properties. A group
 * takes two slots: its own node on the main level, whose slot number is the id that members carry,
 * and a Group Out node that is itself a member. The operations that change whole groups check
 * first and then begin one undo transaction, so a refused call leaves no empty step in the
 * history.
 */
#include "model/StoredNumbers.h"
#include "plugin/PatchLayout.h"
#include "plugin/UndoHistory.h"
#include "ui/canvas/PatchEdits.h"

namespace Thudmesh
{
using namespace CardGeometry;

namespace
{
constexpr juce::Point emptyGroupOffset { 40, 20 }; // from the corner of the view
} // namespace

juce::String PatchEdits::proposeGroupName() const
{
    // With two groups present this gives "Group 3".
    return "Group " + juce::String (snapshot().groups().size() + 1);
}

int PatchEdits::addGroup (juce::Point<int> dropPoint)
{
    const auto free = snapshot().freeSlots();

    // Groups do not nest, so one is made only from the main level, and it needs a free slot for
    // each of its two ends.
    if (currentGroup != mainLevel || free.size() < 2)
        return noSlot;

    const auto corner = dropPosition (dropPoint);
    history.beginTransaction ("Add group");
    createGroup (free[0], free[1], proposeGroupName(), corner, corner.x + columnPitch);
    return free[0];
}

int PatchEdits::moveModulesToNewGroup (const juce::String& name, juce::Point<int> viewPosition)
{
    // This copy shows the patch before the edit; the members and their area are both worked out
    // from it.
    const auto patch = snapshot();
    const auto free = patch.freeSlots();

    if (currentGroup != mainLevel || free.size() < 2)
        return noSlot;

    const auto group = free[0], groupOut = free[1];
    const auto members =
        patch.slotsWhere ([] (const NodeState& node) { return node.isOrdinaryModule() && node.groupId == mainLevel; });

    history.beginTransaction ("Move to new group");

    if (const auto area = patch.boundsOf (members); ! area.isEmpty())
    {
        // The group's ends go on either side of the modules, which keep their places. For modules
        // from x 600 to 1096 centred on y 400, the group's card stands at 344, 293 and the Group
        // Out card at x 1112, each 16 pixels clear.
        const auto corner = limitPosition ({ area.getX() - columnPitch, area.getCentreY() - tallHeight / 2 });
        createGroup (group, groupOut, name, corner, area.getRight() + cardGap);
    }
    else
    {
        const auto corner = limitPosition (viewPosition + emptyGroupOffset);
        createGroup (group, groupOut, name, corner, corner.x + columnPitch);
    }

    for (const auto member : members)
        setGroupId (member, group);

    // Comes after the members have their new id, because routeThroughGroup picks out cables by the
    // group of the card at their end.
    routeThroughGroup (group, groupOut);
    return group;
}

void PatchEdits::deleteGroup (int group)
{
    const auto patch = snapshot();

    if (! patch[group].isGroupNode())
        return;

    history.beginTransaction ("Delete group");

    // The Group Out node carries the group's id too, so it is reset along with the modules.
    for (const auto member : patch.membersOf (group))
        resetSlot (member);

    resetSlot (group);
    layout.removeLayoutProperty (LayoutKeys::groupOutSlot[group]);
    layout.setGroupName (group, {});
}

void PatchEdits::createGroup (int group, int groupOut, const juce::String& name, juce::Point<int> corner, int outX)
{
    setType (group, groupEntry);
    setGroupId (group, mainLevel);
    setPosition (group, corner);

    setType (groupOut, typeOf (UtilityType::groupOut));
    setGroupId (groupOut, group);
    // Limited separately from the group's own card: with the corner at x 2000, the wanted 2256
    // becomes 2156, the furthest right a card may stand.
    setPosition (groupOut, limitPosition (corner.withX (outX)));

    layout.setLayoutProperty (LayoutKeys::groupOutSlot[group], groupOut);
    layout.setGroupName (group, name);
}

void PatchEdits::setGroupId (int slot, int group)
{
    // The main level is stored as a missing property, not as a number.
    if (group == mainLevel)
        layout.removeLayoutProperty (LayoutKeys::groupId[slot]);
    else
        layout.setLayoutProperty (LayoutKeys::groupId[slot], group);
}

/** Puts the card right of the group's others, and pushes the Group Out card on ahead of it. */
void PatchEdits::placeSlotInGroup (int slot, int group)
{
    const auto patch = snapshot();
    // The range is checked while the number is still a double, since converting one that does not
    // fit an int is undefined. A missing or unusable entry ends as noSlot.
    const double storedOut = numberIn (layout.getLayout().getProperty (LayoutKeys::groupOutSlot[group], noSlot));
    const auto groupOut = storedOut >= 0 && storedOut < numSlots ? (int) storedOut : noSlot;
    // Starts from the group's own card, so the first module in an empty group lands right of that.
    auto last = patch[group].bounds;

    for (const auto member : patch.membersOf (group))
        if (member != slot && member != groupOut && patch[member].bounds.getRight() > last.getRight())
            last = patch[member].bounds;

    const auto corner = limitPosition (last.getTopRight().translated (cardGap, 0));
    const auto next = corner.translated (columnPitch, 0);
    setPosition (slot, corner);

    // With the last card ending at x 496, the new one stands at 512 and Group Out must be at 768
    // or beyond. It is moved only if it is further left, and keeps its height on the canvas.
    if (const auto& out = patch[groupOut]; out.isGroupOutNode() && next.x > out.bounds.getX())
        setPosition (groupOut, limitPosition (next).withY (out.bounds.getY()));
}

/** Leads the members' cables from the plug-in's input and to its output through the ends of the group. */
void PatchEdits::routeThroughGroup (int group, int groupOut)
{
    // Read afresh here, so that it holds the group ids just written by the caller.
    const auto patch = snapshot();
    bool isFed = false, isDrained = false;

    rewire (
        [&] (int, const Connection& cable)
        {
            Cables replacements;

            if (cable.src == inputNode && cable.dest != groupOut && patch[cable.dest].groupId == group)
            {
                // The member's cable keeps its amount, and the one shared cable into the group
                // runs at maxCableAmount. Two cables from the input thus become two from the group
                // and a single one from the input, which isFed adds only once.
                replacements.push_back ({ group, cable.dest, cable.amount, 0 });

                if (! std::exchange (isFed, true))
                    replacements.push_back ({ inputNode, group, maxCableAmount, 0 });
            }
            else if (cable.dest == outputNode && cable.src != groupOut && patch[cable.src].groupId == group)
            {
                // The source is unchanged here, so its output port is kept; cables that start at
                // an end of the group use port 0.
                replacements.push_back ({ cable.src, groupOut, cable.amount, cable.port });

                if (! std::exchange (isDrained, true))
                    replacements.push_back ({ groupOut, outputNode, maxCableAmount, 0 });
            }

            return replacements;
        });
}
} // namespace Thudmesh
