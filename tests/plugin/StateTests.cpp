/*
 * Saves and loads whole patches, as the host's binary state and as trees built from XML, and
 * checks what the processor holds afterwards. One group covers exact round trips and the agreement
 * of stored values with those the engine reads. Another feeds in partial, damaged, oversized or
 * foreign data, which has to be repaired or refused without harm to the current patch. The rest
 * covers the migration of old values and what presets may change.
 */
#include "platform/SafeReaders.h"
#include "tests/support/StateTrees.h"

#include <gmock/gmock.h>

#include <bit>

namespace Thudmesh
{
using testing::ElementsAre;

namespace
{
struct State : testing::Test
{
    // The assertion needs a function that returns void, and it ends only this function: the
    // calling test goes on after a failure.
    void loadParameters (std::initializer_list<std::pair<const char*, const char*>> values)
    {
        ASSERT_TRUE (processor.loadStateTree (stateWith (parametersXml (values)), true, false));
    }

    // Changes one item of each sort a state carries: a module's parameter, a global one, a cable,
    // a name, a curve and a pin.
    void editEverything()
    {
        params.set ({ 7, Param::dynRatio }, 7.3f);
        params.set (Global::padY, -12.5f);
        processor.addCable (3, 3, 12.25f, 2);
        processor.setModuleName (0, "Kick");
        processor.setCurvePoint (CurveKind::lfoCurve, 1, 3, 0.5f);
        processor.addPin ("Verse");
    }

    ThudmeshAudioProcessor& processor = freshProcessor();
    const LiveParameters& params = processor.params;
};
} // namespace

TEST_F (State, ANewInstanceHasTheDefaultPatchAndTakesASavedOneExactly)
{
    editEverything();

    const auto other = std::make_unique<ThudmeshAudioProcessor>();
    // The default patch is one chain: input, node -1, to slot 0, to slot 1, to output, node 64,
    // each cable at an amount of 100 on port 0.
    EXPECT_THAT (other->getConnections(),
                 ElementsAre (Connection { -1, 0, 100, 0 }, Connection { 0, 1, 100, 0 }, Connection { 1, 64, 100, 0 }));
    EXPECT_EQ (other->layoutTree.getNumProperties(), 0);
    EXPECT_FALSE (other->undo());

    // The saved layout has no such name, and a LAYOUT node replaces the old one whole, so this
    // edit has to vanish. It also gives the history a step that the load must discard.
    other->setModuleName (5, "Gone after the load");
    loadState (*other, savedState (processor));

    EXPECT_TRUE (other->createStateTree().isEquivalentTo (processor.createStateTree()));
    EXPECT_EQ (other->params.get ({ 7, Param::dynRatio }), params.get ({ 7, Param::dynRatio }));
    EXPECT_EQ ((*other->getLfoCurve (1))[3], 0.5f);
    EXPECT_FALSE (other->undo());
}

/** Whatever road a value takes, what the engine reads is the stored value, bit for bit, the slots' kinds that lie
    apart included, also where a parameter rounds or keeps a value that the host sent between its steps.
*/
TEST_F (State, EveryRoadOfAValueReachesWhatTheEngineReads)
{
    // Compares bits, because a plain comparison would take 0 and -0 as equal and a NaN as
    // different from itself.
    const auto numDiffering = [&]
    {
        int count = 0;

        for (int index = 0; index < numParameters; ++index)
        {
            const auto ref = ParamRef::fromIndex (index);
            count += std::bit_cast<std::uint32_t> (params.get (ref))
                             != std::bit_cast<std::uint32_t> (params.raw (ref).load())
                         ? 1
                         : 0;
        }

        // kindOf is checked against the raw value for each slot as well, since the two could drift
        // apart without the loop above noticing.
        for (int slot = 0; slot < numSlots; ++slot)
            count += params.kindOf (slot) != params.raw ({ slot, Param::kind }).load() ? 1 : 0;

        return count;
    };

    // Taken before the first change, so that the last road leads back from an edited patch to the
    // default one.
    const auto saved = savedState (processor);
    const std::pair<const char*, std::function<void()>> roads[] {
        { "edits", [&] { editEverything(); } },
        { "a host",
          [&]
          {
              // Sends a normalized value straight to every 89th parameter, the way a host would.
              for (auto* parameter : processor.getParameters())
                  if (parameter->getParameterIndex() % 89 == 0)
                      parameter->setValueNotifyingHost (0.37f);
          } },
        { "recording", [&] { processor.finishUndoTransaction(); } },
        { "an EQ's Q that rounds",
          [&]
          {
              params.set ({ 0, Param::eqQ1 }, 1);
              processor.finishUndoTransaction();
          } },
        { "undo", [&] { processor.undo(); } },
        { "a tree",
          [&] {
              loadParameters ({ { "m0_filterCutoff", "nan" }, { "mix", "40" }, { "m3_kind", "2.7" } });
          } },
        { "a saved state", [&] { loadState (processor, saved); } },
    };

    // The roads run in this order on one processor and each starts from what the last one left;
    // undo, for example, needs the edits before it.
    for (const auto& [road, change] : roads)
    {
        change();
        EXPECT_EQ (numDiffering(), 0) << "after " << road;
    }

    // The tree had set 40, so 100 shows that the saved state really was applied.
    EXPECT_EQ (params.get (Global::mix), 100);
}

TEST_F (State, EmptyCutOffAndForeignDataLeaveThePatchAsItWas)
{
    // Saved before the edits, so that a cut-off copy which still got through would visibly undo
    // them.
    const auto newPatch = savedState (processor);
    editEverything();
    const auto before = processor.createStateTree();

    // Nothing at all, a fragment, half, and all but the last byte: even a single missing byte has
    // the whole state refused.
    for (const auto size : { size_t (0), size_t (20), newPatch.getSize() / 2, newPatch.getSize() - 1 })
        processor.setStateInformation (newPatch.getData(), (int) size);

    processor.setStateInformation ("<html></html>", 14);
    // The root's name is not what decides, as an unfamiliar root with a known parameter does load
    // elsewhere. Here neither the root nor the parameter is known.
    EXPECT_FALSE (processor.loadStateTree (treeOf ("<OTHER><PARAM id='gain' value='1'/></OTHER>"), true, false));

    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (before));
    // A refused load must also keep the history, or the user's edits could no longer be undone.
    EXPECT_TRUE (processor.undo());
}

