/*
 * Tests the preset controls in the editor's header: the bank and preset boxes, the arrows, the
 * star, Save As and the menu. The fixture writes two presets in Drums before the editor opens, and
 * Factory/Init is there beside them. A test works a control, answers the dialog, menu or file
 * chooser it opens, and then compares the boxes, the project notes and the files. Dialogs come one
 * after another, so an open one has to be answered before the next step.
 */
#include "tests/ui/shell/ShellFixtures.h"

namespace Thudmesh
{

namespace
{
struct PresetHeader : EditorTest
{
    PresetHeader()
    {
        writePresets ({ "Drums/Kick", "Drums/Snare" });
        openEditor();
    }

    void fromMenu (const juce::String& item)
    {
        openMenu();
        answerMenu (item);
    }

    // Not through the window: a menu closes itself as soon as no window has the focus.
    void openMenu() { control ("presetMenuButton").onClick(); }

    // Also closes the message with OK, so that the next step starts without a dialog. The second
    // argument need be just a part of the text.
    void expectMessage (const juce::String& title, const juce::String& part)
    {
        EXPECT_EQ (alertTitle(), title);
        EXPECT_TRUE (alertMessage().contains (part)) << alertMessage();
        answerAlert ("OK");
    }
};
} // namespace

TEST_F (PresetHeader, BoxesAndArrowsLoadPresets)
{
    EXPECT_EQ (box ("bankBox").getText(), "All");
    // "Init" is the name of the patch a new instance starts with, not of a file, which would be
    // listed as "Factory/Init".
    EXPECT_EQ (box ("presetBox").getText(), "Init");

    choose ("bankBox", "Drums");
    EXPECT_EQ (itemsOf ("presetBox"), Names ("Drums/Kick", "Drums/Snare"));

    choose ("presetBox", "Drums/Snare");
    EXPECT_EQ (projectNotes(), "Drums/Snare");

    // Drums/Snare is the last preset of the bank, so Next wraps to the first one.
    click ("nextButton");
    EXPECT_EQ (box ("presetBox").getText(), "Drums/Kick");

    // A wider bank changes what the arrows step through. Drums/Kick is first among all presets
    // too, so Previous wraps to the last of them, Factory/Init.
    choose ("bankBox", "All");
    click ("previousButton");
    EXPECT_EQ (projectNotes(), "Factory/Init");
}

TEST_F (PresetHeader, TheStarFillsAndEmptiesTheFavourites)
{
    choose ("presetBox", "Drums/Kick");
    // The favourites are still empty here, yet the star acts on the loaded Drums/Kick although the
    // chosen bank doesn't list it.
    choose ("bankBox", Banks::favourites);

    click ("favouriteButton");
    EXPECT_EQ (itemsOf ("presetBox"), Names ("Drums/Kick"));
    // The button draws its state as text, so the first character is compared by code point: 0x2605
    // with the star set, 0x2606 without.
    EXPECT_EQ (control ("favouriteButton").getButtonText()[0], 0x2605);
    EXPECT_EQ (control ("favouriteButton").getTooltip(), "Remove from favourites");

    click ("favouriteButton");
    EXPECT_EQ (itemsOf ("presetBox"), Names());
    EXPECT_EQ (control ("favouriteButton").getButtonText()[0], 0x2606);
}

TEST_F (PresetHeader, TheMenuRenamesAndDeletesAllButFactoryPresets)
{
    choose ("presetBox", "Factory/Init");
    openMenu();
    EXPECT_THAT (menuTexts(), ElementsAre ("[Rename...]", "[Delete]", "[(Factory preset -- can't rename/delete)]",
                                           "Export Bank...", "Import Bank..."));
    dismissMenu();

    choose ("presetBox", "Drums/Kick");
    fromMenu ("Rename...");
    // The dialog offers the name without its folder, since a rename stays within the folder. That
    // is also why "a/b" is refused below.
    EXPECT_EQ (alertField ("name"), "Kick");
    saveScreenshot (*openAlert(), "dialog-rename");
    answerAlert ("Rename", { { "name", "a/b" } });
    expectMessage ("Rename preset", "couldn't be renamed");

    // The refused rename must leave Drums/Kick selected and in place, or this second attempt would
    // have nothing to act on.
    fromMenu ("Rename...");
    answerAlert ("Rename", { { "name", "Big Kick" } });
    EXPECT_EQ (box ("presetBox").getText(), "Drums/Big Kick");

    // It asks first, and then names no preset over the patch that plays on.
    fromMenu ("Delete");
    EXPECT_EQ (alertTitle(), "Delete Preset");
    EXPECT_EQ (alertMessage(), "Delete the preset \"Big Kick\"? This cannot be undone.");
    answerAlert ("Cancel");
    EXPECT_TRUE (presetFile ("Drums/Big Kick").existsAsFile());

    fromMenu ("Delete");
    answerAlert ("Delete");
    EXPECT_EQ (itemsOf ("presetBox"), Names ("Drums/Snare", "Factory/Init"));
    EXPECT_EQ (box ("presetBox").getText(), "");
    // The notes still hold the text that came with the patch when it was loaded, before the
    // rename, so no other preset was loaded in place of the deleted one.
    EXPECT_EQ (projectNotes(), "Drums/Kick");
}

TEST_F (PresetHeader, APresetWithoutAFileIsNeitherRenamedNorDeletedNorMarked)
{
    const auto shown = [this] { return box ("presetBox").getText(); };

    // A new instance's "Init", then a preset whose file has gone since it was loaded.
    for (const auto* name : { "Init", "Drums/Kick" })
    {
        // "Init" is showing already, so the first pass skips this. The second loads Drums/Kick and
        // then removes its file behind the editor's back.
        if (shown() != name)
        {
            choose ("presetBox", name);
            presetFile (name).deleteFile();
        }

        openMenu();
        EXPECT_THAT (menuTexts(), ElementsAre ("[Rename...]", "[Delete]", "[(Factory preset -- can't rename/delete)]",
                                               "Export Bank...", "Import Bank..."));
        dismissMenu();

        window->click (control ("favouriteButton"));
        EXPECT_FALSE (control ("favouriteButton").isEnabled()) << name;
        EXPECT_EQ (control ("favouriteButton").getButtonText()[0], 0x2606);
        // A star for a name without a file would leave an entry that no preset answers to, so the
        // click must not even create the favourites file.
        EXPECT_FALSE (userFile ("favorites.txt").exists()) << name;
    }
}

TEST_F (PresetHeader, SaveAsSavesOrSaysThatItCouldNot)
{
    choose ("presetBox", "Drums/Kick");

    click ("saveAsButton");
    EXPECT_EQ (alertField ("name"), "Drums/Kick");
    EXPECT_EQ (alertField ("bank"), "Drums");
    saveScreenshot (*openAlert(), "dialog-save");
    answerAlert ("Save", { { "name", "  " } });
    EXPECT_EQ (openAlert(), nullptr);

    click ("saveAsButton");
    answerAlert ("Save", { { "name", "???" } });
    saveScreenshot (*openAlert(), "dialog-warning");
    expectMessage ("Save preset", "couldn't be saved");
    EXPECT_EQ (box ("presetBox").getText(), "Drums/Kick");

    click ("saveAsButton");
    // The name field still holds "Drums/Kick". The bank given in the dialog wins over the folder
    // in the name, which gives Live/Kick and not Live/Drums/Kick.
    answerAlert ("Save", { { "bank", "Live" } });
    EXPECT_EQ (box ("presetBox").getText(), "Live/Kick");
    EXPECT_TRUE (itemsOf ("bankBox").contains ("Live"));
}

TEST_F (PresetHeader, ExportAsksBeforeTheAddedExtensionOverwrites)
{
    const auto existing = writeText (scratchFile ("Mine.tmesh-bank"), "precious");
    choose ("presetBox", "Drums/Kick");

    for (const auto replace : { false, true })
    {
        fromMenu ("Export Bank...");
        // The bank box is on All here, so the bank to export is taken from the loaded preset's
        // folder.
        EXPECT_EQ (openFileRequest()->start.getFileName(), "Drums.tmesh-bank");
        // The chosen name lacks the extension, so the file written is Mine.tmesh-bank, which the
        // file chooser was never asked about. The question has to come from the export itself.
        answerFileChooser (scratchFile ("Mine"));
        answerAlert (replace ? "Replace" : "Cancel");
        // One check serves both passes: after Cancel the old text must still be there, after
        // Replace the file must hold a bank.
        EXPECT_EQ (existing.loadFileAsString().contains ("THUDMESH_BANK"), replace);
    }

    expectMessage ("Export bank", "Bank \"Drums\" exported.");

    fromMenu ("Import Bank...");
    answerFileChooser (existing);
    // Drums still has its presets, so the import goes into a new folder with a number instead of
    // mixing with them.
    EXPECT_EQ (box ("bankBox").getText(), "Drums (2)");
    EXPECT_EQ (itemsOf ("presetBox"), Names ("Drums (2)/Kick", "Drums (2)/Snare"));
}

TEST_F (PresetHeader, ABankComesBackIntoTheFolderThatItsDeletedPresetsLeft)
{
    choose ("bankBox", "Drums");
    fromMenu ("Export Bank...");
    answerFileChooser (scratchFile ("Drums.tmesh-bank"));
    expectMessage ("Export bank", "exported");

    // Deleting the presets one by one leaves the empty folder behind, and the import may use it
    // again under its own name.
    for (const auto* name : { "Drums/Kick", "Drums/Snare" })
    {
        choose ("presetBox", name);
        fromMenu ("Delete");
        answerAlert ("Delete");
    }

    fromMenu ("Import Bank...");
    answerFileChooser (scratchFile ("Drums.tmesh-bank"));
    EXPECT_EQ (box ("bankBox").getText(), "Drums");
    EXPECT_FALSE (itemsOf ("bankBox").contains ("Drums (2)"));
    EXPECT_EQ (itemsOf ("presetBox"), Names ("Drums/Kick", "Drums/Snare"));
    EXPECT_EQ (box ("presetBox").getText(), ""); // what plays is no preset any more

    // A folder that holds a preset is never filled twice.
    fromMenu ("Import Bank...");
    answerFileChooser (scratchFile ("Drums.tmesh-bank"));
    EXPECT_EQ (box ("bankBox").getText(), "Drums (2)");
}

TEST_F (PresetHeader, FailedExportsAndImportsAreReported)
{
    choose ("bankBox", "Drums");
    fromMenu ("Export Bank...");
    // The target lies below a regular file, where no file can be created, so the write is bound to
    // fail.
    answerFileChooser (presetFile ("Drums/Kick").getChildFile ("below a file"));
    expectMessage ("Export bank", "couldn't be written");

    // The folder goes while the bank box still names it, so the export finds out by itself that
    // there is nothing to write.
    userFile ("Presets/Drums").deleteRecursively();
    fromMenu ("Export Bank...");
    answerFileChooser (scratchFile ("Empty"));
    expectMessage ("Export bank", "No presets found in bank \"Drums\".");

    // The first text has the wrong root element and is no bank at all. The second is a valid bank
    // that holds nothing, and gets a message of its own.
    for (const auto& [text, message] : { std::pair ("<THUDMESH_STATE/>", "That file isn't a valid .tmesh-bank."),
                                         std::pair ("<THUDMESH_BANK/>", "no presets") })
    {
        fromMenu ("Import Bank...");
        answerFileChooser (writeText (scratchFile ("In.tmesh-bank"), text));
        expectMessage ("Import bank", message);
    }
}

TEST_F (PresetHeader, ABankNamedDeeperThanAPresetMayLieIsReportedAsSuch)
{
    // Repeating "a/" 70 times asks for 70 nested folders.
    const auto name = juce::String::repeatedString ("a/", 70);
    fromMenu ("Import Bank...");
    answerFileChooser (writeText (scratchFile ("Deep.tmesh-bank"), "<THUDMESH_BANK name='" + name
                                                                       + "'><PRESET name='Kick'><THUDMESH_STATE/>"
                                                                         "</PRESET></THUDMESH_BANK>"));
    expectMessage ("Import bank", "more folders than the Presets folder can take");
    // The depth must be checked before anything is created, or a refused import would leave the
    // upper folders behind.
    EXPECT_FALSE (userFile ("Presets/a").exists());
}

} // namespace Thudmesh
