/*
 * Runs the edits of a patch straight on the processor, without a canvas, and checks slots, cables,
 * layout properties, positions and undo history after each. A test usually builds a patch, calls
 * forgetHistory() so that the setup does not count as steps, makes one edit, compares, and then
 * undoes. Slots 0 and 1 are taken from the start, so the first new module lands in slot 2. A group
 * takes two slots, its input end and then its output end, and is named by the slot of the first.
 */
#include "model/ModDestinations.h"
#include "tests/support/Patch.h"
#include "tests/ui/canvas/CanvasFixtures.h"

namespace Thudmesh
{
namespace
{
using testing::ElementsAre;

constexpr auto gain = typeOf (UtilityType::gain);

struct Edits : PatchFixture
{
    /** Makes M3 a Sample module with something in every place that a module keeps things. */
    void furnishSlot()
    {
        put (2, UtilityType::sample, { 300, 400 });
        params.set ({ 2, Param::utilSamplePitch }, 7);
        processor.loadSample (2, soundFile ("Kick.wav"));
        processor.setSampleName (2, "Kick");
        processor.setModuleName (2, "Thump");
        processor.setCurvePoint (CurveKind::samplePitchEnvCurve, 2, 10, 0.5f);
        store (nodeKey[2], "nodes");
        store (LayoutKeys::locked[2], true);
        processor.addModulation ((int) ModSource::lfo1, 2, modRowOf (Param::utilSamplePitch));
        // The cables in and out carry amounts, so that an undo which restored the cables but lost
        // their amounts would show.
        setCables ({ { 0, 2, 40 }, { 0, 1 }, { 2, outputNode, 70 } });
        forgetHistory();
    }

    // Shared by the duplicate and the undone removal. It leaves out cables, lock and modulation,
    // which a duplicate need not have; the tests check those themselves.
    void expectFurnished (int slot)
    {
        EXPECT_EQ (params.moduleTypeOf (slot), typeOf (UtilityType::sample));
        EXPECT_NEAR (get (slot, Param::utilSamplePitch), 7, 1e-4);
        EXPECT_EQ (processor.getModuleName (slot), "Thump");
        EXPECT_EQ (processor.getSampleName (slot), "Kick");
        EXPECT_NE (processor.getSample (slot).buffer, nullptr);
        EXPECT_EQ (layout[nodeKey[slot]].toString(), "nodes");

        const auto curve = processor.getCurve (CurveKind::samplePitchEnvCurve, slot);
        // A failed ASSERT leaves this helper only, not the test that called it, but it does keep
        // the next line from reading a null curve.
        ASSERT_NE (curve, nullptr);
        EXPECT_EQ ((*curve)[10], 0.5f);
    }