TEST_F (State, WhatATreeLacksStays)
{
    editEverything();
    const auto before = processor.createStateTree();

    EXPECT_TRUE (processor.loadStateTree (stateWith (""), true, false));
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (before));

    // Parameters that a list leaves out go to their defaults, so padY returns to 0. Layout and
    // cables have no node here at all and therefore stay.
    EXPECT_TRUE (processor.loadStateTree (treeOf ("<OLD><PARAM id='mix' value='40'/></OLD>"), true, false));
    EXPECT_EQ (params.get (Global::mix), 40);
    EXPECT_EQ (params.get (Global::padY), 0);
    EXPECT_EQ (processor.getModuleName (0), "Kick");
    // The three cables of the default patch and the one added by editEverything.
    EXPECT_EQ (processor.getConnections().size(), 4u);
    EXPECT_TRUE (processor.createStateTree().getChild (0).hasType ("PARAMETERS"));

    // An empty node is not the same as an absent one: it says that there are no cables.
    processor.loadStateTree (stateWith ("<CONNECTIONS/>"), true, false);
    EXPECT_TRUE (processor.getConnections().empty());
}

TEST_F (State, DamagedNumbersBecomeSoundOnes)
{
    // Makes the full 129 values, 1 + 127 + 1, so that only the numbers are damaged and not the
    // length.
    const auto curve = "nan," + juce::String::repeatedString ("0.5,", 127) + "1e99";
    const auto xml = parametersXml ({ { "m0_filterCutoff", "nan" }, { "mix", "-inf" }, { "padX", "900" } })
                     + "<LAYOUT distCurve2='" + curve + "' distCurve3='1,2' distCurveNodes2='2,0,nan,1,1,inf'/>"
                     + "<CONNECTIONS><C src='0' dest='99' amt='nan' port='0'/></CONNECTIONS>";
    processor.loadStateTree (stateWith (xml), true, false);

    // A parameter that is not finite falls back to its default, whereas the finite 900 for padX is
    // clamped to 100.
    EXPECT_EQ (params.get ({ 0, Param::filterCutoff }), 8000);
    EXPECT_EQ (params.get (Global::mix), 100);
    EXPECT_EQ (storedValue (processor.createStateTree(), Global::padX), 100);
    // A damaged amount becomes 0, while a cable that names no amount gets 100. Destination 99 is
    // kept as it stands.
    EXPECT_THAT (processor.getConnections(), ElementsAre (Connection { 0, 99, 0, 0 }));

    EXPECT_EQ (processor.getDistCurve (2)->front(), 0);
    EXPECT_EQ (processor.getDistCurve (2)->back(), 0);
    // The stored text is repaired along with the decoded curve, so the damage is not saved again.
    EXPECT_TRUE (processor.layoutTree["distCurve2"].toString().startsWith ("0.00000,0.50000,"));
    EXPECT_EQ (processor.getDistCurve (3), nullptr);
    // Two values are too few for a curve, so the property is dropped rather than filled up.
    EXPECT_FALSE (processor.layoutTree.hasProperty ("distCurve3"));

    CurveNodes nodes;
    std::vector<float> bends;
    ASSERT_TRUE (processor.getCurveNodes ("distCurveNodes2", nodes, bends));
    EXPECT_EQ (nodes[0].y, 0);
    EXPECT_THAT (bends, ElementsAre (0));

    // The binary form can hold a real where a whole number belongs, and a real need not fit one.
    const juce::ValueTree reals { "C", { { "src", 1e30 }, { "dest", std::nan ("") }, { "port", 2.0 } } };
    processor.loadStateTree ({ "THUDMESH_STATE", {}, { { "CONNECTIONS", {}, { reals } } } }, true, false);
    // The source and destination that fit no whole number become -1 and 0, the values of a cable
    // that names neither. The port 2.0 is exact and is kept.
    EXPECT_THAT (processor.getConnections(), ElementsAre (Connection { -1, 0, 100, 2 }));
}

