/*
 * Checks where nodes, pins, cable handles, buttons and titles lie, as computed from parameters and
 * stored layout without painting anything. Most tests store positions or group ids, take a fresh
 * snapshot with patch() and query it, since a snapshot belongs to one level: the main canvas or
 * the inside of one group. Hit tests share this geometry, so their points follow from the card
 * bounds. Damaged layout values and cables to nodes that do not exist are fed in on purpose and
 * must fall back or be ignored.
 */
#include "tests/ui/canvas/CanvasFixtures.h"
#include "ui/canvas/CardPlacement.h"

namespace Thudmesh
{
namespace
{
using testing::ElementsAre;
using testing::IsEmpty;

struct PatchGeometry : PatchFixture
{
    // Lists the nodes shown on one level in ascending order. inputNode sorts before slot 0 and
    // outputNode after the last slot, so one loop covers both.
    std::vector<int> visibleNodes (int group) const
    {
        std::vector<int> nodes;

        for (int node = inputNode; node <= outputNode; ++node)
            if (patch (group)[node].visible)
                nodes.push_back (node);

        return nodes;
    }

    CardStack stack;
};

// Returns the variant numbers that match, in ascending order. std::function also takes a pointer
// to a data member, which is how the flags of ModuleTraits are passed directly.
std::vector<int> utilitiesWhere (const std::function<bool (const ModuleTraits&)>& matches)
{
    std::vector<int> variants;

    // The utilities that the lists below name; one added since has tests of its own.
    for (int variant = 0; variant <= (int) UtilityType::fundamentalBooster; ++variant)
        if (matches (traitsOf ({ ModuleKind::utility, variant })))
            variants.push_back (variant);

    return variants;
}
} // namespace

TEST (ModuleTraits, UtilitiesHaveTheirHeightsStripsEditorsAndColours)
{
    const auto coloured = [] (ColourCategory colour)
    { return utilitiesWhere ([colour] (const ModuleTraits& traits) { return traits.colour == colour; }); };

    EXPECT_THAT (utilitiesWhere ([] (const ModuleTraits& traits) { return traits.height == CardHeight::tall; }),
                 ElementsAre (4, 5, 6, 9, 10, 16, 17, 18, 19, 20, 23, 24, 27, 30, 32));
    EXPECT_THAT (utilitiesWhere (&ModuleTraits::hasStackButtons), ElementsAre (0, 17, 20, 23, 28, 32));
    EXPECT_THAT (utilitiesWhere (&ModuleTraits::hasToggleStrip),
                 ElementsAre (0, 4, 7, 14, 16, 17, 20, 22, 23, 24, 27, 28, 32));
    EXPECT_THAT (utilitiesWhere (&ModuleTraits::hasEditor), ElementsAre (10, 16, 17, 18, 19, 20, 23, 24, 27, 28));
    EXPECT_THAT (coloured (ColourCategory::distortion), ElementsAre (17, 23, 28));
    EXPECT_THAT (coloured (ColourCategory::filter), ElementsAre (18, 19, 20));
    EXPECT_THAT (coloured (ColourCategory::modulationFx), ElementsAre (7, 8, 22, 29));
    EXPECT_THAT (coloured (ColourCategory::spatial), ElementsAre (3, 4, 27));
}

TEST_F (PatchGeometry, NodesWithoutAPositionStandOnTheGrid)
{
    setModule (processor, 5, typeOf (UtilityType::gain));

    EXPECT_EQ (patch()[0].bounds, Bounds (20, 90, 240, 214));
    // The grid has four columns 256 px apart and rows 230 px apart. Slot 5 is in column 1 of row
    // 1: 20 + 256 = 276 and 90 + 230 = 320.
    EXPECT_EQ (patch()[5].bounds, Bounds (276, 320, 240, 130));
    EXPECT_EQ (patch()[inputNode].bounds, Bounds (20, 20, 120, 52));
    EXPECT_EQ (patch()[outputNode].bounds, Bounds (852, 20, 176, 233));
}

TEST_F (PatchGeometry, OnlyAUsableStoredPositionHolds)
{
    // One bad coordinate discards both: { 5, HUGE_VAL } gives (20, 90), not (5, 90). Zero is a
    // valid position, fractions are cut off, and 3e9 is rejected because it does not fit an int.
    const Point grid (20, 90);
    const std::tuple<double, double, Point> cases[] {
        { 0, 0, { 0, 0 } },         { 100.9, 50.9, { 100, 50 } }, { 0, -1, grid },
        { std::nan (""), 5, grid }, { 5, HUGE_VAL, grid },        { 3e9, 5, grid },
    };

    for (const auto& [x, y, expected] : cases)
    {
        store (LayoutKeys::x[0], x);
        store (LayoutKeys::y[0], y);
        EXPECT_EQ (cornerOf (0), expected) << x << ", " << y;
    }
}

TEST_F (PatchGeometry, PinsAndHandlesShareTheEdgesOfACard)
{
    put (2, UtilityType::bandSplit, { 300, 400 });
    setCables ({ { 0, 2 }, { 0, 1 }, { 1, 2 } });

    // Two cables enter the card of height 214, at a third and two thirds of it: 400 + 71 and 400 +
    // 142. The lone cable into slot 1 enters at half height, 90 + 107. The points come in the
    // order of the cables.
    EXPECT_THAT (computeCableInputPoints (patch()), ElementsAre (Point (300, 471), Point (276, 197), Point (300, 542)));
    // Port 2 sits at (540, 507), halfway down the right edge. A point 9 px away still hits it, one
    // 10 px away does not.
    EXPECT_EQ (findOutputPinAt (patch(), stack, { 549, 507 }), (OutputPin { 2, 2 }));
    EXPECT_EQ (findOutputPinAt (patch(), stack, { 550, 507 }), OutputPin());

    // A collapsed card is 34 px high, and the pins divide that height instead: 34 / 3 puts the
    // first input at 411.
    store (LayoutKeys::collapsed[2], true);
    EXPECT_THAT (computeCableInputPoints (patch()), ElementsAre (Point (300, 411), Point (276, 197), Point (300, 422)));

    // The three ports lie at quarters of the height, 400 + 8.5, + 17 and + 25.5, cut to whole
    // pixels. A port that does not exist falls back to the middle, so a damaged cable can still be
    // drawn.
    for (const auto& [port, y] : { std::pair (1, 408), { 2, 417 }, { 3, 425 }, { 0, 417 }, { INT_MAX, 417 } })
        EXPECT_EQ (patch().getOutputPinPosition (2, port), Point (540, y));
}

TEST_F (PatchGeometry, CablesOfALoopAreFeedback)
{
    const Cables list { { inputNode, 0 }, { 0, 7 }, { 7, 3 }, { 3, outputNode }, { 3, 0 }, { 9, 9 }, { 900, 900 } };
    const NodeGraph graph (list);
    std::vector<bool> feedback;

    for (const auto& cable : list)
        feedback.push_back (graph.isFeedback (cable));

    // The cables 0 to 7, 7 to 3 and 3 to 0 close a loop, and 9 to 9 is a loop by itself. Node 900
    // does not exist, so its cable is not feedback and must not be looked up.
    EXPECT_THAT (feedback, ElementsAre (false, true, true, false, true, true, false));
}

TEST_F (PatchGeometry, EachLevelShowsItsOwnNodesAndCables)
{
    const auto group = PatchEdits (processor).moveModulesToNewGroup ("Inner");
    const auto outside = patch(), inside = patch (group);

    EXPECT_THAT (visibleNodes (mainLevel), ElementsAre (inputNode, 2, outputNode));
    EXPECT_THAT (visibleNodes (group), ElementsAre (0, 1, 2, 3));
    // Inside, the input end is a bare strip 34 px high; outside, the same slot stands for the
    // whole group as a card.
    EXPECT_EQ (inside[2].bounds.getHeight(), 34);
    // Slot 3 has no card out here, so its pin is placed on the group's card: 24 + 240 = 264, and
    // half of 130 below 90.
    EXPECT_EQ (outside.getOutputPinPosition (3, 0), Point (264, 155));

    // The group's input feeds its members only from inside; its output leaves from the group's card outside.
    EXPECT_THAT (outputPinsOf (outside, 2), IsEmpty());
    EXPECT_THAT (outputPinsOf (inside, 2), ElementsAre (OutputPin { 2, 0 }));
    EXPECT_THAT (outputPinsOf (outside, 3), ElementsAre (OutputPin { 3, 0 }));
    EXPECT_THAT (outputPinsOf (inside, 3), IsEmpty());

    for (const auto& cable : cables())
    {
        // With each module in the group, the outer cables are those that touch the patch's input
        // or output. A cable is shown on exactly one of the two levels.
        const auto touchesAnEnd = cable.src == inputNode || cable.dest == outputNode;
        EXPECT_EQ (outside.isCableShown (cable), touchesAnEnd);
        EXPECT_EQ (inside.isCableShown (cable), ! touchesAnEnd);
    }
}

TEST_F (PatchGeometry, GroupIdsThatNameNoGroupAreIgnored)
{
    put (2, UtilityType::groupIn, { 100, 400 });
    put (3, UtilityType::groupIn, { 400, 400 });
    put (4, UtilityType::groupOut, { 700, 400 });
    // Two group inputs that claim to be in each other. Groups do not nest, so both ids are
    // ignored; following them would go round in a circle.
    store (LayoutKeys::groupId[2], 3);
    store (LayoutKeys::groupId[3], 2);

    // Slot 1 holds an ordinary module, and the other values are no slot number at all. In each
    // case the nodes stay on the main level, where the user can still reach them.
    for (const auto id : { 64.0, -7.0, 1e300, std::nan (""), 1.0 })
    {
        store (LayoutKeys::groupId[0], id);
        store (LayoutKeys::groupId[4], id);

        EXPECT_THAT (visibleNodes (mainLevel), ElementsAre (inputNode, 0, 1, 2, 3, 4, outputNode)) << id;
        EXPECT_EQ (patch().getOutputPinPosition (4, 0), Point (940, 465));
    }
}

TEST_F (PatchGeometry, OnlyShownCablesAreHit)
{
    // M3 is in a group, and lies exactly under M2.
    put (2, FilterType::notch, cornerOf (1));
    put (3, UtilityType::groupIn, { 100, 400 });
    store (LayoutKeys::groupId[2], 3);
    // Cable 0 ends at the same point as cable 4 but belongs to the hidden module. Cables 1 to 3
    // run into the input, out of the output, or between nodes that do not exist.
    setCables ({ { 0, 2 }, { 0, inputNode }, { outputNode, 1 }, { -5, 70 }, { 0, 1 }, { 1, outputNode } });

    EXPECT_EQ (findCableHandleAt (patch(), { 276, 197 }), 4);
    // A cable without a valid end must not be given a handle at the origin.
    EXPECT_EQ (findCableHandleAt (patch(), { 0, 0 }), noCable);

    // The last cable passes (684, 166), half-way between (516, 197) and (852, 136).
    EXPECT_EQ (findCableNear (patch(), { 684, 175 }), 5);
    EXPECT_EQ (findCableNear (patch(), { 684, 178 }), noCable);
}

TEST_F (PatchGeometry, TitlesNameTheModule)
{
    put (2, DynamicsType::advancedCompressor, {});
    put (3, UtilityType::sample, {});
    put (4, UtilityType::sample, {});
    put (5, EqMode::easy, {});
    put (6, UtilityType::groupIn, {});
    processor.setModuleName (1, "Grit");
    processor.setSampleName (4, "Kick");

    std::vector<juce::String> titles;

    for (int slot = 0; slot <= 6; ++slot)
        titles.push_back (getCardTitle (processor, slot, mainLevel));

    EXPECT_THAT (titles, ElementsAre ("M1: Filter", "M2: Grit", "M3: Adv Comp", "M4: Sample", "M5: Kick", "M6: Easy EQ",
                                      "M7: Group - Group 7"));
    // Seen from its own level, the slot is the group's input end and has a plain title without a
    // number.
    EXPECT_EQ (getCardTitle (processor, 6, 6), "Group In");
}

TEST_F (PatchGeometry, TooltipsFollowTheStateOfTheButtons)
{
    put (2, EqMode::full, { 100, 400 });
    put (3, UtilityType::groupIn, { 400, 400 });
    store (LayoutKeys::locked[1], true);
    store (LayoutKeys::collapsed[1], true);
    params.set ({ 1, Param::bypass }, 1);

    // The buttons are 22 px apart, the last one 16 px from the right edge: 260 - 16 = 244 on the
    // first card. The second card is 256 px further right and has each state reversed. The last
    // argument of findTooltipAt, 1, is the slot whose swap is pending, hence its "Cancel swap".
    const std::pair<Point, const char*> cases[] {
        { { 178, 104 }, "Swap with another module (click this, then click the other card)" },
        { { 200, 104 }, "Bypass module (passes audio through unprocessed)" },
        { { 222, 104 }, "Lock module (prevents accidental setting changes)" },
        { { 244, 104 }, "Collapse module" },
        { { 434, 104 }, "Cancel swap" },
        { { 456, 104 }, "Un-bypass module" },
        { { 478, 104 }, "Unlock module" },
        { { 500, 104 }, "Expand module" },
        { { 1012, 34 }, "Collapse Output" },
        { { 968, 34 }, "" },
        { { 124, 34 }, "" },
        { { 200, 580 }, "Open editor" },
        { { 200, 600 }, "" },
        { { 500, 480 }, "Open group" },
    };

    for (const auto& [point, text] : cases)
        EXPECT_EQ (findTooltipAt (patch(), stack, point, 1), text) << point.toString();
}

TEST (CardPlacement, ANewCardTakesTheNearestSpotThatLeavesAGap)
{
    using Rect = juce::Rectangle<int>;
    constexpr juce::Point size { 240, 150 };
    const Rect above { 500, 300, 240, 150 }, below { 500, 480, 240, 150 }, everywhere { 0, 0, 3000, 3000 };

    struct Case
    {
        const char* what;
        juce::Point<int> wanted;
        std::vector<Rect> taken;
        juce::Point<int> corner;
    };

    // The search goes in steps of 8 px from the wanted corner. Below the first card y must be at
    // least 450 + 16 = 466, and 400 + 9 * 8 = 472 is the first that is. Below the second it must
    // be 646, which gives 648; that is 248 px away, against 256 to either side and 266 upwards. If
    // nothing is free, the wanted corner is kept.
    const Case cases[] {
        { "a free spot", { 500, 400 }, {}, { 500, 400 } },
        { "off the canvas", { -50, 9000 }, {}, { 24, 2446 } },
        { "over a card's lower part: below it, 16 px clear", { 500, 400 }, { above }, { 500, 472 } },
        { "a gap too narrow for the card is passed over", { 500, 400 }, { above, below }, { 500, 648 } },
        { "beside a card that it only touches at its gap", { 756, 300 }, { above }, { 756, 300 } },
        { "no free spot at all", { 500, 400 }, { everywhere }, { 500, 400 } },
    };

    for (const auto& [what, wanted, taken, corner] : cases)
        EXPECT_EQ (nearestFreeCorner (wanted, size, taken), corner) << what;
}

} // namespace Thudmesh
