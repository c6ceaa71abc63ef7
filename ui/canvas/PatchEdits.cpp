#include "ui/canvas/PatchEdits.h"

#include "model/ModDestinations.h"
#include "plugin/ThudmeshAudioProcessor.h"
#include "ui/canvas/CardPlacement.h"

#include <set>

namespace Thudmesh
{
namespace
{
constexpr juce::Point duplicateOffset { 24, 24 };
constexpr std::array easyEqFrequencies { 120.0f, 900.0f, 8000.0f };

/** A slot has hundreds of parameters; the host hears only of those that move. */
void setIfDifferent (juce::RangedAudioParameter& parameter, float normalised)
{
    if (const LiveParameters::Edit edit; ! juce::exactlyEqual (parameter.getValue(), normalised))
        parameter.setValueNotifyingHost (normalised);
}
} // namespace

int PatchEdits::addModule (ModuleType type, juce::Point<int> dropPoint, int intoCable)
{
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
        processor.loadSample (slot, file);

    return slot;
}

int PatchEdits::duplicateModule (int slot)
{
    const auto patch = snapshot();
    const auto free = patch.freeSlots();

    if (! patch[slot].isOrdinaryModule() || free.empty())
        return noSlot;

    const auto copy = free.front();
    const auto& params = processor.params;
    processor.beginTransaction ("Duplicate module");

    for (int i = 0; i < numSlotParams; ++i)
        setIfDifferent (params.object ({ copy, Param (i) }), params.object ({ slot, Param (i) }).getValue());

    place (copy, readNodePosition (processor.layoutTree, slot).value_or (juce::Point<int>()) + duplicateOffset);
    processor.setModuleName (copy, processor.getModuleName (slot));
    copyCurves (slot, copy);

    if (patch[slot].type.is (UtilityType::sample))
        processor.copySample (slot, copy);

    return copy;
}

void PatchEdits::removeModule (int slot)
{
    if (! snapshot()[slot].isOrdinaryModule())
        return;

    processor.beginTransaction ("Remove module");
    resetSlot (slot);
}

void PatchEdits::insertModule (int slot, int cableIndex)
{
    if (! snapshot()[slot].isOrdinaryModule())
        return;

    processor.beginTransaction ("Insert module");
    insertModuleIntoCable (slot, cableIndex);
}

int PatchEdits::beginNewModule (const juce::String& transaction, ModuleType type, juce::Point<int> dropPoint)
{
    const auto free = snapshot().freeSlots();

    if (free.empty())
        return noSlot;

    processor.beginTransaction (transaction);
    setType (free.front(), type);
    place (free.front(), CardGeometry::dropPosition (dropPoint));
    return free.front();
}

void PatchEdits::setType (int slot, ModuleType type)
{
    const auto& params = processor.params;
    params.setChoice ({ slot, Param::kind }, type.kind);

    if (const auto typeParam = typeParamOf (type.kind))
        params.set ({ slot, *typeParam }, (float) type.variant);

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
    processor.setLayoutProperty (LayoutKeys::x[slot], (double) corner.x);
    processor.setLayoutProperty (LayoutKeys::y[slot], (double) corner.y);
}

void PatchEdits::place (int slot, juce::Point<int> cornerAtMainLevel)
{
    // Also at the main level: a slot that the host emptied still names its old group.
    setGroupId (slot, currentGroup);

    if (currentGroup != mainLevel)
        return placeSlotInGroup (slot, currentGroup);

    // A new card never covers another: it goes to the nearest free spot.
    const auto patch = snapshot();
    std::vector<juce::Rectangle<int>> taken;

    for (int node = inputNode; node <= outputNode; ++node)
        if (node != slot && patch[node].visible)
            taken.push_back (patch[node].bounds);

    const juce::Point size { patch[slot].bounds.getWidth(), patch[slot].bounds.getHeight() };
    setPosition (slot, nearestFreeCorner (cornerAtMainLevel, size, taken));
}

void PatchEdits::copyCurves (int from, int to)
{
    for (const auto kind : slotCurveKinds)
    {
        if (const auto table = processor.getCurve (kind, from))
            processor.setCurve (kind, to, *table);

        const auto& nodeKey = infoOf (kind).nodeKey;

        if (const auto nodes = processor.layoutTree[nodeKey[from]]; ! nodes.isVoid())
            processor.setLayoutProperty (nodeKey[to], nodes);
    }
}

/** Leaves nothing of the module but its position. */
void PatchEdits::resetSlot (int slot)
{
    const auto& params = processor.params;

    for (const auto* key :
         { &LayoutKeys::locked, &LayoutKeys::collapsed, &LayoutKeys::moduleName, &LayoutKeys::groupId })
        processor.removeLayoutProperty ((*key)[slot]);

    processor.removeModuleCables (slot);

    for (int row = 0; row < numModRows; ++row)
        if (const auto target = modRowParam (Global::mod0DestModule, row);
            params.getInt (target) == destModuleOfSlot (slot))
            params.set (target, destModuleNone);

    for (int i = 0; i < numSlotParams; ++i)
        if (auto& parameter = params.object ({ slot, Param (i) }); Param (i) != Param::kind)
            setIfDifferent (parameter, parameter.getDefaultValue());

    for (const auto kind : slotCurveKinds)
    {
        processor.clearCurve (kind, slot);
        processor.removeLayoutProperty (infoOf (kind).nodeKey[slot]);
    }

    processor.clearSample (slot);
    params.setChoice ({ slot, Param::kind }, ModuleKind::bypass);
}

void PatchEdits::insertModuleIntoCable (int slot, int cableIndex)
{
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

        if (replacements.empty() && reordered.contains (cable.dest))
            replacements = { cable };

        if (replacements.empty())
            continue;

        removals.insert (removals.begin(), index);
        additions.insert (additions.end(), replacements.begin(), replacements.end());

        if (patch[cable.dest].traits().inputOrderMatters)
            reordered.insert (cable.dest);
    }

    for (const auto index : removals)
        processor.removeCable (index);

    for (const auto& cable : additions)
        processor.addCable (cable.src, cable.dest, cable.amount, cable.port);
}
} // namespace Thudmesh