    const IndexedKey& nodeKey = infoOf (CurveKind::samplePitchEnvCurve).nodeKey;
    PatchEdits edits { processor };
};
} // namespace

TEST_F (Edits, EveryCatalogueEntryIsAddedAndUndoneInOneStep)
{
    // Each entry offers a type of its own that a row describes.
    const auto offered = std::ranges::count_if (moduleDescriptors, [] (const ModuleDescriptor& descriptor)
                                                { return findCatalogueEntry (descriptor.type) != nullptr; });
    ASSERT_EQ (getModuleCatalogue().size(), (size_t) offered);

    for (const auto& entry : getModuleCatalogue())
    {
        SCOPED_TRACE (entry.name);

        EXPECT_EQ (edits.addModule (entry.type, { 500, 400 }), 2);
        EXPECT_EQ (params.moduleTypeOf (2), entry.type);
        EXPECT_STREQ (typeNameOf (entry.type), entry.type == groupEntry ? "Group In" : entry.name);
        EXPECT_EQ (cornerOf (2), Point (380, 372));
        EXPECT_EQ (history(), entry.type == groupEntry ? "Add group" : "Add module");

        processor.undo();
        // 64 slots less the two of the standard patch. A single undo has to free both ends of a
        // group as well.
        EXPECT_EQ (patch().freeSlots().size(), 62u);
    }
}

TEST_F (Edits, NewModulesStayOnTheCanvasAndEqsStartFlat)
{
    // A value left behind in an empty slot. Adding a module there must reset it, or the new EQ
    // would start with 9 dB in its second band.
    params.set ({ 2, eqParam (Param::eqGain1, 1) }, 9);
    edits.addModule (typeOf (EqMode::easy), { 50, 10 });
    edits.addModule (typeOf (EqMode::full), { 9000, 9000 });
    edits.addModule (groupEntry, { 9000, 100 });

    EXPECT_EQ (cornerOf (2), Point (24, 324)); // (24, 4) is over the Filter at (20, 90): 16 px below its 214
    // A tall card is held 4 px inside the canvas: 2382 + 214 + 4 = 2600 down, and 2156 + 240 + 4 =
    // 2400 across.
    EXPECT_EQ (cornerOf (3), Point (2156, 2382));
    // Slot 5 is the output end. It would stand 256 px to the right of its input end, but the
    // canvas edge holds it at the same x.
    EXPECT_EQ (cornerOf (5), Point (2156, 72));

    EXPECT_NEAR (get (2, eqParam (Param::eqFreq1, 1)), 900, 0.5);
    EXPECT_NEAR (get (2, eqParam (Param::eqGain1, 1)), 0, 1e-4);
    EXPECT_EQ (get (3, Param::eqBandCount), 0);
}

TEST_F (Edits, WithoutFreeSlotsNothingChanges)
{
    // One free slot is too few for a group, which needs two. The refusal must come before anything
    // is written, or half a group and an undo step would remain.
    fillSlots (1);
    forgetHistory();
    EXPECT_EQ (edits.addModule (groupEntry, {}), noSlot);
    EXPECT_EQ (edits.moveModulesToNewGroup ("Full"), noSlot);
    EXPECT_EQ (numSteps(), 0);

    fillSlots();
    forgetHistory();
    EXPECT_EQ (edits.addModule (gain, {}, 0), noSlot);
    EXPECT_EQ (edits.duplicateModule (0), noSlot);
    EXPECT_EQ (edits.addSampleModule (soundFile ("Kick.wav"), {}), noSlot);
    EXPECT_EQ (numSteps(), 0);
}

TEST_F (Edits, ADuplicateHasAllButTheCablesAndTheLock)
{
    furnishSlot();

    EXPECT_EQ (edits.duplicateModule (2), 3);
    expectFurnished (3);
    // The copy shares the loaded buffer; it is the same pointer, not a second load of the file.
    EXPECT_EQ (processor.getSample (3).buffer, processor.getSample (2).buffer);
    // The search moves in steps of 8 px: from 424 the first y that clears 400 + 214 + 16 = 630 is
    // 632.
    EXPECT_EQ (cornerOf (3), Point (324, 632)); // 24 px down and right of M3 would cover it: 16 px below its 214
    EXPECT_FALSE (patch()[3].locked || patch().hasCables (3));
    EXPECT_EQ (history(), "Duplicate module");

    // Never placed, M2 is copied 24 px from the corner, which the Filter covers: the copy goes below that.
    EXPECT_EQ (cornerOf (edits.duplicateModule (1)), Point (24, 320));
}

TEST_F (Edits, RemovingLeavesNothingAndUndoingAtOnceBringsAllBack)
{
    furnishSlot();
    const auto wired = cables();

    edits.removeModule (2);
    EXPECT_TRUE (patch()[2].type.isEmpty());
    EXPECT_NEAR (get (2, Param::utilSamplePitch), 0, 1e-4);
    // Both cables of the removed module go, and no cable is made to bridge the gap from slot 0 to
    // the output.
    EXPECT_EQ (cables(), (Cables { { 0, 1 } }));
    EXPECT_EQ (processor.getSample (2).buffer, nullptr);
    EXPECT_EQ (processor.getCurve (CurveKind::samplePitchEnvCurve, 2), nullptr);
    // The destination is stored as slot + 1, with 0 for none, so slot 2 reads as 3 after the undo.
    // The source of the row stays set.
    EXPECT_EQ (params.getInt (Global::mod0DestModule), 0);
    EXPECT_EQ (params.getChoice<ModSource> (Global::mod0Src), ModSource::lfo1);

    for (const auto* key : { &nodeKey, &LayoutKeys::locked, &LayoutKeys::moduleName, &LayoutKeys::samplePath })
        EXPECT_FALSE (layout.hasProperty ((*key)[2])) << (*key)[2].toString();

    processor.undo();
    expectFurnished (2);
    EXPECT_EQ (cables(), wired);
    EXPECT_EQ (params.getInt (Global::mod0DestModule), 3);
    EXPECT_TRUE (patch()[2].locked);
    EXPECT_EQ (numSteps(), 0);
}

TEST_F (Edits, InsertingKeepsThePortBeforeAndTheAmountAfter)
{
    put (2, UtilityType::bandSplit, {});
    setCables ({ { 2, 1, 70, 2 }, { 0, 1 } });
    forgetHistory();

    EXPECT_EQ (edits.addModule (gain, {}, 0), 3);
    // The new module sits in slot 3. The cable into it keeps source port 2 with an amount of 0;
    // the cable out of it takes the amount 70 and leaves from port 0.
    EXPECT_EQ (cables(), (Cables { { 0, 1 }, { 2, 3, 0, 2 }, { 3, 1, 70, 0 } }));
    EXPECT_EQ (numSteps(), 1);
}

TEST_F (Edits, CarrierAndModulatorKeepTheirRoles)
{
    for (const auto type : { UtilityType::ringMod, UtilityType::fm })
    {
        freshProcessor();
        put (2, type, {});
        setCables ({ { inputNode, 2, 80 }, { 0, 1 }, { 1, 2, 30 } });

        // These two modules tell their inputs apart by the order of the cables, so the list is
        // compared in order. Were the replaced cable put behind the one from slot 1, the roles
        // would be swapped.
        const auto inputs = [&]
        {
            auto list = cables();
            std::erase_if (list, [] (const Connection& cable) { return cable.dest != 2; });
            return list;
        };

        edits.addModule (gain, {}, 0);
        EXPECT_EQ (inputs(), (Cables { { 3, 2, 80 }, { 1, 2, 30 } }));

        processor.undo();
        edits.moveModulesToNewGroup ({});
        EXPECT_EQ (inputs(), (Cables { { 3, 2, 80 }, { 1, 2, 30 } }));
    }
}

TEST_F (Edits, MovingToANewGroupSoundsTheSameOneSampleLater)
{
    auto before = Patch::standard().render (noise (0.3f, 500)).left();
    auto rig = Patch::standard();
    const auto loose = cables();

    EXPECT_EQ (edits.moveModulesToNewGroup ("Drums"), 2);
    EXPECT_EQ (cables(), (Cables { { 0, 1 }, { 2, 0 }, { inputNode, 2 }, { 1, 3 }, { 3, outputNode } }));
    EXPECT_THAT (patch().membersOf (2), ElementsAre (0, 1, 3));
    EXPECT_EQ (getGroupLabel (processor, 2), "Drums");
    EXPECT_EQ (cornerOf (2), Point (24, 90));
    // The output end stands 16 px right of the last card: 276 + 240 + 16 = 532.
    EXPECT_EQ (cornerOf (3), Point (532, 90));

    // A delay of one sample is a zero in front; dropping the last sample keeps the length, since
    // Pointwise fails on lists of unequal size.
    before.insert (before.begin(), 0.0f);
    before.pop_back();
    // Two silent renders would match whatever the delay, so the reference has to contain sound.
    EXPECT_GT (peakOf (before), 0.01f);
    EXPECT_THAT (rig.render (noise (0.3f, 500)).left(), testing::Pointwise (testing::FloatNear (1e-5f), before));

    processor.undo();
    EXPECT_EQ (cables(), loose);
    EXPECT_TRUE (patch()[0].visible && patch().groups().empty());
    EXPECT_EQ (numSteps(), 0);
}

TEST_F (Edits, ANewGroupHasOneCableAtEachEndAndLeavesOtherGroupsAlone)
{
    const auto other = edits.addModule (groupEntry, {});
    setCables ({ { inputNode, 0, 10 },
                 { inputNode, 1, 20 },
                 { inputNode, other },
                 { 0, outputNode, 30, 2 },
                 { 1, outputNode, 40 } });

    EXPECT_EQ (edits.moveModulesToNewGroup (edits.proposeGroupName()), 4);
    EXPECT_EQ (getGroupLabel (processor, 4), "Group 2");
    // Amounts and source ports stay on the cables next to the members, here 10, 20, 30 and 40. The
    // input reaches the group by one plain cable, since one per member would feed it in twice.
    EXPECT_EQ (cables(), (Cables { { inputNode, other },
                                   { 4, 0, 10 },
                                   { inputNode, 4 },
                                   { 4, 1, 20 },
                                   { 0, 5, 30, 2 },
                                   { 5, outputNode },
                                   { 1, 5, 40 } }));

    // Nothing is loose now.
    EXPECT_EQ (edits.moveModulesToNewGroup ({}, { 100, 200 }), 6);
    EXPECT_EQ (cornerOf (6), Point (140, 220));
    EXPECT_EQ (cornerOf (7), Point (396, 220));
}

TEST_F (Edits, ModulesMadeInAGroupLineUpInIt)
{
    const auto group = edits.addModule (groupEntry, { 220, 128 });
    PatchEdits inside (processor, group);

    // The point is ignored inside a group: modules form a row 256 px apart, starting beside the
    // input end at x 100, and the output end moves along to 100 + 3 * 256 = 868.
    EXPECT_EQ (inside.addModule (gain, { 900, 900 }), 4);
    EXPECT_EQ (inside.duplicateModule (4), 5);
    EXPECT_EQ (inside.addModule (groupEntry, {}), noSlot);

    EXPECT_THAT (patch().membersOf (group), ElementsAre (3, 4, 5));
    EXPECT_EQ (cornerOf (4), Point (356, 100));
    EXPECT_EQ (cornerOf (5), Point (612, 100));
    EXPECT_EQ (cornerOf (3), Point (868, 100));

    // None of these names a slot from 0 to 63. The output end is then not found, so it stays put,
    // and the module is still added without an access out of range.
    for (const auto damaged : { 64.0, -3.0, 1e18 })
    {
        store (LayoutKeys::groupOutSlot[group], damaged);
        inside.addModule (gain, {});
        EXPECT_EQ (cornerOf (3), Point (868, 100));
    }

    // The host can empty a slot without its group hearing of it.
    setModule (processor, 4, {});
    EXPECT_EQ (edits.addModule (gain, {}), 4);
    EXPECT_TRUE (patch()[4].visible);
}

TEST_F (Edits, AGroupIsDeletedOnlyAsAWhole)
{
    const auto group = edits.moveModulesToNewGroup ("Drums");
    const auto grouped = patch();
    forgetHistory();

    // Slots 2 and 3 are the two ends. Removing, inserting or copying one of them alone would break
    // the pair, so each call must do nothing and record no step.
    for (const auto end : { 2, 3 })
    {
        edits.removeModule (end);
        edits.insertModule (end, 0);
        EXPECT_EQ (edits.duplicateModule (end), noSlot);
    }

    EXPECT_EQ (numSteps(), 0);

    edits.deleteGroup (group);
    EXPECT_EQ (patch().freeSlots().size(), 64u);
    EXPECT_TRUE (cables().empty());
    EXPECT_FALSE (layout.hasProperty (LayoutKeys::groupName[group])
                  || layout.hasProperty (LayoutKeys::groupOutSlot[group]));

    processor.undo();
    EXPECT_TRUE (patch() == grouped);
}
} // namespace Thudmesh
