/*
 * Opens the whole plugin editor in a test window and checks it from outside: its size, zoom,
 * collapsed panels, fitting to the screen, keys, painting and closing. Layout state is kept in the
 * processor's layoutTree, which outlives the editor, so a test can store a value first, or open
 * the editor a second time, to see what is read back. Expected positions follow from the default
 * window of 1500 by 1065 and from the smallest content of 1280 by 925, multiplied by the zoom.
 */
#include "tests/support/FakeDisplay.h"
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/common/BoundKnob.h"
#include "ui/overlays/ClipperEditorOverlay.h"
#include "ui/shell/panels/analysers/ScopePanel.h"

namespace Thudmesh
{

namespace
{
using Area = juce::Rectangle<int>;

struct Editor : EditorTest
{
    // Writes past the undo manager (nullptr), so preparing a test leaves nothing to undo. The
    // editor is opened afterwards to read the value.
    void store (const juce::Identifier& key, const juce::var& value)
    {
        processor.layoutTree.setProperty (key, value, nullptr);
    }
    Area canvasBounds() { return boundsOf (control<juce::Viewport> ("canvasViewport")); }
    // The part of the display left for windows, without task bar or menu bar, which can be smaller
    // than the display itself.
    static Area screen()
    {
        return juce::Desktop::getInstance().getDisplays().getPrimaryDisplay()->userBounds.toNearestInt();
    }
};

/** While this lives, the editor takes its host for one that keeps its window on the screen. */
struct HostKeepingWindowOnScreen
{
    // Environment variables belong to the whole process, so the destructor has to set this one
    // again, or tests that run later would still see "1". Windows has no setenv, hence the two
    // calls.
    static void set (const char* value)
    {
#if JUCE_WINDOWS
        _putenv_s ("THUDMESH_HOST_KEEPS_WINDOW_ON_SCREEN", value);
#else
        setenv ("THUDMESH_HOST_KEEPS_WINDOW_ON_SCREEN", value, 1);
#endif
    }

