/*
 * Drives the palette bar and the quick-add panel with simulated mouse and key input, then reads
 * back rows, callbacks, stored layout and patch. The Palette tests use a bar in a window of its
 * own, whose callbacks put what they report into plain variables. The QuickAdd tests right-click
 * the canvas, wait for the call-out, type, and check which slot and corner the new module got. The
 * panel reacts by messages, so the helpers pump until a condition holds before the test goes on.
 */
#include "tests/ui/canvas/CanvasFixtures.h"
#include "ui/canvas/PaletteBar.h"
#include "ui/canvas/QuickAddPanel.h"

namespace Thudmesh
{
namespace
{
using testing::ElementsAre;

struct Palette : testing::Test
{
    Palette()
    {
        palette.onAdd = [this] (ModuleType type) { added.push_back (type); };
    }

    std::vector<std::pair<juce::String, int>> firstHeaders() const
    {
        const auto& headers = palette.getHeaders();
        return { { headers[0].label, headers[0].bounds.getY() }, { headers[1].label, headers[1].bounds.getY() } };
    }

    // A point on the one row of the GROUPS section, which is the first section while nothing on
    // offer is a favourite.
    Spot groupRow() const { return { palette, 60, 48 }; }

    PaletteBar palette;
    ModuleList added;
    TestWindow window { palette };
};

struct QuickAdd : CanvasFixture
{
    QuickAddPanel& open (Point point = { 600, 400 })
    {
        window.rightClick (at (point));
        // The reference cast throws if the call-out holds anything but the panel. Typed keys go to
        // whatever has the focus, hence the wait for the text editor.
        auto& panel = dynamic_cast<QuickAddPanel&> (*Answers::openCallOut());
        EXPECT_TRUE (pumpUntil ([&] { return findChild<juce::TextEditor> (panel)->hasKeyboardFocus (true); }));
        return panel;
    }

    /** The list follows the text by a message. */
    bool typeUntilListed (const QuickAddPanel& panel, const juce::String& text, size_t numRows)
    {
        window.type (text);
        return pumpUntil ([&] { return panel.getRows().size() == numRows; });
    }

    static bool closes()
    {
        return pumpUntil ([] { return Answers::openCallOut() == nullptr; });
    }

