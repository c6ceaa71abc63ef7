/*
 * Opens and leaves groups through the tab bar, the cards and direct calls, and checks which level
 * the canvas shows. The tab bar works on the fixture's canvas, and getCurrentGroup() gives the
 * slot of the open group or mainLevel. The tabs change with the groups, so a Spot on a tab is
 * worked out when it is needed.
 */
#include "tests/support/StateTrees.h"
#include "tests/ui/canvas/CanvasFixtures.h"
#include "ui/canvas/GroupTabBar.h"

namespace Thudmesh
{
namespace
{
struct CanvasGroups : CanvasFixture
{
    CanvasGroups()
    {
        // It lies over the bottom of the view, clear of the cards.
        viewport.addAndMakeVisible (tabs);
        tabs.setBounds (0, 650, 600, 30);
    }

    // at() throws for a tab that is not there, so the test fails instead of pressing a wrong
    // place.
    Spot tab (size_t index) const { return { tabs, tabs.getGroupTabs().at (index).bounds.getCentre() }; }

    GroupTabBar tabs { canvas };
};
} // namespace

TEST_F (CanvasGroups, TheMainTabGathersTheModulesIntoAGroupAndOpensIt)
{
    window.rightClick (tab (0));
    Answers::answerMenu ("Move to new group");
    EXPECT_EQ (Answers::alertField ("name"), "Group 1");
    Answers::answerAlert ("OK", { { "name", "Bus" } });

    // The group took slot 2, the first free one, and is open at once.
    EXPECT_EQ (tabs.getGroupTabs(), (std::vector<GroupTab> { { mainLevel, { 8, 3, 54, 24 }, "Main", false },
                                                             { 2, { 66, 3, 50, 24 }, "Bus", true } }));
    EXPECT_TRUE (canvas.getCard (3).isVisible() && ! canvas.getCard (outputNode).isVisible());

    // The group's own card has no menu in here, and cannot be collapsed.
    window.rightClick (header (2));
    window.click (collapseButton (2));
    EXPECT_TRUE (Answers::menuItems().empty());
    EXPECT_FALSE (layout.hasProperty (LayoutKeys::collapsed[2]));
}

TEST_F (CanvasGroups, TooFewFreeSlotsAreReported)
{
    // One free slot is left, one fewer than a group needs.
    fillSlots (1);
    canvas.moveModulesToNewGroup ("Bus");

    EXPECT_EQ (Answers::alertMessage(), "Not enough free module slots left to create a new group (needs 2 free).");
    EXPECT_EQ (canvas.getCurrentGroup(), mainLevel);
}

TEST_F (CanvasGroups, OpeningAGroupCentresItAndLeavingRestoresTheView)
{
    const auto group = canvas.addModule (groupEntry, Point (1120, 928));
    viewport.setViewPosition (700, 600);

    const std::function<void()> ways[] { [&] { window.click (on (group, 100, 80)); },
                                         [&] { window.doubleClick (header (group)); },
                                         [&] { window.rightClick (tab (1)); } };

    for (const auto& open : ways)
    {
        open();
        EXPECT_EQ (canvas.getCurrentGroup(), group);
        // The view is 1100 by 700 px, so half of that is taken from the centre of the group's
        // content at (1248, 965).
        EXPECT_EQ (viewport.getViewPosition(), Point (1248 - 550, 965 - 350));

        window.click (tab (0));
        EXPECT_EQ (canvas.getCurrentGroup(), mainLevel);
        EXPECT_EQ (viewport.getViewPosition(), Point (700, 600));
    }
}

TEST_F (CanvasGroups, TheCanvasLeavesAGroupThatDisappears)
{
    const auto plain = savedState (processor);
    // Both ways bring back the patch without the group, which frees slot 2 for the second round.
    const std::function<void()> ways[] { [&] { processor.undo(); }, [&] { loadState (processor, plain); } };

    for (const auto& vanish : ways)
    {
        canvas.moveModulesToNewGroup ({});
        ASSERT_EQ (canvas.getCurrentGroup(), 2);

        vanish();
        // The canvas may hear of the change through a message, so the test lets messages run until
        // it has left the group.
        EXPECT_TRUE (pumpUntil ([&] { return canvas.getCurrentGroup() == mainLevel; }));
        EXPECT_TRUE (canvas.getCard (outputNode).isVisible());
    }
}
} // namespace Thudmesh