    HostKeepingWindowOnScreen()
    {
        set ("1");
    }
    ~HostKeepingWindowOnScreen()
    {
        set ("");
    }
};
} // namespace

TEST_F (Editor, OpensAtItsFirstSizeAndThenAtItsLast)
{
    openEditor();
    EXPECT_EQ (editor->getLocalBounds(), Area (1500, 1065));
    EXPECT_EQ (boundsOf (box ("bankBox")), Area (235, 26, 88, 28));
    EXPECT_EQ (boundsOf (control ("browseButton")), Area (661, 26, 62, 28));
    EXPECT_EQ (canvasBounds(), Area (184, 271, 1090, 554));

    editor->setSize (1400, 1000);
    openEditor();
    EXPECT_EQ (editor->getLocalBounds(), Area (1400, 1000));

    closeEditor();
    // Stored sizes are not taken on trust: the width is cut to the screen and the height of 10
    // raised to the smallest one, 925.
    store (LayoutKeys::editorWidth, 2000000000);
    store (LayoutKeys::editorHeight, 10);
    openEditor();
    EXPECT_EQ (editor->getLocalBounds(), Area (screen().getWidth(), 925));
}

TEST_F (Editor, ReadsAnyStoredZoomAsAUsableOne)
{
    // Numbers beyond the list go to its nearest end (0.1 to 75%, 9.0 to 150%), and text is read as
    // a number if it is one. 1.2 becomes 100%, although 125% is nearer. What is not a finite
    // number also gives 100%. The smallest width is 1280 times the zoom, so 0.85 gives 1088.
    const std::tuple<juce::var, const char*, int> cases[] {
        { 0.1, "75%", 960 },
        { "0.85", "85%", 1088 },
        { 1.2, "100%", 1280 },
        { 9.0, "150%", 1920 },
        { std::nan (""), "100%", 1280 },
        { "inf", "100%", 1280 },
        { "abc", "100%", 1280 },
        { "", "100%", 1280 },
        { "1.5e0", "150%", 1920 },
    };

    for (const auto& [stored, text, minimumWidth] : cases)
    {
        store (LayoutKeys::uiScale, stored);
        openEditor();
        EXPECT_EQ (box ("zoomBox").getText(), text) << stored.toString();
        EXPECT_EQ (editor->getConstrainer()->getMinimumWidth(), minimumWidth) << stored.toString();
    }
}

TEST_F (Editor, ZoomScalesTheContentAndGrowsTheWindow)
{
    openEditor();
    const auto header = snapshotOf (*editor).getPixelAt (5, 5);
    saveScreenshot (*editor, "editor-100");

    choose ("zoomBox", "75%");
    // Zooming out keeps the window and shows more content in it. The pixel at the far right must
    // have the header's colour, which shows that the header fills the new width.
    EXPECT_EQ (editor->getLocalBounds(), Area (1500, 1065));
    EXPECT_EQ (snapshotOf (*editor).getPixelAt (1499, 5), header);
    saveScreenshot (*editor, "editor-75");

    choose ("zoomBox", "150%");
    // The smallest size at 150% is 1280 * 1.5 = 1920 by 925 * 1.5 = 1387.5, rounded to 1388. The
    // window of 1500 by 1065 has to grow to that, and the resize corner has to follow.
    EXPECT_EQ (editor->getLocalBounds(), Area (1920, 1388));
    EXPECT_EQ (boundsOf (box ("bankBox")).getHeight(), 42);
    EXPECT_EQ (boundsOf (*editor->resizableCorner).getBottomRight(), juce::Point (1920, 1388));
    EXPECT_EQ ((double) processor.layoutTree[LayoutKeys::uiScale], 1.5);
    saveScreenshot (*editor, "editor-150");
}

TEST_F (Editor, NoZoomRunsOffTheDisplayAndEachComesBackAtItsOwnSize)
{
    const OneDisplay display ({ 1920, 1200 });
    openEditor();
    const auto onScreen = [this] { return screen().contains (editor->getScreenBounds()); };
    // Measured before any zoom: the space from the editor's top left to the lower right of the
    // screen. The last check expects the fitted editor to fill just this, so the zooms in between
    // must not move it.
    const auto room = screen().getBottomRight() - editor->getScreenPosition();

    // 125% needs 1600 by 1156 and makes the window grow. Going back to 100% has to restore 1500 by
    // 1065 and not keep the grown size, and the second 125% has to give the same result as the
    // first.
    const std::tuple<const char*, Area, float> zooms[] {
        { "125%", Area (1600, 1156), 1.25f },
        { "100%", Area (1500, 1065), 1.0f },
        { "75%", Area (1500, 1065), 0.75f },
        { "125%", Area (1600, 1156), 1.25f },
    };

    for (const auto& [zoom, size, scale] : zooms)
    {
        choose ("zoomBox", zoom);
        EXPECT_EQ (editor->getLocalBounds(), size) << zoom;
        EXPECT_TRUE (onScreen()) << zoom;
        EXPECT_NEAR (boundsOf (box ("bankBox")).getHeight(), 28 * scale, 1.0f) << zoom;
        saveScreenshot (*editor,
                        juce::String ("fitted-") + juce::String (zoom).upToFirstOccurrenceOf ("%", false, false));
    }

    click ("fitButton");
    EXPECT_TRUE (onScreen());
    EXPECT_EQ (editor->getLocalBounds(), Area (room.x, room.y));
}

TEST_F (Editor, OffersOnlyTheZoomsThatTheDisplayHolds)
{
    // 150% needs 1388 pixels of height, 85% 786: where they do not fit they would only be drawn smaller.
    const std::tuple<Area, Names, const char*, float> displays[] {
        { { 1920, 1200 }, { "75%", "85%", "100%", "125%" }, "125%", 1.25f },
        { { 1366, 768 }, { "75%" }, "75%", 0.75f },
        { { 1280, 1024 }, { "75%", "85%", "100%" }, "100%", 1.0f },
        { { 2560, 1440 }, { "75%", "85%", "100%", "125%", "150%" }, "150%", 1.5f },
    };

    for (const auto& [area, offered, drawn, drawnScale] : displays)
    {
        const OneDisplay display (area);
        // The stored zoom stays 1.5 even where less is drawn, so a larger display can bring it
        // back.
        store (LayoutKeys::uiScale, 1.5);
        openEditor();
        EXPECT_EQ (itemsOf ("zoomBox"), offered) << area.toString();
        EXPECT_EQ (box ("zoomBox").getText(), drawn) << area.toString();
        EXPECT_NEAR (boundsOf (box ("bankBox")).getHeight(), 28 * drawnScale, 1.0f) << area.toString();
        EXPECT_EQ ((double) processor.layoutTree[LayoutKeys::uiScale], 1.5) << "the chosen zoom, not the one drawn";
    }
}

TEST_F (Editor, AsksAHostThatKeepsItsWindowOnScreenForAllOfTheDisplay)
{
    const OneDisplay display ({ 1920, 1200 });
    const HostKeepingWindowOnScreen host;
    openEditor();
    // From here 1320 by 800 px remain, too little for 1600 by 1156. The editor asks for the full
    // size all the same, and Fit asks for the whole display and not just for the rest of it.
    window->setTopLeftPosition (600, 400);

    // Drawn at its name though the window must move to hold it, which the host does.
    choose ("zoomBox", "125%");
    EXPECT_EQ (editor->getLocalBounds(), Area (1600, 1156));
    EXPECT_NEAR (boundsOf (box ("bankBox")).getHeight(), 28 * 1.25f, 1.0f);

    click ("fitButton");
    EXPECT_EQ (editor->getLocalBounds(), Area (1920, 1200));
}

TEST_F (Editor, PanelsCollapseOutsideUndoAndStayCollapsed)
{
    openEditor();
    click ("paletteToggle");
    // The palette's 162 px go to the canvas: 184 - 162 = 22 and 1090 + 162 = 1252.
    EXPECT_EQ (canvasBounds(), Area (22, 271, 1252, 554));
    EXPECT_EQ (control ("paletteToggle").getButtonText(), ">");

    click ("hidePanelsButton");
    openEditor();
    EXPECT_EQ (canvasBounds(), Area (22, 271, 1456, 778));
    EXPECT_EQ (control ("hidePanelsButton").getButtonText(), "Show Panels");

    // Panels hidden together can be opened one at a time: the output takes back 204 px of width,
    // the modulation panel 224 of height.
    click ("outputToggle");
    EXPECT_EQ (canvasBounds(), Area (22, 271, 1252, 778));
    click ("modulationToggle");
    EXPECT_EQ (canvasBounds(), Area (22, 271, 1252, 554));

    // The palette is still collapsed here. The first click hides the panels that are open, the
    // second shows all three.
    click ("hidePanelsButton");
    click ("hidePanelsButton");
    EXPECT_EQ (canvasBounds(), Area (184, 271, 1090, 554));
    EXPECT_FALSE (processor.undoManager.canUndo());
}

TEST_F (Editor, FitsTheScreenAndComesBack)
{
    openEditor();
    click ("fitButton");
    const auto fitted = editor->getScreenBounds();
    EXPECT_TRUE (screen().contains (fitted)) << fitted.toString();
    EXPECT_EQ (fitted.getRight(), screen().getRight()) << "a host's window is filled out from where it stands";
    // The height reaches down to the end of the screen but is limited to 1600.
    EXPECT_EQ (fitted.getHeight(), std::min (screen().getBottom() - fitted.getY(), 1600));
    EXPECT_EQ (control ("fitButton").getButtonText(), "Restore");

    click ("fitButton");
    EXPECT_EQ (editor->getLocalBounds(), Area (1500, 1065));

    // The editor leaves the test window and goes into a desktop window of its own, which does not
    // own it: the fixture still does. Without a test window there is nothing to click through, so
    // the button's onClick is called directly.
    window.reset();
    juce::DocumentWindow standAlone ({}, {}, 0);
    standAlone.setContentNonOwned (editor.get(), true);
    standAlone.setTopLeftPosition (60, 70);
    const auto before = standAlone.getBounds();

    control ("fitButton").onClick();
    // A window of its own may be moved, so it goes to the screen's corner and takes the full
    // width. The second press restores position as well as size.
    EXPECT_EQ (standAlone.getPosition(), screen().getPosition());
    EXPECT_EQ (standAlone.getWidth(), screen().getWidth());

    control ("fitButton").onClick();
    EXPECT_EQ (standAlone.getBounds(), before);
}

TEST_F (Editor, ShortcutsAndButtonsUndoAndRedo)
{
    openEditor();
    processor.beginTransaction ("Rename module");
    processor.setModuleName (0, "Kick");
    editor->grabKeyboardFocus();

    constexpr auto ctrl = TestWindow::ctrl;
    // Each row starts from the name the row before it left. A plain z and Ctrl+X are not used and
    // change nothing; a capital Z without Shift, as with Caps Lock, still undoes.
    const std::tuple<int, int, bool, const char*> presses[] {
        { 'z', 0, false, "Kick" }, { 'x', ctrl, false, "Kick" },
        { 'z', ctrl, true, "" },   { 'Z', ctrl | TestWindow::shift, true, "Kick" },
        { 'Z', ctrl, true, "" },   { 'y', ctrl, true, "Kick" },
    };

    for (const auto& [key, modifiers, used, name] : presses)
    {
        EXPECT_EQ (window->pressKey (key, modifiers), used) << (char) key;
        EXPECT_EQ (processor.getModuleName (0), name) << (char) key;
    }

    click ("undoButton");
    EXPECT_EQ (processor.getModuleName (0), "");
    click ("redoButton");
    EXPECT_EQ (processor.getModuleName (0), "Kick");
}

TEST_F (Editor, KeysWorkRightAfterAValueIsTyped)
{
    constexpr ParamRef cutoff { 0, Param::filterCutoff }, drive { 2, Param::utilClipDrive };
    setModule (processor, drive.slot(), { ModuleKind::utility, (int) UtilityType::clipDistortion });
    openEditor();

    // Types a value as a user would: triple click, text, Return. A parameter can have more than
    // one knob, so the one showing is taken. ASSERT leaves just this lambda, and the test goes on
    // after it.
    const auto typeInto = [this] (ParamRef param, const juce::String& text)
    {
        auto* knob =
            findChild<BoundKnob> (*editor, [&] (BoundKnob& k) { return k.getParam() == param && k.isShowing(); });
        ASSERT_NE (knob, nullptr);
        window->tripleClick (*knob);
        ASSERT_EQ (alertTitle(), "Enter value");
        pumpMessages(); // the field takes its first text from the message loop, as the user reaches for the keys
        window->type (text + "\n");
        ASSERT_TRUE (pumpUntil ([] { return openAlert() == nullptr; }));
    };

    const auto before = processor.params.get (cutoff);
    typeInto (cutoff, "1.5k");
    EXPECT_NEAR (processor.params.get (cutoff), 1500, 0.01);

    // The keys must reach the editor again once the dialog has gone. One Ctrl+Z takes back the
    // whole typed value.
    EXPECT_TRUE (window->pressKey ('z', TestWindow::ctrl));
    EXPECT_NEAR (processor.params.get (cutoff), before, 0.01);
    EXPECT_TRUE (window->pressKey ('y', TestWindow::ctrl));
    EXPECT_NEAR (processor.params.get (cutoff), 1500, 0.01);

    auto& overlay = *findChild<ClipperEditorOverlay> (*editor);
    findChild<PatchCanvasComponent> (*editor)->openEditorForSlot (drive.slot());
    typeInto (drive, "40 %");
    EXPECT_NEAR (processor.params.get (drive), 40, 0.01);
    EXPECT_TRUE (window->pressKey (juce::KeyPress::escapeKey));
    EXPECT_FALSE (overlay.isOpen());
}

TEST_F (Editor, ItsTimerCountsModulesAndNamesTheOpenStep)
{
    store (LayoutKeys::rightPanelCollapsed, true);
    editor.reset (processor.createEditor());
    // The count is painted and not held in a component that could be asked, so its area of the
    // header is compared as PNG bytes.
    const auto countText = [this]
    {
        juce::MemoryOutputStream png;
        juce::PNGImageFormat().writeImageToStream (editor->createComponentSnapshot ({ 1135, 26, 86, 28 }), png);
        return png.getMemoryBlock();
    };

    // Before any turn of the message loop, which on a slow machine the timer can take while the window opens.
    const auto none = countText();
    window.emplace (*editor);
    ASSERT_TRUE (pumpUntil ([&] { return countText() != none; }));
    const auto two = countText();

    setModule (processor, 63, { ModuleKind::filter });
    EXPECT_TRUE (pumpUntil ([&] { return countText() != two; }));
    // Slots count from 0 but are named from 1, so slot 63 appears as 64.
    EXPECT_TRUE (pumpUntil ([&] { return processor.getHistoryDescriptions()[0].contains ("64"); }))
        << processor.getHistoryDescriptions()[0];
}

// The panels repaint many times a second, and paint all of their area themselves.
TEST_F (Editor, PaintsItsBackgroundOnlyWhereNoOpaquePanelLies)
{
    openEditor();
    auto& scope = *findChild<ScopePanel> (*editor);
    auto& content = *scope.getParentComponent();
    const auto canvas = control<juce::Viewport> ("canvasViewport").getBounds();

    juce::Image image (juce::Image::ARGB, content.getWidth(), content.getHeight(), true);
    juce::Graphics g (image);
    // Calls the component's own paint and not that of its children, so pixels that stay
    // transparent are those it leaves to the panels. The image starts out clear.
    content.paint (g);

    const auto painted = [&] (juce::Point<int> at) { return image.getPixelAt (at.x, at.y).getAlpha() > 0; };
    EXPECT_TRUE (painted ({ 4, 4 }));
    EXPECT_TRUE (painted ({ scope.getX(), scope.getBottom() + 4 }));
    EXPECT_FALSE (painted (scope.getBounds().getCentre()));
    EXPECT_FALSE (painted (canvas.getCentre()));
}

TEST_F (Editor, ClosesWithAnyOfItsDialogsOpen)
{
    // Taken before any editor exists. A dialog left behind would raise this count after closing.
    const auto windows = juce::Desktop::getInstance().getNumComponents();

    for (const auto* button : { "helpButton", "updateButton", "saveAsButton", "presetMenuButton" })
    {
        openEditor();
        control (button).onClick();
        ASSERT_NE (juce::Component::getCurrentlyModalComponent(), nullptr) << button;

        closeEditor();
        EXPECT_EQ (juce::Desktop::getInstance().getNumComponents(), windows) << button;
        // Delivers messages still waiting from the closed editor and its dialog before the next
        // one opens.
        pumpMessages();
    }
}

} // namespace Thudmesh
