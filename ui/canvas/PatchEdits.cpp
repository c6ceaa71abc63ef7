/*
 * Carries out edits of the patch by writing to parameters, layout, cables, curves and samples. An
 * edit first checks that its slot or a free one will do, and only then begins a transaction, so a
 * refused edit leaves no empty undo step. The helpers below begin none of their own and must be
 * called within one. Cables are replaced through rewire(), which preserves the order of inputs
 * where it matters.
 */
#include "ui/canvas/PatchEdits.h"

#include "model/ModDestinations.h"
#include "plugin/CurveStore.h"
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/SampleSlots.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "ui/canvas/CardPlacement.h"

#include <set>

namespace Thudmesh
{
PatchEdits::PatchEdits (PatchEditSources plugin, int groupInView)
    : shown (plugin.get<const ShownParameters>()), params (shown.getLiveParameters()),
      layout (plugin.get<PatchLayout>()), samples (plugin.get<SampleSlots>()),
      operations (plugin.get<PatchOperations>()), history (plugin.get<UndoHistory>()),
      curves (plugin.get<CurveStore>()), currentGroup (groupInView)
{}

namespace
{
constexpr juce::Point duplicateOffset { 24, 24 };
constexpr std::array easyEqFrequencies { 120.0f, 900.0f, 8000.0f };

/** A slot has hundreds of parameters; the host hears only of those that move. */
void setIfDifferent (juce::RangedAudioParameter& parameter, float normalised)
{
    // The Edit object lives until the end of the if statement, so it spans both the comparison and
    // the write.
    if (const LiveParameters::Edit edit; ! juce::exactlyEqual (parameter.getValue(), normalised))
        parameter.setValueNotifyingHost (normalised);
}
} // namespace

int PatchEdits::addModule (ModuleType type, juce::Point<int> dropPoint, int intoCable)
{
    // A group entry is never inserted into a cable, even when it is dropped on one.
    const auto inserts = intoCable != noCable && type != groupEntry;
    const auto slot = type == groupEntry ? addGroup (dropPoint)
                                         : beginNewModule (inserts ? "Insert module" : "Add module", type, dropPoint);

    if (slot != noSlot && inserts)
        insertModuleIntoCable (slot, intoCable);

    return slot;
}

int PatchEdits::addSampleModule (const juce::File& file, juce::Point<int> dropPoint)
{
    const auto slot = beginNewModule ("Add module", typeOf (UtilityType::sample), dropPoint);

    if (slot != noSlot)
        samples.loadSample (slot, file);

    return slot;
}

int PatchEdits::duplicateModule (int slot)
{
    const auto patch = snapshot();
    const auto free = patch.freeSlots();

    if (! patch[slot].isOrdinaryModule() || free.empty())
        return noSlot;

    const auto copy = free.front();
    history.beginTransaction ("Duplicate module");

    // The kind is among these parameters, so this loop also turns the free slot into a module.
    // Cables and modulation rows are not copied.
    for (int i = 0; i < numSlotParams; ++i)
        setIfDifferent (params.object ({ copy, Param (i) }), params.object ({ slot, Param (i) }).getValue());

    // An original at (200, 120) asks for (224, 144), and one without a stored position for (24,
    // 24). At the main level place() then looks for a free spot near there.
    place (copy, readNodePosition (layout.getLayout(), slot).value_or (juce::Point<int>()) + duplicateOffset);
    layout.setModuleName (copy, layout.getModuleName (slot));
    copyCurves (slot, copy);

    if (patch[slot].type.is (UtilityType::sample))
        samples.copySample (slot, copy);

    return copy;
}

void PatchEdits::removeModule (int slot)
{
    if (! snapshot()[slot].isOrdinaryModule())
        return;

    history.beginTransaction ("Remove module");
    resetSlot (slot);
}

void PatchEdits::insertModule (int slot, int cableIndex)
{
    if (! snapshot()[slot].isOrdinaryModule())
        return;

    history.beginTransaction ("Insert module");
    insertModuleIntoCable (slot, cableIndex);
}

int PatchEdits::beginNewModule (const juce::String& transaction, ModuleType type, juce::Point<int> dropPoint)
{
    const auto free = snapshot().freeSlots();

    if (free.empty())
        return noSlot;

    history.beginTransaction (transaction);
    // The type goes in before place(), which reads the card's size from a new snapshot.
    setType (free.front(), type);
    place (free.front(), CardGeometry::dropPosition (dropPoint));
    return free.front();
}

void PatchEdits::setType (int slot, ModuleType type)
{
    params.setChoice ({ slot, Param::kind }, type.kind);

    if (const auto typeParam = typeParamOf (type.kind))
        params.set ({ slot, *typeParam }, (float) type.variant);

    // An easy EQ starts with its three bands at 120, 900 and 8000 and no gain; the other EQ modes
    // start with a band count of 0.
    if (type.is (EqMode::easy))
    {
        for (int band = 0; band < std::ssize (easyEqFrequencies); ++band)
        {
            params.set ({ slot, eqParam (Param::eqFreq1, band) }, easyEqFrequencies[(size_t) band]);
            params.set ({ slot, eqParam (Param::eqGain1, band) }, 0.0f);
        }
    }
    else if (type.is (ModuleKind::eq))
    {
        params.set ({ slot, Param::eqBandCount }, 0.0f);
    }
}

void PatchEdits::setPosition (int slot, juce::Point<int> corner)
{
    layout.setLayoutProperty (LayoutKeys::x[slot], (double) corner.x);
    layout.setLayoutProperty (LayoutKeys::y[slot], (double) corner.y);
}

void PatchEdits::place (int slot, juce::Point<int> cornerAtMainLevel)
{
    // Also at the main level: a slot that the host emptied still names its old group.
    setGroupId (slot, currentGroup);

    // Inside a group the requested corner is not used.
    if (currentGroup != mainLevel)
        return placeSlotInGroup (slot, currentGroup);

    // A new card never covers another: it goes to the nearest free spot.
    const auto patch = snapshot();
    std::vector<juce::Rectangle<int>> taken;

    // The slot already has its type, so it must be left out here or the new card would be in its
    // own way.
    for (int node = inputNode; node <= outputNode; ++node)
        if (node != slot && patch[node].visible)
            taken.push_back (patch[node].bounds);

    const juce::Point size { patch[slot].bounds.getWidth(), patch[slot].bounds.getHeight() };
    setPosition (slot, nearestFreeCorner (cornerAtMainLevel, size, taken));
}

void PatchEdits::copyCurves (int from, int to)
{
    // The table and the nodes it is edited by are stored apart, and either may be absent. What the
    // source lacks is left as it is in the target.
    for (const auto kind : slotCurveKinds)
    {
        if (const auto table = curves.getCurve (kind, from))
            curves.setCurve (kind, to, *table);

        const auto& nodeKey = infoOf (kind).nodeKey;

        if (const auto nodes = layout.getLayout()[nodeKey[from]]; ! nodes.isVoid())
            layout.setLayoutProperty (nodeKey[to], nodes);
    }
}

/** Leaves nothing of the module but its position. */
void PatchEdits::resetSlot (int slot)
{

    for (const auto* key :
         { &LayoutKeys::locked, &LayoutKeys::collapsed, &LayoutKeys::moduleName, &LayoutKeys::groupId })
        layout.removeLayoutProperty ((*key)[slot]);

    operations.removeModuleCables (slot);

    // A row still aimed at this slot would go on to modulate the next module placed in it.
    for (int row = 0; row < numModRows; ++row)
        if (const auto target = modRowParam (Global::mod0DestModule, row);
            params.getInt (target) == destModuleOfSlot (slot))
            params.set (target, destModuleNone);

    // The kind is held back until the last line of this method, so the slot still reads as its old
    // module while the rest is cleared.
    for (int i = 0; i < numSlotParams; ++i)
        if (auto& parameter = params.object ({ slot, Param (i) }); Param (i) != Param::kind)
            setIfDifferent (parameter, parameter.getDefaultValue());

    for (const auto kind : slotCurveKinds)
    {
        curves.clearCurve (kind, slot);
        layout.removeLayoutProperty (infoOf (kind).nodeKey[slot]);
    }

    samples.clearSample (slot);
    params.setChoice ({ slot, Param::kind }, ModuleKind::bypass);
}

void PatchEdits::insertModuleIntoCable (int slot, int cableIndex)
{
    // A cable from A to B with amount 0.7 and port 1 becomes A to slot with amount 0 and port 1,
    // then slot to B with amount 0.7 and port 0. An index that matches no cable changes nothing.
    rewire (
        [=] (int index, const Connection& cable) -> Cables
        {
            if (index != cableIndex)
                return {};

            return { { cable.src, slot, 0.0f, cable.port }, { slot, cable.dest, cable.amount, 0 } };
        });
}

/** Takes out every cable that has replacements and appends those. Where the order of a module's inputs decides its
    sound, its later inputs move to the end as well, so that each keeps its rank.
*/
void PatchEdits::rewire (const std::function<Cables (int, const Connection&)>& replacementsFor)
{
    const auto patch = snapshot();
    std::vector<int> removals;
    std::set<int> reordered;
    Cables additions;

    for (int index = 0; index < std::ssize (patch.cables); ++index)
    {
        const auto& cable = patch.cables[(size_t) index];
        auto replacements = replacementsFor (index, cable);

        // Say A, B and C feed M in this order and S goes into B's cable. Then B to S, S to M and C
        // to M are appended, and M hears A, S, C. Without adding C again it would be A, C, S.
        if (replacements.empty() && reordered.contains (cable.dest))
            replacements = { cable };

        if (replacements.empty())
            continue;

        // Added at the front, so the indices run downwards, such as 5 before 2. Removing a cable
        // then does not shift the ones still to be removed.
        removals.insert (removals.begin(), index);
        additions.insert (additions.end(), replacements.begin(), replacements.end());

        if (patch[cable.dest].traits().inputOrderMatters)
            reordered.insert (cable.dest);
    }

    for (const auto index : removals)
        operations.removeCable (index);

    // Appended only after all the removals, because those go by the indices of the snapshot.
    for (const auto& cable : additions)
        operations.addCable (cable.src, cable.dest, cable.amount, cable.port);
}
} // namespace Thudmesh
