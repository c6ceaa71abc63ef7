/*
 * Works the plug-in's whole editor as a user would and checks the patch, the sound and what is
 * left after the window closes. OpenEditor creates the editor, finds the canvas and the palette
 * inside it and sends input through a test window, while the processor comes from PatchFixture and
 * outlives the editor. That lets a test close the window in the middle of a gesture, or open a
 * second one, and see what the processor kept.
 */
#include "tests/support/Patch.h"
#include "tests/ui/canvas/CanvasFixtures.h"
#include "ui/canvas/PaletteBar.h"
#include "ui/common/OverlayPanel.h"
#include "ui/shell/presets/PresetBrowserOverlay.h"

#include <set>

namespace Thudmesh
{
namespace
{
/** The plug-in's own window. */
struct OpenEditor
{
    explicit OpenEditor (ThudmeshAudioProcessor& processor) : editor (processor.createEditor()) {}

    // A click at x 60 adds the module, while one at 120 on the Filter makes it a favourite. The
    // name must be one that the palette lists.
    Spot entry (const juce::String& name, int x = 60) const
    {
        const auto item =
            std::ranges::find_if (palette.getItems(), [&] (const auto& each) { return name == each.entry->name; });
        return { palette, item->bounds.getPosition().translated (x, 9) };
    }

