/*
 * Edits a patch through the processor's public calls, then reads the outcome back from the live
 * parameters, the layout tree and the decoded curves. The tests also step back through the undo
 * history, since an edit has to be reversible as a whole. Slots, bands and rows are counted from
 * zero here, while the displayed module names count from one.
 */
#include "tests/support/TestProcessor.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
struct PatchEdits : testing::Test
{
    ThudmeshAudioProcessor& processor = freshProcessor();
    // Bound to a member of processor, so it has to be declared after it.
    const LiveParameters& params = processor.params;
};
} // namespace

TEST_F (PatchEdits, ARouteTakesTheFirstFreeRowOnce)
{
    const auto row = [&] (int index)
    {
        const auto field = [&] (Global first) { return params.getInt (modRowParam (first, index)); };
        return std::array { field (Global::mod0Src), field (Global::mod0DestModule), field (Global::mod0DestParam),
                            field (Global::mod0Amount) };
    };

    // There are 16 rows, so the route to destination 16 finds none free: row 15 keeps destination
    // 15, and the history ends at 16 steps, not 17.
    for (int destination = 0; destination < 17; ++destination)
        processor.addModulation (6, 3, destination);

    // The module is stored one higher than it is passed, here 3 as 4, and a new route starts with
    // an amount of 50.
    EXPECT_EQ (row (15), (std::array { 6, 4, 15, 50 }));
    processor.finishUndoTransaction();
    EXPECT_EQ (processor.getHistoryPosition(), 16);

    // Source 0 frees row 1, but the route to destination 9 still sits in row 9. The search for a
    // duplicate therefore has to cover all the rows before a free one is taken.
    params.set (modRowParam (Global::mod0Src, 1), 0);
    processor.addModulation (6, 3, 9);
    EXPECT_EQ (row (1)[0], 0) << "a later row holds this route already";

    processor.addModulation (12, 63, 189);
    EXPECT_EQ (row (1), (std::array { 12, 64, 189, 50 }));
}

TEST_F (PatchEdits, EqBandsAreAddedCleanAndRemovedWithAllTheirSettings)
{
    const auto band = [] (Param first, int index) { return ParamRef (2, eqParam (first, index)); };
    const ParamRef count { 2, Param::eqBandCount };

    params.setChoice (band (Param::eqResMode1, 5), EqResonatorMode::odd);
    processor.removeEqBand (2, 6);
    processor.removeEqBand (2, 0);
    // Removing band 0 moves the later bands down by one, so the mode set on band 5 is now found on
    // band 4.
    EXPECT_EQ (params.getInt (count), 5);
    EXPECT_EQ (params.get (band (Param::eqFreq1, 0)), 240);
    EXPECT_EQ (params.getChoice<EqResonatorMode> (band (Param::eqResMode1, 4)), EqResonatorMode::odd);

    // Frequency 5 and gain 40 are clamped to 20 and 30. The new band takes the place where the odd
    // mode was set before, yet it must start as regular.
    EXPECT_EQ (processor.addEqBand (2, 5, 40), 5);
    EXPECT_EQ (params.get (band (Param::eqFreq1, 5)), 20);
    EXPECT_EQ (params.get (band (Param::eqGain1, 5)), 30);
    EXPECT_EQ (params.getChoice<EqResonatorMode> (band (Param::eqResMode1, 5)), EqResonatorMode::regular);

    processor.undo();
    EXPECT_EQ (params.getInt (count), 5);

    params.set (count, 16);
    EXPECT_EQ (processor.addEqBand (2, 100, 0), -1);
}

TEST_F (PatchEdits, ASwapExchangesTheModulesButNotTheirPlaces)
{
    processor.setModuleName (0, "Kick");
    processor.setLayoutProperty ("x0", 40);
    processor.setDistCurvePoint (0, 64, 0.5f);
    const auto before = processor.createStateTree();

    // Slots run from 0 to 63, so a swap with itself or with 64 changes nothing.
    processor.swapModules (0, 0);
    processor.swapModules (0, 64);
    processor.swapModules (0, 7);

    EXPECT_EQ (processor.getModuleDisplayName (0), "M1");
    EXPECT_EQ (processor.getModuleDisplayName (7), "M8: Kick");
    EXPECT_EQ (params.get ({ 7, Param::filterCutoff }), 8000);
    EXPECT_EQ (processor.getDistCurve (0), nullptr);
    EXPECT_EQ ((*processor.getDistCurve (7))[64], 0.5f);
    // The position belongs to the slot, so x0 stays although its module has moved to slot 7.
    EXPECT_EQ ((int) processor.layoutTree["x0"], 40);

    processor.undo();
    EXPECT_TRUE (processor.createStateTree().isEquivalentTo (before));
    // Checked beside the tree, because equal trees would not show a decoded curve left behind in
    // slot 7.
    EXPECT_EQ (processor.getDistCurve (7), nullptr);
}