    static std::vector<juce::String> listed (const QuickAddPanel& panel)
    {
        std::vector<juce::String> texts;

        // The first row of a section carries its header; the others have an empty one, and trim()
        // drops the space that would then lead.
        for (const auto& row : panel.getRows())
            texts.push_back ((row.header + " " + row.entry->name).trim());

        return texts;
    }
};
} // namespace

TEST_F (Palette, AClickAddsAndADragDoesNot)
{
    // Five pixels still count as a click, six start a drag. The release ends the drag without
    // adding, so the size stays 1.
    window.drag (groupRow(), groupRow().moved (5, 0));
    EXPECT_THAT (added, ElementsAre (groupEntry));

    window.press (groupRow());
    window.dragTo (groupRow().moved (6, 0));
    EXPECT_EQ (window.getCurrentDragDescription().toString(), "palette:4:25");
    window.release();
    EXPECT_EQ (added.size(), 1u);
}

TEST_F (Palette, StarsAndHeadersRearrangeTheRows)
{
    using testing::Pair;
    juce::String favourites, folded;
    palette.onFavouritesChanged = [&] (const ModuleList& list) { favourites = formatModuleList (list); };
    palette.onCollapsedChanged = [&] (const juce::StringArray& names) { folded = names.joinIntoString (","); };

    // A favourite that is not on offer is kept, and shows no row.
    palette.setFavourites ({ typeOf (UtilityType::mixer) });
    // An open section takes 36 px plus 34 per row, so GROUPS with its one row ends at 12 + 36 + 34
    // = 82.
    EXPECT_THAT (firstHeaders(), ElementsAre (Pair ("GROUPS", 12), Pair ("FILTERS", 82)));
    EXPECT_EQ (palette.getHeight(), 12 + (int) getModuleCatalogue().size() * 34 + 8 * 36 + 16);

    // The same two points meet different rows each time. This star puts FAVORITES on top, so the
    // next click lands on that header, which does not fold. In the second round the star removes
    // the favourite again, GROUPS is back on top and the last click folds it to 40 px.
    window.click ({ palette, 136, 43 });
    window.click ({ palette, 60, 20 });
    EXPECT_THAT (firstHeaders(), ElementsAre (Pair ("FAVORITES", 12), Pair ("GROUPS", 82)));
    EXPECT_EQ (favourites, "4:5,4:25");
    EXPECT_EQ (palette.getItems().size(), getModuleCatalogue().size() + 1);

    window.click ({ palette, 136, 43 });
    window.click ({ palette, 60, 20 });
    EXPECT_THAT (firstHeaders(), ElementsAre (Pair ("GROUPS", 12), Pair ("FILTERS", 52)));
    EXPECT_EQ (favourites, "4:5");
    EXPECT_EQ (folded, "GROUPS");
    EXPECT_TRUE (added.empty());
}

TEST_F (QuickAdd, TypingAndTheArrowKeysChooseAModule)
{
    auto& panel = open();
    EXPECT_EQ (panel.getHeight(), 70);

    EXPECT_TRUE (typeUntilListed (panel, "e", 14));

    window.pressKey (juce::KeyPress::backspaceKey);
    typeUntilListed (panel, "filter", 5);
    EXPECT_THAT (listed (panel), ElementsAre ("AutoFilter", "Dual Filter", "Filter", "PhatFilter", "DC Filter"));
    saveScreenshot (viewport, "quick-add");

    // Up wraps from the first row to the last: the choice goes to index 4, 3, then 4 again, and
    // Return adds DC Filter.
    for (const auto key :
         { juce::KeyPress::upKey, juce::KeyPress::upKey, juce::KeyPress::downKey, juce::KeyPress::returnKey })
        window.pressKey (key);

    EXPECT_TRUE (closes());
    EXPECT_EQ (params.moduleTypeOf (2), typeOf (UtilityType::dcFilter));
    // Half a card's width left of the click and 28 px above it: 600 - 120 and 400 - 28.
    EXPECT_EQ (cornerOf (2), Point (480, 372));
}

TEST_F (QuickAdd, AnEmptySearchOffersRecentAndFavouriteModules)
{
    // The last one added is the most recent, but 4:5 is not on offer, so 1:1 leads. Five recents
    // are listed, which leaves 4:4 to show up as a favourite.
    for (const auto type : parseModuleList ("4:4,4:3,4:2,4:1,4:0,1:1,4:5"))
        canvas.addModule (type);

    // 4:0 is already among the recents and is not repeated; 4:10:1 and 7 yield no row.
    store (LayoutKeys::favoriteModules, "4:0,4:4,4:10:1,7,3:3");

    auto& panel = open ({ 1080, 680 });
    EXPECT_THAT (listed (panel),
                 ElementsAre ("RECENT Filter", "Gain", "Pan", "Stereo Width", "Delay", "FAVORITES Reverb", "Gate"));
    EXPECT_EQ (panel.getHeight(), 38 + 2 * 18 + 7 * 24 + 8);
    EXPECT_TRUE (viewport.getScreenBounds().contains (panel.getScreenBounds()));

    window.click ({ panel, panel.getRows().back().bounds.getCentre() });
    EXPECT_TRUE (closes());
    EXPECT_EQ (params.moduleTypeOf (9), typeOf (DynamicsType::gate));
}

TEST_F (QuickAdd, TheLastTenModulesAreRememberedOnceEach)
{
    // Stored before the component is made, because it takes over the list at that moment. The
    // entries bad and 4:3:1 leave no trace.
    store (LayoutKeys::recentModules, "4:1,bad,4:2,4:3:1,4:3,4:4,4:0,4:6,4:7,4:8,4:9,4:10");
    PatchCanvasComponent reopened (processor);

    reopened.addModule (typeOf (UtilityType::gain));
    EXPECT_EQ (layout[LayoutKeys::recentModules].toString(), "4:0,4:1,4:2,4:3,4:4,4:6,4:7,4:8,4:9,4:10");

    store (LayoutKeys::recentModules, "5:0"); // as loading a preset does
    // The component goes on from its own list, so 5:0 is overwritten. 1:1 comes first, 4:10 drops
    // out as the eleventh, and the undo does not take the new entry back.
    reopened.addModule (typeOf (FilterType::lowpass));
    processor.undo();
    EXPECT_EQ (layout[LayoutKeys::recentModules].toString(), "1:1,4:0,4:1,4:2,4:3,4:4,4:6,4:7,4:8,4:9");
}

TEST_F (QuickAdd, EscapeAddsNothing)
{
    EXPECT_TRUE (typeUntilListed (open(), "dyn", 6));
    window.pressKey (juce::KeyPress::escapeKey);

    EXPECT_TRUE (closes());
    EXPECT_EQ (numSteps(), 0);
}
TEST_F (QuickAdd, TheModuleCoversNoCardBelowThePointClicked)
{
    // Just above the Filter's card: a card hung from there would cover most of it.
    const auto filter = canvas.getNodeBounds (0);
    // The click is at y 84, so the wanted top is 84 - 28 = 56, and a Gain 130 px high would reach
    // into the Filter, which starts at 90.
    open (filter.getPosition().translated (CardGeometry::cardWidth / 2, -6));
    ASSERT_TRUE (typeUntilListed (*dynamic_cast<QuickAddPanel*> (Answers::openCallOut()), "Gain", 1));
    window.pressKey (juce::KeyPress::returnKey);
    ASSERT_TRUE (closes());

    ASSERT_EQ (params.moduleTypeOf (2), typeOf (UtilityType::gain));
    EXPECT_FALSE (patch()[2].bounds.intersects (filter));
}

} // namespace Thudmesh
