/*
 * Drives the preset browser with clicks, keys and typing in an editor window, and checks what it
 * lists, loads and writes. The fixture stores three presets, opens the editor and then the
 * browser, so its tests start with the browser showing. The written presets carry their own name
 * as notes, and loading one copies that to the project, so projectNotes() tells which preset was
 * loaded last. Stored descriptions are read back from the files, not from the browser's fields.
 * The layout is tested without a window, from plain numbers.
 */
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/shell/presets/PresetBrowserOverlay.h"

namespace Thudmesh
{

namespace
{
struct PresetBrowser : EditorTest
{
    PresetBrowser()
    {
        // Kick alone gets an artist, genre and tags here, so a search for "punch" can match one
        // preset and an info field can show whose data it holds.
        writePreset ("Drums/Kick", "artist='Ann' genre='Techno' tags='punchy, short'");
        writePresets ({ "Drums/Snare", "Drums/Sub/Deep" });
        openEditor();
        click ("browseButton");
    }

    PresetBrowserOverlay& browser() { return *findChild<PresetBrowserOverlay> (*editor); }
    const juce::StringArray& listed() { return browser().getPresetList().names; }

    // Takes the full listed name, such as "Drums/Kick". A missing name is reported with
    // EXPECT_TRUE because ASSERT_TRUE can't be used in a function that returns a value.
    Spot rowOf (const RowList& list, const juce::String& name)
    {
        EXPECT_TRUE (list.names.contains (name)) << name;
        return { browser(), list.boundsOf (list.names.indexOf (name)).getCentre() };
    }

    void clickFolder (const juce::String& name) { window->click (rowOf (browser().getFolderList(), name)); }
    void clickPreset (const juce::String& name, int count = 1)
    {
        window->click (rowOf (browser().getPresetList(), name), 0, count);
    }
    void press (const juce::String& text) { window->click (*findByText (browser(), text)); }

    // Fields are told apart by the hint they show when empty. Comparing just its start lets a test
    // pass "Search" or "Notes" even if the hint goes on.
    juce::TextEditor& field (const juce::String& placeholder)
    {
        return *findChild<juce::TextEditor> (browser(), [&] (auto& f)
                                             { return f.getTextToShowWhenEmpty().startsWith (placeholder); });
    }

    void typeInto (const juce::String& placeholder, const juce::String& text)
    {
        window->click (field (placeholder));
        // Selecting the old text makes the typed text replace it instead of being inserted into
        // it.
        field (placeholder).selectAll();
        window->type (text);
        pumpMessages();
    }