TEST_F (State, NumbersTooLongForTheFrameworksReaderCountAsDamagedOnes)
{
    // The first has an exponent of eleven digits and the second exceeds 64-bit whole numbers,
    // though it still fits a float.
    const juce::String huge = "1e99999999999", long20 = "55555555555555555555";
    const auto curve = huge + "," + juce::String::repeatedString ("0.5,", 127) + "-2E5555555555";
    const auto xml = parametersXml ({ { "m0_filterCutoff", huge.toRawUTF8() }, { "mix", long20.toRawUTF8() } })
                     + "<LAYOUT distCurve2='" + curve + "' distCurveNodes2='2,0,0,1," + huge + ",1e-99999999999'/>"
                     + "<CONNECTIONS><C src='" + long20 + "' dest='64' amt='" + huge + "' port='-" + long20
                     + "'/></CONNECTIONS>";
    processor.loadStateTree (stateWith (xml), true, false);

    EXPECT_EQ (params.get ({ 0, Param::filterCutoff }), 8000);
    EXPECT_EQ (params.get (Global::mix), 100) << "a long number that fits a float is clamped like any other";
    // As a whole number the long source counts as damaged and becomes -1, and the port 0. For mix
    // the same digits are a valid float that is clamped.
    EXPECT_THAT (processor.getConnections(), ElementsAre (Connection { -1, 64, 0, 0 }));

    EXPECT_EQ (processor.getDistCurve (2)->front(), 0);
    EXPECT_EQ (processor.getDistCurve (2)->back(), 0);

    CurveNodes nodes;
    std::vector<float> bends;
    ASSERT_TRUE (processor.getCurveNodes ("distCurveNodes2", nodes, bends));
    EXPECT_EQ (nodes[1], juce::Point (1.0f, 0.0f));
    EXPECT_THAT (bends, ElementsAre (0));
}

