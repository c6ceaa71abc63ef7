/*
 * Changes a patch at random through the same calls that the interface uses, to bring it into
 * states that nobody would write by hand. makeEdits picks a module and a topic for each edit and
 * passes the slot to one of the private methods, which draws the details. The draws share one
 * seeded generator, so adding, removing or reordering a draw changes all edits after it for a
 * given seed.
 */
#include "tests/stress/RandomEdits.h"

#include "model/ModDestinations.h"
#include "tests/support/Audio.h"
#include "tests/support/TemporaryUser.h"
#include "ui/canvas/PatchEdits.h"

namespace Thudmesh
{
// Writes both sample files at once, because later edits load them by path. The names are fixed, so
// another instance writes to the same names.
RandomEdits::RandomEdits (ThudmeshAudioProcessor& processorToEdit, int seed)
    : processor (processorToEdit),
      random (seed), samples { writeWav (scratchFile ("tone.wav"), monoBuffer (sine (220, 0.5f, 2000))),
                               writeWav (scratchFile ("hiss.wav"), monoBuffer (noise (0.3f, 500)), 22050) }
{}

void RandomEdits::makeEdits (int count)
{
    for (int edit = 0; edit < count; ++edit)
    {
        const int slot = pickModule();
        const int topic = below (100);

        // Edits follow each other at once, and only some of them open a step of their own.
        if (random.nextBool())
            processor.beginTransaction ({});

        // The limits add up: 35 in 100 edits change modules, 20 cables, 25 settings, 18 drawings
        // or samples and 2 pins. A topic of 79 is a setting, and 98 is a pin.
        if (topic < 35)
            editModules (slot);
        else if (topic < 55)
            editCables();
        else if (topic < 80)
            editSettings (slot);
        else if (topic < 98)
            editDrawingsAndSamples (slot);
        else
            editPins();
    }
}

int RandomEdits::pickModule()
{
    const auto modules = PatchSnapshot (processor).slotsWhere (&NodeState::isOrdinaryModule);
    // Falls back to slot 0 in a patch without ordinary modules, so callers always get a slot to
    // pass on.
    return modules.empty() ? 0 : modules[(size_t) below ((int) modules.size())];
}

void RandomEdits::editModules (int slot)
{
    const PatchSnapshot patch (processor);
    const auto groups = patch.groups();
    // Works on the main level half of the time, and whenever there are no groups.
    const int group = groups.empty() || random.nextBool() ? mainLevel : groups[(size_t) below ((int) groups.size())];
    const auto catalogue = getModuleCatalogue();
    const auto type = catalogue[(size_t) below ((int) catalogue.size())].type;
    const juce::Point<int> point { below (1000), below (600) };
    const int cable = patch.cables.empty() ? noCable : below ((int) patch.cables.size());
    PatchEdits edits (processor, group);

    // Four of the twelve numbers reach the default, so adding outweighs removing and the patch
    // tends to fill up.
    switch (below (12))
    {
        case 0: edits.addSampleModule (samples[0], point); break;
        case 1: edits.duplicateModule (slot); break;
        case 2: edits.removeModule (slot); break;
        case 3: processor.swapModules (slot, pickModule()); break;
        case 4: edits.insertModule (slot, cable); break;
        // The cast gives both branches the type void, which the conditional operator needs here.
        case 5: group == mainLevel ? (void) edits.moveModulesToNewGroup ("Group") : edits.deleteGroup (group); break;
        case 6: edits.addModule (type, point); break;
        default: edits.addModule (type, point, cable); break;
    }
}

void RandomEdits::editCables()
{
    // Without cables this is still 0, because below raises its limit to 1, so the edits below may
    // get an index that has no cable.
    const int cable = below ((int) processor.getConnections().size());

    switch (below (6))
    {
        case 0: return processor.removeCable (cable);
        case 1: return processor.addCable (inputNode, pickModule(), 100, 0);
        case 2: return processor.addCable (pickModule(), outputNode, 50, below (numSplitBands + 1));
        // Both picks may be the same module, which asks for a cable from a module to itself.
        case 3: return processor.addCable (pickModule(), pickModule(), 80, 0);
        default: return processor.setCableAmount (cable, random.nextFloat() * maxCableAmount);
    }
}

void RandomEdits::editSettings (int slot)
{
    const auto name = "Name " + juce::String (below (5));

    switch (below (9))
    {
        case 0:
            // Adding 1 leaves out the first source: with 5 choices, below (4) gives 0 to 3 and the
            // source is 1 to 4.
            return processor.addModulation (1 + below (numChoices<ModSource> - 1), slot, below (numModDestinations));
        case 1: return (void) processor.addEqBand (slot, (float) below (20000), (float) below (30));
        case 2: return processor.removeEqBand (slot, below (6));
        case 3: return processor.setModuleName (slot, name);
        case 4: return processor.setMacroName (below (numMacros), name);
        case 5: return processor.setLayoutProperty (LayoutKeys::locked[slot], below (4) == 0);
        case 6: return processor.params.set (macroParam (below (numMacros)), random.nextFloat() * 100);
        default:
        {
            // Marks the change as a user's edit, so that it becomes undoable. It lives until the
            // return expression has run.
            const LiveParameters::Edit edit;
            return processor.params.object ({ slot, modDestinations[below (numModDestinations)].param })
                .setValueNotifyingHost (random.nextFloat());
        }
    }
}

void RandomEdits::editDrawingsAndSamples (int slot)
{
    const auto& curves = curveKinds()[(size_t) below (numCurveKinds)];
    // Wraps the slot to the number of curves of this kind: with 4 curves, slot 6 edits curve 2.
    const int index = slot % curves.valueKey.size();

    switch (below (10))
    {
        case 0: return processor.clearCurve (curves.kind, index);
        case 1:
            return processor.setCurveNodes (curves.nodeKey[index], { { 0, random.nextFloat() }, { 1, 0 } }, { 0.2f });
        case 2: return (void) processor.loadSample (slot, samples[(size_t) below (2)]);
        case 3: return processor.clearSample (slot);
        case 4: return processor.setSampleName (slot, "Renamed");
        case 5: return processor.normalizeSample (slot);
        case 6: return processor.removeSampleDc (slot);
        default: return processor.setCurvePoint (curves.kind, index, below (curveTableSize), random.nextFloat());
    }
}

void RandomEdits::editPins()
{
    static constexpr int mostPins = 3;

    // The draw is 0 to 2. Without pins it always adds one, with one pin it adds two times in
    // three, and with three it always restores, so the number stops at three.
    if (const int pin = below (mostPins); pin < processor.pinsTree.getNumChildren())
        processor.restorePin (pin);
    else
        processor.addPin ({});
}

int stressRounds (int inCi)
{
    // An unset or unreadable variable gives 0 and a negative one stays below 1, so both are raised
    // to 1 and run the short count.
    return inCi * std::max (1, juce::SystemStats::getEnvironmentVariable ("THUDMESH_STRESS", {}).getIntValue());
}
} // namespace Thudmesh