    // Parses the file afresh, past the browser and its store, so it shows what has really been
    // written.
    static PresetInfo onDisk (const juce::String& name)
    {
        return PresetXml::getInfo (PresetXml::read (presetFile (name)).get());
    }
};
} // namespace

TEST (PresetBrowserLayout, SplitsThePanelIntoThreeColumns)
{
    using Area = juce::Rectangle<int>;
    // The panel spans x 100 to 1140 and y 50 to 670. The columns start 16 in, at 116, and are 10
    // apart: folders end at 116 + 262 = 378, presets run from 388 to 812, and the info runs from
    // 822 to 1124, again 16 from the edge.
    const PresetBrowserLayout layout ({ 100, 50, 1040, 620 });

    EXPECT_EQ (layout.folders, Area (116, 138, 262, 470));
    EXPECT_EQ (layout.searchBox, Area (388, 106, 424, 26));
    EXPECT_EQ (layout.presets, Area (388, 138, 424, 470));
    EXPECT_EQ (layout.artist, Area (822, 184, 302, 24));
    EXPECT_EQ (layout.notes, Area (822, 280, 302, 292));
    EXPECT_EQ (layout.favouriteButton, Area (977, 578, 147, 26));
    EXPECT_EQ (layout.bottomButtons.back(), Area (928, 632, 195, 30));
}

TEST_F (PresetBrowser, AClickSelectsAndADoubleClickOrAnArrowLoads)
{
    clickFolder ("Drums");
    clickPreset ("Drums/Kick");
    EXPECT_EQ (field ("Artist").getText(), "Ann");
    // Empty notes show that the single click filled the info fields without loading the preset.
    EXPECT_EQ (projectNotes(), "");

    clickPreset ("Drums/Snare", 2);
    EXPECT_EQ (projectNotes(), "Drums/Snare");
    EXPECT_EQ (box ("presetBox").getText(), "Drums/Snare");

    // Pairs a key with the preset it must load, starting from Drums/Snare. Down on the last row
    // loads nothing but keeps the selection, as Return then loads Drums/Sub/Deep. Up on the first
    // row, in contrast, loads that row again.
    const std::pair<int, const char*> steps[] {
        { juce::KeyPress::downKey, "Drums/Sub/Deep" },   { juce::KeyPress::downKey, "" },
        { juce::KeyPress::returnKey, "Drums/Sub/Deep" }, { juce::KeyPress::upKey, "Drums/Snare" },
        { juce::KeyPress::upKey, "Drums/Kick" },         { juce::KeyPress::upKey, "Drums/Kick" },
    };

    browser().grabKeyboardFocus();

    for (const auto& [key, loaded] : steps)
    {
        // Clearing the notes before each key tells a repeated load of the same preset from no load
        // at all.
        processor.layoutTree.removeProperty (LayoutKeys::projectNotes, nullptr);
        EXPECT_TRUE (window->pressKey (key));
        EXPECT_EQ (projectNotes(), loaded);
    }

    press ("Favourite");
    saveScreenshot (*editor, "browser");
}

TEST_F (PresetBrowser, SearchAndFavouritesNarrowTheListAndTheInfoFollows)
{
    clickPreset ("Factory/Init");
    typeInto ("Search", "punch");
    // The results of a search arrive some time after the typing, so the test pumps messages until
    // they do. Factory/Init, selected before, is no longer listed, and the info moves on to
    // Drums/Kick.
    EXPECT_TRUE (pumpUntil ([this] { return listed() == Names ("Drums/Kick"); }));
    EXPECT_EQ (field ("Genre").getText(), "Techno");

    press ("Favourite");
    clickFolder (Banks::favourites);
    clickPreset ("Drums/Kick");
    // Taking the star away while the favourites are shown removes the last row, and the info
    // fields must empty with it.
    press ("Favourite");
    EXPECT_EQ (listed(), Names());
    EXPECT_EQ (field ("Genre").getText(), "");
    saveScreenshot (*editor, "browser-empty");
}

TEST_F (PresetBrowser, TheWheelAndTheArrowsScrollWithinTheList)
{
    // The loop adds 25 presets to the three in Drums, which makes 28. They are written with the
    // browser already open and appear when the folder is clicked.
    for (int i = 10; i < 35; ++i)
        writePreset ("Drums/Tom " + juce::String (i));

    clickFolder ("Drums");
    const auto& list = browser().getPresetList();
    const Spot middle (browser(), list.area.getCentre());

    // 28 presets in 21 rows.
    for (const auto& [delta, scroll] : { std::pair (-1.0f, 3), { -0.1f, 6 }, { -1.0f, 7 }, { 1.0f, 4 } })
    {
        // A wheel event moves three rows whatever its size, so -0.1 goes from 3 to 6. The next
        // would reach 9 but stops at 28 - 21 = 7, and the way back gives 4.
        window->wheel (middle, delta);
        EXPECT_EQ (list.scroll, scroll);
    }

    // At scroll 4 the 21 visible rows are 4 to 24, so this is the last one in view. Down selects
    // row 25, which needs a scroll of 5 and no more.
    clickPreset (list.names[24]);
    window->pressKey (juce::KeyPress::downKey);
    EXPECT_EQ (browser().getSelectedPreset(), list.names[25]);
    EXPECT_EQ (list.scroll, 5);
}

TEST_F (PresetBrowser, NotesGoToTheFileAndForTheCurrentPresetToTheProject)
{
    clickPreset ("Drums/Snare", 2);
    clickPreset ("Drums/Kick");
    typeInto ("Notes", "for the kick");
    // Selecting another preset is what stores the pending edit. Drums/Kick isn't the loaded
    // preset, so its file changes and the project notes stay as they were.
    clickPreset ("Drums/Snare");
    EXPECT_EQ (onDisk ("Drums/Kick"), (PresetInfo { "Ann", "Techno", "punchy, short", "for the kick" }));
    EXPECT_EQ (projectNotes(), "Drums/Snare");

    typeInto ("Notes", "for the snare");
    // Closing stores a pending edit too. Drums/Snare is both selected and loaded, so its notes go
    // to the file and to the project.
    window->pressKey (juce::KeyPress::escapeKey);
    EXPECT_TRUE (pumpUntil ([this] { return ! browser().isVisible(); }));
    EXPECT_EQ (onDisk ("Drums/Snare").notes, "for the snare");
    EXPECT_EQ (projectNotes(), "for the snare");
}

TEST_F (PresetBrowser, ReloadingThePresetDoesNotLeaveStaleNotesToOverwriteIts)
{
    clickPreset ("Drums/Kick", 2);
    processor.layoutTree.setProperty (LayoutKeys::projectNotes, "scribble", nullptr);
    clickPreset ("Drums/Kick");
    // For the loaded preset the field shows the project's notes, not the file's. Without
    // "scribble" in the field the rest would prove nothing, hence the ASSERT.
    ASSERT_EQ (field ("Notes").getText(), "scribble");

    press ("Load");
    EXPECT_EQ (field ("Notes").getText(), "Drums/Kick");

    // Editing the artist makes closing write the description, notes included. Had the field kept
    // "scribble" after the load, it would now replace the preset's own notes.
    typeInto ("Artist", "Bo");
    browser().close();
    EXPECT_EQ (onDisk ("Drums/Kick"), (PresetInfo { "Bo", "Techno", "punchy, short", "Drums/Kick" }));
}

TEST_F (PresetBrowser, SaveHereWritesWhereItsMessageSays)
{
    clickPreset ("Drums/Kick", 2);

    press ("Save Here");
    EXPECT_EQ (alertMessage(), "Saves the current patch into the Presets root.");
    saveScreenshot (*openAlert(), "dialog-save-here");
    answerAlert ("Save", { { "name", "Top" }, { "artist", "Bo" } });
    EXPECT_EQ (onDisk ("Top").artist, "Bo");
    EXPECT_EQ (browser().getSelectedPreset(), "Top");

    clickFolder ("Drums/Sub");
    press ("Save Here");
    EXPECT_EQ (alertMessage(), "Saves the current patch into \"Drums/Sub\".");
    // No name is given, so the dialog's own suggestion is used: "Top", the preset saved just
    // before.
    answerAlert ("Save");
    EXPECT_EQ (box ("presetBox").getText(), "Drums/Sub/Top");
}

TEST_F (PresetBrowser, RenameAndDeleteActOnTheSelectedPreset)
{
    // The first pass has no preset or folder selected, the second a factory preset. Neither button
    // may open a dialog in either case.
    for (const auto selectFactory : { false, true })
    {
        if (selectFactory)
            clickPreset ("Factory/Init");

        press ("Rename");
        press ("Delete");
        ASSERT_EQ (openAlert(), nullptr);
    }

    clickPreset ("Drums/Kick", 2);
    press ("Rename");
    answerAlert ("Rename", { { "name", "Thump" } });
    EXPECT_EQ (browser().getSelectedPreset(), "Drums/Thump");

    press ("Delete");
    EXPECT_EQ (alertMessage(), "Delete the preset \"Thump\"? This cannot be undone.");
    saveScreenshot (*openAlert(), "dialog-delete");
    answerAlert ("Delete");
    EXPECT_EQ (listed(), Names ("Drums/Snare", "Drums/Sub/Deep", "Factory/Init"));
}

TEST_F (PresetBrowser, FolderEditsReachTheHeaderWhenTheBrowserCloses)
{
    clickFolder ("Drums");
    // With a folder and no preset selected, Rename and Delete act on the folder.
    press ("Delete");
    answerAlert ("Delete");
    EXPECT_EQ (alertMessage(), "That folder still contains presets, so it wasn't deleted. Delete or move those first.");
    answerAlert ("OK");

    press ("Rename");
    EXPECT_EQ (alertTitle(), "Rename Folder");
    answerAlert ("Rename", { { "name", "Hits" } });

    // Both messages name "Hits", so creating Claps must not move the selection into it; otherwise
    // Toms would land inside Claps.
    for (const auto* name : { "Claps", "Toms" })
    {
        press ("New Folder");
        EXPECT_EQ (alertMessage(), "Creates a folder inside \"Hits\".");
        saveScreenshot (*openAlert(), "dialog-new-folder");
        answerAlert ("Create", { { "name", name } });
    }

    clickFolder ("Hits/Toms");
    press ("Delete");
    answerAlert ("Delete");
    clickFolder ("Hits/Claps");

#if JUCE_LINUX
    const FakeDesktop desktop;
    press ("Open Folder");
    EXPECT_EQ (desktop.takeOpened(), userFile ("Presets/Hits/Claps").getFullPathName());
#endif

    // This point near the overlay's corner lies outside the panel, and clicking there closes the
    // browser. The header then has the renamed and new folders, the empty Hits/Claps among them,
    // and takes over the selected folder as its bank.
    window->click ({ browser(), 5, 5 });
    EXPECT_EQ (itemsOf ("bankBox"), Names ("All", Banks::favourites, "Factory", "Hits", "Hits/Claps", "Hits/Sub"));
    EXPECT_EQ (box ("bankBox").getText(), "Hits/Claps");
}

} // namespace Thudmesh