TEST_F (State, ATreeWithFarMorePropertiesThanAPatchHasIsRefusedWhole)
{
    // LAYOUT nodes of the given sizes, whose property names run on from node to node unless they repeat.
    const auto stateOf = [] (const std::vector<size_t>& nodeSizes, bool namesRepeat)
    {
        juce::ValueTree state (StateIds::root);
        size_t numNamed = 0;

        for (const auto size : nodeSizes)
        {
            juce::ValueTree layout (StateIds::layout);

            for (size_t i = 0; i < size; ++i)
                layout.setProperty ("unknown" + juce::String (numNamed + i), (int) i, nullptr);

            // With repeating names the start stays at 0, so each node uses the same names again.
            numNamed += namesRepeat ? 0 : size;
            state.appendChild (layout, nullptr);
        }

        return state;
    };

    using Load = std::function<void (const juce::ValueTree&)>;

    const Load asHostState = [&] (const juce::ValueTree& state)
    {
        juce::MemoryOutputStream stream;
        state.writeToStream (stream);
        processor.setStateInformation (stream.getData(), (int) stream.getDataSize());
    };

    const Load asPreset = [&] (const juce::ValueTree& state)
    {
        // A text that the parser refuses gives null and never reaches the processor, which then
        // has to be unchanged.
        if (const auto xml = parseXmlSafely (state.toXmlString()))
            processor.loadStateTree (treeFromXmlSafely (*xml), true, true);
    };

    // The types of the root and of the nodes are names too.
    const auto namesBesideTypes = maxTreeNames - 2;
    // Seven nodes use 17,500 names and the last takes the remainder, so the tree meets the bound
    // exactly and one more property breaks it.
    const auto lastNode = namesBesideTypes - 7 * 2'500;

    // The last case holds eight full nodes and is still kept, because repeated names count once
    // against the bound on names.
    const struct
    {
        const char* tree;
        std::vector<size_t> nodeSizes;
        bool namesRepeat, isKept;
    } cases[] {
        { "one node at its bound", { maxTreeProperties }, false, true },
        { "one node past it", { maxTreeProperties + 1 }, false, false },
        { "nodes at the tree's bound", { 2'500, 2'500, 2'500, 2'500, 2'500, 2'500, 2'500, lastNode }, false, true },
        { "nodes past it", { 2'500, 2'500, 2'500, 2'500, 2'500, 2'500, 2'500, lastNode + 1 }, false, false },
        { "nodes that repeat their names", std::vector<size_t> (8, maxTreeProperties), true, true },
    };

    for (const auto& [form, load] : { std::pair { "host state", asHostState }, { "preset", asPreset } })
    {
        for (const auto& [tree, nodeSizes, namesRepeat, isKept] : cases)
        {
            // Resets the shared instance that processor refers to, so that no case sees the layout
            // of the one before.
            const auto before = freshProcessor().layoutTree.createCopy();
            load (stateOf (nodeSizes, namesRepeat));
            // Of several LAYOUT nodes the first one is taken, so its size is the number to expect.
            EXPECT_EQ ((size_t) processor.layoutTree.getNumProperties(),
                       isKept ? nodeSizes.front() : (size_t) before.getNumProperties())
                << form << ": " << tree;
        }
    }
}

TEST_F (State, TheFirstEditOfAParameterThatTheFileLackedCanBeUndone)
{
    params.set (Global::macro1, 30);
    loadParameters ({ { "mix", "50" } });
    EXPECT_EQ (params.get (Global::macro1), 0);

    // The undo has to return to 0, the value after the load, and not to the 30 that was set before
    // it.
    params.set (Global::macro1, 70);
    EXPECT_TRUE (processor.undo());
    EXPECT_EQ (params.get (Global::macro1), 0);
}

TEST_F (State, OnlyAHostLoadChangesTheMidiMode)
{
    params.setChoice (Global::midiMode, MidiMode::bypass);

    // One preset names the mode and the other lacks it, which for another parameter would mean its
    // default. Neither may touch the mode, as the last argument marks a preset load.
    for (const auto& xml : { parametersXml ({ { "midiMode", "0" } }), parametersXml ({ { "mix", "1" } }) })
    {
        processor.loadStateTree (stateWith (xml), true, true);
        EXPECT_TRUE (params.isOn (Global::midiMode));
    }

    loadParameters ({ { "midiMode", "0" } });
    EXPECT_FALSE (params.isOn (Global::midiMode));
}

TEST_F (State, OldAutoFilterTypesAreMigrated)
{
    // The migrated thirds round to the nearest item.
    const std::pair<const char*, int> cases[] { { "0.142857", 0 }, { "0.285714", 1 }, { "0.428571", 1 },
                                                { "0.714286", 1 }, { "2", 2 },        { "3", 3 } };

    // Fractions such as 0.142857, one seventh, are in the old form, while 2 and 3 are taken as
    // items as they stand.
    for (const auto& [stored, item] : cases)
    {
        loadParameters ({ { "m2_utilAutoFilterType", stored } });
        EXPECT_EQ (params.getInt ({ 2, Param::utilAutoFilterType }), item) << stored;
    }
}

TEST_F (State, LegacyLfoSwitchesAreMigratedOnce)
{
    const auto row3 = modRowParam (Global::mod0Bipolar, 3), row4 = modRowParam (Global::mod0Bipolar, 4);
    loadParameters ({ { "lfo1Retrigger", "1" },
                      { "lfo2Retrigger", "0.5" },
                      { "mod3Src", "7" },
                      { "mod4Src", "6" },
                      { "lfo2Bipolar", "0" } });

    // A switch of 1 becomes retrig, but 0.5 does not count as on and gives free.
    EXPECT_EQ (params.getChoice<LfoTrigger> (Global::lfo1Trigger), LfoTrigger::retrig);
    EXPECT_EQ (params.getChoice<LfoTrigger> (lfoParam (Global::lfo1Trigger, 1)), LfoTrigger::free);
    // Row 3 has source 7 and follows lfo2Bipolar, which is off. Row 4 has source 6, which that
    // switch does not govern, so it stays bipolar.
    EXPECT_FALSE (params.isOn (row3));
    EXPECT_TRUE (params.isOn (row4));

    // Sets values that differ from the migrated ones. If a newly saved state were migrated again,
    // the load below would overwrite them.
    params.setChoice (Global::lfo1Trigger, LfoTrigger::oneShot);
    params.set (row3, 1);
    loadState (processor, savedState (processor));

    EXPECT_EQ (params.getChoice<LfoTrigger> (Global::lfo1Trigger), LfoTrigger::oneShot);
    EXPECT_TRUE (params.isOn (row3));
}

TEST_F (State, CablesFromBeforePortsFindTheirBand)
{
    // Slot 5 has the kind and utility kind that split bands, and slot 6 has only the band setting.
    const auto xml =
        parametersXml (
            { { "m5_kind", "4" }, { "m5_utilKind", "9" }, { "m5_utilMbBand", "2" }, { "m6_utilMbBand", "2" } })
        + "<CONNECTIONS><C src='5' dest='64'/><C src='6' dest='1' amt='20'/>"
          "<C src='5' port='0'/><C/></CONNECTIONS>";
    processor.loadStateTree (stateWith (xml), true, false);

    // A cable without a port leaves slot 5 by its band plus one, 2 + 1 = 3. A port that is
    // written, even 0, is kept, and slot 6 gets 0.
    EXPECT_THAT (processor.getConnections(), ElementsAre (Connection { 5, 64, 100, 3 }, Connection { 6, 1, 20, 0 },
                                                          Connection { 5, 0, 100, 0 }, Connection { -1, 0, 100, 0 }));
}
} // namespace Thudmesh

namespace Thudmesh
{
namespace
{
juce::MemoryBlock binaryOf (const juce::ValueTree& tree)
{
    juce::MemoryBlock block;
    juce::MemoryOutputStream stream (block, false);
    tree.writeToStream (stream);
    return block;
}

/** Every parameter, 2,500 LAYOUT keys, a cable from every source to every destination, and as many pins as may be. */
juce::ValueTree fullestState (ThudmeshAudioProcessor& processor)
{
    auto state = processor.createStateTree();
    auto layout = state.getChildWithName (StateIds::layout);

    for (int key = 0; key < 2'500; ++key)
        layout.setProperty ("key" + juce::String (key), key, nullptr);

    auto cables = state.getChildWithName (StateIds::connections);
    // Drops the cables already there, so that each pair of nodes occurs once.
    cables.removeAllChildren (nullptr);

    // Sources run from -1 to 63 and destinations from 0 to 64, which makes 65 times 65, or 4,225
    // cables.
    for (int src = inputNode; src < numSlots; ++src)
        for (int dest = 0; dest <= outputNode; ++dest)
            cables.appendChild ({ "C", { { "src", src }, { "dest", dest }, { "amt", 1.0 }, { "port", 0 } } }, nullptr);

    // Copied after the layout and cables are filled, so each pin is as full as the patch itself.
    // Its own pins are taken out so that pins do not nest.
    auto snapshot = state.createCopy();
    snapshot.removeChild (snapshot.getChildWithName (StateIds::pins), nullptr);
    auto pins = state.getChildWithName (StateIds::pins);

    for (int pin = 0; pin < maxPins; ++pin)
        pins.appendChild ({ StateIds::pin, { { StateIds::pinName, pin } }, { snapshot.createCopy() } }, nullptr);

    return state;
}
} // namespace

TEST_F (State, ATreeOfMoreThanTheFullestPatchWithItsPinsHoldsIsRefusedWhole)
{
    // The largest patch that a user can build has to load in full, so the limits on a tree must
    // lie above it.
    loadState (processor, binaryOf (fullestState (processor)));
    ASSERT_EQ (processor.pinsTree.getNumChildren(), maxPins);
    EXPECT_EQ (processor.getConnections().size(), 65u * 65u);

    processor.addPin ("One too many");
    EXPECT_EQ (processor.pinsTree.getNumChildren(), maxPins);

    // 256 pins of 10,000 properties each: 17.6 MB of binary state.
    juce::ValueTree hostile (StateIds::root), pins (StateIds::pins);
    juce::ValueTree pin (StateIds::pin);

    for (int property = 0; property < (int) maxTreeProperties; ++property)
        pin.setProperty ("p" + juce::String (property), property, nullptr);

    // The pins repeat their names, so the bound on different names does not stop this tree. It is
    // the total of 2,560,000 properties that has to.
    for (int copy = 0; copy < 256; ++copy)
        pins.appendChild (pin.createCopy(), nullptr);

    hostile.appendChild (pins, nullptr);
    const auto before = processor.createStateTree();

    loadState (processor, binaryOf (hostile));
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (before)) << "host state";

    juce::String attributes;

    for (int property = 0; property < (int) maxTreeProperties; ++property)
        attributes << "p" << property << "='" << property << "' ";

    // The same tree as text, which the parser itself has to refuse, before any tree is built from
    // it.
    const auto xml = "<THUDMESH_STATE><PINS>" + juce::String::repeatedString ("<PIN " + attributes + "/>", 256)
                     + "</PINS></THUDMESH_STATE>";
    EXPECT_EQ (parseXmlSafely (xml), nullptr) << "preset";
}
} // namespace Thudmesh