TEST_F (PatchEdits, ModulesAreNamedByTheUserOrByTheirType)
{
    const std::pair<ModuleType, const char*> cases[] {
        { { ModuleKind::distortion, 3 }, "M5: Distortion" },
        { { ModuleKind::dynamics, 5 }, "M5: Advanced Compressor" },
        { { ModuleKind::utility, 18 }, "M5: PhatFilter" },
        { { ModuleKind::eq, 0 }, "M5: Advanced EQ" },
        { { ModuleKind::eq, 1 }, "M5: Easy EQ" },
        { {}, "M5" },
    };

    for (const auto& [type, name] : cases)
    {
        setModule (processor, 4, type);
        EXPECT_EQ (processor.getModuleDisplayName (4), name);
    }

    // The slot still has the empty type of the last case, so the display name leaves the user's
    // name out and only the title shows it.
    processor.setModuleName (4, "Bus");
    EXPECT_EQ (processor.getModuleDisplayName (4), "M5");
    EXPECT_EQ (processor.getModuleTitle (4), "M5: Bus");

    processor.setModuleName (4, {});
    EXPECT_FALSE (processor.layoutTree.hasProperty ("moduleName4"));
}

TEST_F (PatchEdits, APointEditStartsFromTheShapeOfItsKindAndUndoesToNone)
{
    // A curve has 129 points, so point 32 lies a quarter of the way along, where a line from -1 to
    // 1 gives -0.5.
    const std::tuple<CurveKind, const char*, float> cases[] {
        { CurveKind::distCurve, "distCurve1", -0.5f },
        { CurveKind::lfoCurve, "lfoCurve1", 1.0f },
        { CurveKind::volShaperCurve, "volShaperCurve1", 1.0f },
        { CurveKind::waveshaperCurve, "waveshaperCurve1", -0.5f },
        { CurveKind::sampleAmpEnvCurve, "sampleAmpEnvCurve1", 1.0f },
        { CurveKind::samplePitchEnvCurve, "samplePitchEnvCurve1", 0.0f },
        { CurveKind::pitchEnvCurve, "pitchEnvCurve1", 0.0f },
    };

    for (const auto& [kind, key, valueAtAQuarter] : cases)
    {
        // No curve exists yet, so the edit starts from the kind's own shape. Index 500 is pulled
        // back to the last point and -7 to -1.
        processor.setCurvePoint (kind, 1, 500, -7);
        EXPECT_EQ ((*processor.getCurve (kind, 1))[32], valueAtAQuarter) << key;
        EXPECT_TRUE (processor.layoutTree[key].toString().endsWith (",-1.00000")) << key;

        processor.undo();
        EXPECT_EQ (processor.getCurve (kind, 1), nullptr) << key;
    }
}

TEST_F (PatchEdits, NodeTextsNeedTwoNodesAndABendPerSegment)
{
    CurveNodes nodes;
    std::vector<float> bends;

    // The text holds the node count, x and y of each node, then one bend for each segment between
    // nodes.
    processor.setCurveNodes ("distCurveNodes3", { { 0, -1 }, { 1, 1 } }, { 0.25f });
    EXPECT_EQ (processor.layoutTree["distCurveNodes3"].toString(), "2,0.00000,-1.00000,1.00000,1.00000,0.25000");
    EXPECT_EQ (processor.getDistCurve (3), nullptr);
    EXPECT_TRUE (processor.getCurveNodes ("distCurveNodes3", nodes, bends));

    // A text of n nodes needs 3n numbers, its count included. For the last one that is
    // 4,294,967,301, which would wrap to 5 in 32 bits and seem to fit the six numbers given.
    for (const auto* text : { "", "2,0,0,1,1", "1,0,0", "1431655767,0,0,0,0,0" })
        EXPECT_FALSE (parseCurveNodes (text, nodes, bends)) << text;

    // A refused text must leave the caller's nodes and bends alone, so they still hold what
    // getCurveNodes read.
    EXPECT_EQ (nodes, (CurveNodes { { 0, -1 }, { 1, 1 } }));
    EXPECT_THAT (bends, testing::ElementsAre (0.25f));
}
} // namespace Thudmesh