    // The references below point into this editor, so it comes first, and they are dead once it is
    // reset.
    std::unique_ptr<juce::AudioProcessorEditor> editor;
    PatchCanvasComponent& canvas = *findChild<PatchCanvasComponent> (*editor);
    PaletteBar& palette = *findChild<PaletteBar> (*editor);
    TestWindow window { *editor };
};

using CanvasInEditor = PatchFixture;
} // namespace

TEST_F (CanvasInEditor, AFilterIsPatchedInByHandAndUndoneAgain)
{
    auto rig = Patch::standard();
    const auto listen = [&] (double hz) { return rig.rate (testRate).render (sine (hz, 0.1f, 4800)).left(); };
    const auto firstSound = listen (200);

    OpenEditor open (processor);
    auto& window = open.window;
    const auto at = [&] (int x, int y) { return Spot (open.canvas, x, y); };

    window.rightClick (at (852, 136)); // cuts the old chain off from the output
    window.drag (open.entry ("Filter"), at (680, 278));
    ASSERT_EQ (open.canvas.getNodeBounds (2), Bounds (560, 250, 240, 214));

    // New cables start at amount 0, so the route is complete but silent until both handles are
    // pulled up.
    window.drag (at (140, 46), at (600, 285));
    window.drag (at (800, 357), at (900, 50));
    EXPECT_EQ (peakOf (listen (200)), 0);

    // 150 px up at 1.5 px a unit take each cable from 0 to 100.
    window.drag (at (560, 357), at (560, 207));
    window.drag (at (852, 136), at (852, -14));
    EXPECT_EQ (history(), "Remove cable,Add module,Add cable,Add cable,Set cable amount,Set cable amount");
    saveScreenshot (*open.editor, "editor-patched");

    const auto cutoff = get (2, Param::filterCutoff);
    // An eighth of the cutoff and eight times the cutoff lie three octaves to either side: the
    // filter lets the first through and cuts the second.
    EXPECT_GT (rmsOf (listen (cutoff / 8)), 0.05f);
    EXPECT_LT (rmsOf (listen (cutoff * 8)), rmsOf (listen (cutoff / 8)) / 8);

    for (int step = 0; step < 6; ++step)
        window.click (*findByText (*open.editor, "Undo"));

    EXPECT_TRUE (pumpUntil ([&] { return processor.getHistoryPosition() == 0; }));
    EXPECT_EQ (listen (200), firstSound);
}

TEST_F (CanvasInEditor, ThePaletteAddsIntoTheViewAndKeepsItsSettings)
{
    {
        OpenEditor open (processor);
        open.canvas.findParentViewport()->setViewPosition (300, 200);
        open.window.click (open.entry ("Filter"));
        EXPECT_EQ (cornerOf (2), Point (340, 324)); // asked for (340, 220), over the Distortion: 16 px below it

        // Neither this click on a header nor the one that makes the favourite is an undo step.
        open.window.click ({ open.palette, 60, 20 });
        open.window.click (open.entry ("Filter", 120));
        EXPECT_EQ (history(), "Add module");

        open.canvas.moveModulesToNewGroup ("Drums");
        saveScreenshot (*open.editor, "editor-group");
    }

    EXPECT_EQ (layout[LayoutKeys::favoriteModules].toString(), "1:1");

    const OpenEditor again (processor);
    EXPECT_EQ (again.palette.getHeaders()[0].label, "FAVORITES");
    // The collapsed header is now second, since the favourites stand in front.
    EXPECT_TRUE (again.palette.getHeaders()[1].collapsed);
    EXPECT_EQ (again.canvas.getCurrentGroup(), mainLevel);
}

TEST_F (CanvasInEditor, EveryEditorOpensFromItsCard)
{
    OpenEditor open (processor);
    std::set<const OverlayPanel*> opened;

    for (const auto& entry : getModuleCatalogue())
    {
        setModule (processor, 1, entry.type);
        open.canvas.openEditorForSlot (1);

        // Each overlay is closed before the next module, so the visible one belongs to this entry.
        auto* overlay = findChild<OverlayPanel> (*open.editor, [] (OverlayPanel& each) { return each.isVisible(); });
        ASSERT_EQ (overlay != nullptr, moduleHasEditor (entry.type)) << entry.name;

        if (overlay != nullptr)
        {
            EXPECT_EQ (open.canvas.isDualFilterEditorOpenFor (1), entry.type.is (UtilityType::dualFilter));
            opened.insert (overlay);
            overlay->close();
        }
    }

    // The set counts different overlays, not modules, so modules that share one add to it once.
    EXPECT_EQ (opened.size(), 10u);
}

TEST_F (CanvasInEditor, APresetIsShownFromTheMainLevel)
{
    OpenEditor open (processor);
    open.canvas.moveModulesToNewGroup ({});

    findChild<PresetBrowserOverlay> (*open.editor)->onPresetChanged();
    EXPECT_EQ (open.canvas.getCurrentGroup(), mainLevel);
}

TEST_F (CanvasInEditor, ClosingTheWindowTakesBackAMoveUnderWay)
{
    {
        OpenEditor open (processor);
        // This is M1's header, at 20 + 60 and 90 + 8. The pull is (100, 300), and the button is
        // still down when the editor goes.
        open.window.press ({ open.canvas, 80, 98 });
        open.window.dragTo ({ open.canvas, 180, 398 });
        ASSERT_EQ (cornerOf (0), Point (120, 390));
        open.editor.reset();
    }

    EXPECT_EQ (cornerOf (0), Point (20, 90));
}

TEST_F (CanvasInEditor, ClosingTheWindowEndsWhatTheCanvasOpened)
{
    // The menu of the empty canvas, the menu of a card and the name dialog each put up something
    // modal that must go with the editor.
    const std::function<void (OpenEditor&)> ways[] {
        [] (OpenEditor& open) {
            open.window.rightClick ({ open.canvas, 600, 400 });
        },
        [] (OpenEditor& open) {
            open.window.rightClick ({ open.canvas, 80, 98 });
        },
        [] (OpenEditor& open) { open.canvas.showMoveToNewGroupDialog(); },
    };

    for (const auto& show : ways)
    {
        {
            OpenEditor open (processor);
            show (open);
            EXPECT_NE (juce::Component::getCurrentlyModalComponent(), nullptr);
        }

        pumpMessages (60); // past the moment at which the search field takes the focus
        EXPECT_EQ (juce::Component::getCurrentlyModalComponent(), nullptr);
    }
}
} // namespace Thudmesh
