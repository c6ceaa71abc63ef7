/*
 * Tests the store below the user interface: how names become paths, and how presets, folders,
 * banks and favourites are listed, searched, saved, renamed and deleted. Many tests write files
 * directly after the fixture has built its store, so the store has to notice changes it didn't
 * make. Where it matters what a store does on construction, a test builds a second one on the same
 * processor and folder. Loading is checked through the project notes or a parameter, and refusals
 * by the return value together with files and names that must not have changed.
 */
#include "platform/SafeReaders.h"
#include "tests/ui/shell/ShellFixtures.h"

namespace Thudmesh
{

namespace
{
// The store is a member, so it is built after the base class has set up the processor and the
// library, and before the body of a test runs.
struct Presets : LibraryTest
{
    juce::StringArray all() const { return store.listPresetFiles(); }

    PresetStore store { processor };
};
} // namespace

TEST (PresetNames, AreCleanedIntoPathsBelowTheRoot)
{
    // Cleaning splits at slashes and backslashes, removes characters such as ':' and '?', trims
    // the parts, and then drops those that are empty, "." or "..". The order matters: ".:."
    // becomes ".." when the colon goes, and it must still be dropped then. A "~" is kept as an
    // ordinary character and a dot inside a name stays.
    const std::pair<const char*, const char*> cases[] {
        { "../a//b:c", "a/bc" }, { ".:./.:./x", "x" }, { "\\a\\..\\ b ", "a/b" },
        { ": .. :/a", "a" },     { "?*/.", "" },       { "~me/Kick 1.5", "~me/Kick 1.5" },
    };

    for (const auto& [typed, cleaned] : cases)
        EXPECT_EQ (resolvePresetPath (typed), cleaned) << typed;

    EXPECT_TRUE (isFactoryPresetName ("Factory/Sub/Init"));
    // Besides the first folder, a "Factory:" at the start of the preset's own name counts. A
    // folder called Factory further down doesn't, as the next line shows.
    EXPECT_TRUE (isFactoryPresetName ("User/Factory: Kick"));
    EXPECT_FALSE (isFactoryPresetName ("User/Factory/Kick"));
}

TEST_F (Presets, AFirstStartSavesThePatchAsFactoryInit)
{
    // The fixture's store has already been built on this folder, so it is removed to let the next
    // store meet a first start.
    userFile ("Presets").deleteRecursively();
    processor.params.set (Global::mix, 25.0f);
    PresetStore first (processor);

    EXPECT_EQ (all(), Names ("Factory/Init"));
    EXPECT_EQ (first.currentPreset, "Init");

    // Moving the parameter away from 25 first makes sure that the 25 found below comes from the
    // file.
    processor.params.set (Global::mix, 75.0f);
    ASSERT_TRUE (first.loadPreset ("Factory/Init"));
    EXPECT_NEAR (processor.params.get (Global::mix), 25.0f, 0.01f);
}

TEST_F (Presets, LoosePresetsMoveIntoTheirBanksWithTheirStars)
{
    writePreset ("Drums/Kick");
    // The bank attribute names the target folder after trimming. Drums/Kick is taken, so this one
    // becomes "Drums/Kick (2)" and must not replace it.
    writePreset ("Kick", "bank=' Drums '");
    // This bank name cleans to nothing, so the preset goes to User, just like the unreadable one
    // below, which can't name a bank.
    writePreset ("Pad", "bank='.:.'");
    writeText (presetFile ("Broken"), "<");
    // The star for "Kick" means the loose preset and has to follow it to "Drums/Kick (2)". The
    // blank line is dropped, while Other/Pad is kept although no such preset exists.
    writeText (userFile ("favorites.txt"), "Kick\n  \nOther/Pad\n");

    const PresetStore migrated (processor);

    EXPECT_EQ (all(), Names ("Drums/Kick", "Drums/Kick (2)", "Factory/Init", "User/Broken", "User/Pad"));
    EXPECT_EQ (userFile ("favorites.txt").loadFileAsString(), "Drums/Kick (2)\r\nOther/Pad");
}

TEST_F (Presets, ListsAndSearchesByBank)
{
    writePreset ("drums/Sub/Deep", "artist='Ann &amp; Bo' genre=\"it's > all/any\"");
    // The tag to be found comes after 5000 other characters, so a search that read just a short
    // piece of the file would miss it.
    writePreset ("drums/kick", "tags='" + juce::String::repeatedString ("x", 5000) + ", punchy'");
    writePreset ("Pads/Air", "notes='punchy'");
    store.setFavourite ("Pads/Air", true);

    // The two views come first, then the folders sorted without regard to case: "drums" stands
    // before "Factory".
    EXPECT_EQ (store.getBankNames(), Names ("All", Banks::favourites, "drums", "drums/Sub", "Factory", "Pads"));
    EXPECT_EQ (store.getPresetNames ("drums"), Names ("drums/kick", "drums/Sub/Deep"));
    EXPECT_EQ (store.getPresetNames (Banks::favourites), Names ("Pads/Air"));
    EXPECT_EQ (store.getPresetNames ("Nowhere"), Names());

    // The three queries match the artist, the genre and the path. They show that spaces around a
    // query and its case don't count, that "&amp;" is compared as "&", and that a '>' inside
    // quotes doesn't end the tag.
    for (const auto* query : { " ANN & ", "> all/", "sub/d" })
        EXPECT_EQ (store.searchPresets (query, "All"), Names ("drums/Sub/Deep")) << query;

    // Pads/Air has the word in its notes, which a search doesn't look at.
    EXPECT_EQ (store.searchPresets ("punchy", "All"), Names ("drums/kick"));
    EXPECT_EQ (store.searchPresets ("punchy", "Pads"), Names());
    // A blank query filters nothing: the three presets above and Factory/Init.
    EXPECT_EQ (store.searchPresets (" ", "All").size(), 4);
}

TEST_F (Presets, ASearchReadsOnlyTheRootTagHoweverLongItIs)
{
    // What follows the root's start tag could not be read: only the tag gives the artist.
    const auto artist = juce::String::repeatedString ("Ann ", 20'000) + "Bo";
    // The '>' in the comment and the one in the genre must not be taken for the end of the root
    // tag. The text breaks off inside a later attribute, so the file as a whole can't be parsed,
    // and loading it fails below.
    writeText (presetFile ("Long/Tag"), "<?xml version='1.0'?>\n<!-- > -->\n<THUDMESH_STATE artist='" + artist
                                            + "' genre='a>b'><PARAMETERS><PARAM id=\"");
    writeText (presetFile ("Long/Closed"), "<THUDMESH_STATE tags='" + artist + "'/>");

    EXPECT_EQ (store.searchPresets ("ann bo", "Long"), Names ("Long/Closed", "Long/Tag"));
    EXPECT_EQ (store.searchPresets ("a>b", "Long"), Names ("Long/Tag"));
    EXPECT_FALSE (store.loadPreset ("Long/Tag"));
}

TEST_F (Presets, AStateOfMoreThanAPatchWithItsPinsHoldsIsNoPreset)
{
    // 256 pins of 10,000 properties each.
    const auto pin = "<PIN " +
                     []
    {
        juce::String attributes;

        for (size_t i = 0; i < maxTreeProperties; ++i)
            attributes << "p" << (int) i << "='1' ";

        return attributes;
    }() + "/>";

    writeText (presetFile ("User/Pins"), "<THUDMESH_STATE artist='Ann'><PINS>" + juce::String::repeatedString (pin, 256)
                                             + "</PINS></THUDMESH_STATE>");

    EXPECT_FALSE (store.loadPreset ("User/Pins"));
    // The search still finds it, because the root tag is intact and the 2,560,000 pin properties
    // behind it are not read for that.
    EXPECT_EQ (store.searchPresets ("ann", "User"), Names ("User/Pins"));
}

TEST_F (Presets, SavesWhereNameBankAndCurrentPresetPoint)
{
    // Written after the store was built, so it stays in the root and isn't moved into a bank.
    writePreset ("Loose");

    // A given bank beats a folder in the name, and All counts as no bank. Without a bank, a folder
    // in the name is used. A bare name goes to an existing root preset of that name, as with
    // "Loose", otherwise into the current preset's folder, and into User if that has none, as with
    // "Init".
    const std::array<const char*, 4> cases[] {
        // current, name, bank, saved as
        { "Bass/Sub", "Lead", "All", "Bass/Lead" },    { "Init", "Lead", "", "User/Lead" },
        { "Bass/Sub", "Old/Lead", "New", "New/Lead" }, { "Bass/Sub", "../a//b:c", "", "a/bc" },
        { "Bass/Sub", "Loose", "", "Loose" },          { "Init", "~x", ".:./~", "~/~x" },
    };

    for (const auto& [current, name, bank, saved] : cases)
    {
        store.currentPreset = current;
        EXPECT_TRUE (store.savePreset (name, bank)) << saved;
        EXPECT_EQ (store.currentPreset, saved);
        // A size above 100,000 bytes shows that the whole patch was written and not just a
        // description.
        EXPECT_GT (presetFile (saved).getSize(), 100000) << saved;
    }
}

TEST_F (Presets, SavingOverAPresetKeepsItsDescriptionByAnyName)
{
    // Three ways to reach Bass/Sub: by bank, by the folder of the current preset, and by a name
    // that becomes the same after cleaning. The existing description must be found in all of them.
    const std::pair<const char*, const char*> ways[] { { "Bass/Sub", "Bass" }, { "Sub", "All" }, { "Bass/S:ub", "" } };
    writePreset ("Bass/Sub", "artist='Ann' genre='Dub' tags='deep'");

    for (const auto& [name, bank] : ways)
    {
        // Saving changes the current preset, so it is set again for each pass. "Sub" with the bank
        // All depends on it.
        store.currentPreset = "Bass/Other";
        ASSERT_TRUE (store.savePreset (name, bank));
        EXPECT_EQ (store.getPresetInfo ("Bass/Sub"), (PresetInfo { "Ann", "Dub", "deep" })) << name;
    }

    // Just the genre is given. It is trimmed and replaces the old one, while the empty fields
    // leave the stored artist and tags alone.
    ASSERT_TRUE (store.writePresetFile ("Sub", "Bass", { .genre = " Techno " }));
    EXPECT_EQ (store.getPresetInfo ("Bass/Sub"), (PresetInfo { "Ann", "Techno", "deep" }));
}

TEST_F (Presets, InfoIsRewrittenInPlace)
{
    writePreset ("User/New", "artist='Ann' notes='older'");
    writeText (presetFile ("User/Old"), "<PARAMETERS notes='older'/>");
    // The notes inside the patch go before the root's attribute, which is used for a file that has
    // none inside, such as User/Old.
    EXPECT_EQ (store.getPresetInfo ("User/New").notes, "User/New");
    EXPECT_EQ (store.getPresetInfo ("User/Old").notes, "older");
    // This search runs before the edits on purpose: if the store keeps what it has read, it must
    // notice the rewritten files for the last check to find both.
    EXPECT_EQ (store.searchPresets ("dub", "All"), Names());

    for (const auto* name : { "User/New", "User/Old" })
    {
        // Notes are kept exactly, spaces and line breaks included, while the other fields are
        // trimmed. Empty notes must stay empty and not bring the "older" attribute back.
        for (const auto* notes : { " two\nlines ", "" })
        {
            ASSERT_TRUE (store.setPresetInfo (name, { " ", " Dub ", "a, b", notes }));
            EXPECT_EQ (store.getPresetInfo (name), (PresetInfo { "", "Dub", "a, b", notes })) << name;
        }
    }

    EXPECT_EQ (store.searchPresets ("dub", "All").size(), 2);
}

TEST_F (Presets, WhatIsNoPresetChangesNothing)
{
    ASSERT_TRUE (store.loadPreset ("Factory/Init"));

    // An empty file, one that breaks off, one with a foreign root, and one with 100,000 nested
    // elements, which must be refused without exhausting the stack.
    for (const auto& text :
         { juce::String(), juce::String ("<THUDMESH_STATE><LAY"), juce::String ("<html artist='Ann'/>"),
           "<THUDMESH_STATE>" + juce::String::repeatedString ("<a>", 100000) })
    {
        writeText (presetFile ("User/Bad"), text);
        // A new store starts with the name "Init", so a failed load that still changed the name
        // would show.
        PresetStore fresh (processor);

        EXPECT_FALSE (fresh.loadPreset ("User/Bad"));
        EXPECT_FALSE (fresh.setPresetInfo ("User/Bad", { "Bo" }));
        EXPECT_EQ (fresh.getPresetInfo ("User/Bad"), PresetInfo {});
        EXPECT_EQ (fresh.currentPreset, "Init");
        EXPECT_EQ (projectNotes(), "Factory/Init");
    }
}

TEST_F (Presets, ANameThatCleansToNothingAddressesNothing)
{
    // Presets that a badly cleaned name might hit by accident. "User/..", for instance, would turn
    // into "User" if its last part were simply dropped.
    writePresets ({ "Untitled", "User" });

    EXPECT_FALSE (store.savePreset ("?*", "User"));
    EXPECT_FALSE (store.savePreset ("User/..", ""));
    EXPECT_FALSE (store.loadPreset ("?"));
    EXPECT_FALSE (store.deletePreset ("?"));
    EXPECT_FALSE (store.renamePreset ("User", ".:."));
    EXPECT_FALSE (store.createFolder (".:."));
    EXPECT_FALSE (store.deleteFolder (".:."));
    EXPECT_FALSE (store.renameFolder (".:.", "Taken"));

    EXPECT_EQ (all(), Names ("Factory/Init", "Untitled", "User"));
    EXPECT_EQ (store.currentPreset, "Init");
}

#if JUCE_LINUX
TEST_F (Presets, AFailedWriteLeavesTheOldFile)
{
    const auto before = writePreset ("User/Kick").loadFileAsString();
    store.setFavourite ("User/Kick", true);
    bool anySucceeded = true;

    {
        // The full disk lasts to the end of this block, so the checks below read and list files
        // under normal conditions. The three writes are joined with ||, and all of them are tried
        // as long as none succeeds.
        const FullDisk fullDisk (12);
        anySucceeded = store.savePreset ("Kick", "User") || store.setPresetInfo ("User/Kick", { "Ann" })
                       || store.setFavourite ("Factory/Init", true);
    }

    EXPECT_FALSE (anySucceeded);
    EXPECT_EQ (presetFile ("User/Kick").loadFileAsString(), before);
    // One file means that no half-written or temporary file was left next to the preset.
    EXPECT_EQ (userFile ("Presets/User").getNumberOfChildFiles (juce::File::findFiles), 1);
    EXPECT_EQ (userFile ("favorites.txt").loadFileAsString(), "User/Kick");
    EXPECT_EQ (store.currentPreset, "Init");
}

TEST_F (Presets, AListedNameAddressesItsOwnFile)
{
    // Some names below turn into this one when cleaned: "Mix 1/ Kick 1" loses its space. A listed
    // name must reach its own file as it stands, so this preset has to survive each deletion.
    writePreset ("Mix 1/Kick 1");

    for (const auto* name : { "Mix #1/Kick #1", "Mix 1/ Kick 1", "Mix 1/a\\b", "~/~", "Mix 1/..", "Mix 1/" })
    {
        SCOPED_TRACE (name);
        writePreset (name);
        ASSERT_TRUE (all().contains (name));

        EXPECT_TRUE (store.loadPreset (name));
        EXPECT_EQ (projectNotes(), name);
        EXPECT_TRUE (store.setPresetInfo (name, { "Ann" }));
        EXPECT_EQ (store.searchPresets ("Ann", presetFolderPart (name)), Names (name));
        EXPECT_TRUE (store.deletePreset (name));
        EXPECT_EQ (all(), Names ("Factory/Init", "Mix 1/Kick 1"));
    }
}
#endif

TEST_F (Presets, NextAndPreviousWrapWithinTheBankAndPassUnreadableFiles)
{
    writePresets ({ "B/1", "B/3", "B/4" });
    writeText (presetFile ("B/2"), "broken");

    // B/2 can't be read and is passed in both directions. From a preset outside the bank, forwards
    // starts at the first and backwards at the last. A bank without presets falls back to all of
    // them, where Factory/Init follows B/4.
    const std::tuple<const char*, const char*, bool, const char*> cases[] {
        { "B", "B/1", true, "B/3" },
        { "B", "B/3", false, "B/1" },
        { "B", "B/4", true, "B/1" },
        { "B", "B/1", false, "B/4" },
        { "B", "Init", true, "B/1" },
        { "B", "Init", false, "B/4" },
        { "Empty", "B/4", true, "Factory/Init" },
    };

    for (const auto& [bank, from, forwards, to] : cases)
    {
        store.currentBank = bank;
        store.currentPreset = from;
        forwards ? store.loadNextPreset() : store.loadPreviousPreset();
        EXPECT_EQ (store.currentPreset, to) << from;
        EXPECT_EQ (projectNotes(), to);
    }
}

TEST_F (Presets, StarAndCurrentPresetFollowARenameAndADelete)
{
    writePresets ({ "User/A", "User/Taken" });
    store.loadPreset ("User/A");
    store.setFavourite ("User/A", true);

    // Refused because it contains a folder, because the name is taken, and because it is the
    // preset's own name.
    for (const auto* refused : { "B/C", "Taken", "A" })
        EXPECT_FALSE (store.renamePreset ("User/A", refused)) << refused;

    // The second spelling cleans to the first, so the protection has to look at the cleaned name.
    for (const auto* factory : { "Factory/Init", "./Factory//Init" })
    {
        EXPECT_FALSE (store.renamePreset (factory, "Mine"));
        EXPECT_FALSE (store.deletePreset (factory));
    }

    ASSERT_TRUE (store.renamePreset ("User/A", "Big Kick"));
    EXPECT_EQ (store.currentPreset, "User/Big Kick");
    EXPECT_EQ (userFile ("favorites.txt").loadFileAsString(), "User/Big Kick");

    ASSERT_TRUE (store.deletePreset ("User/Big Kick"));
    EXPECT_EQ (store.currentPreset, "");
    EXPECT_EQ (userFile ("favorites.txt").loadFileAsString(), "");
    EXPECT_EQ (all(), Names ("Factory/Init", "User/Taken"));
}

TEST_F (Presets, TheHostsOneProgramIsNamedAfterThePresetLastLoadedOrSaved)
{
    writePresets ({ "Bass/Sub" });
    EXPECT_EQ (processor.getProgramName (0), "Init");

    // The steps build on one another and run in the loop, each after the name from the step before
    // was checked. "Wide Sub" lands in Bass, the folder of the loaded preset. A failed load and
    // the construction of another store must both leave the program name alone.
    const std::pair<std::function<bool()>, const char*> steps[] {
        { [&] { return store.loadPreset ("Bass/Sub"); }, "Sub" },
        { [&] { return store.savePreset ("Wide Sub", {}); }, "Wide Sub" },
        { [&] { return store.renamePreset ("Bass/Wide Sub", "Wider"); }, "Wider" },
        { [&] { return ! store.loadPreset ("Bass/Absent"); }, "Wider" },
        { [&] { return PresetStore (processor).currentPreset == "Init"; }, "Wider" },
        { [&] { return store.loadPreset ("Factory/Init"); }, "Init" },
    };

    for (const auto& [step, name] : steps)
    {
        ASSERT_TRUE (step()) << name;
        EXPECT_EQ (processor.getProgramName (0), name);
        EXPECT_EQ (processor.getNumPrograms(), 1);
    }
}

TEST_F (Presets, TwoInstancesKeepEachOthersFavourites)
{
    writePreset ("User/A");
    // Built before any star is set, so what it read at its start is out of date when it adds
    // User/B. It has to read the file again, or the star of User/A would be lost.
    PresetStore other (processor);

    store.setFavourite ("User/A", true);
    other.setFavourite ("User/B", true);
    store.renamePreset ("User/A", "C");

    EXPECT_EQ (userFile ("favorites.txt").loadFileAsString(), "User/C\r\nUser/B");
}

TEST_F (Presets, AFolderTakesItsContentsAlongWhenRenamed)
{
    // Drumset begins with the same letters as Drums. Renaming Drums must match whole folder names,
    // or its star would turn into "Hitset/Kick".
    writePresets ({ "Drums/Sub/Deep", "Drumset/Kick" });
    store.loadPreset ("Drums/Sub/Deep");
    store.currentBank = "Drums/Sub";
    store.setFavourite ("Drums/Sub/Deep", true);
    store.setFavourite ("Drumset/Kick", true);

    EXPECT_FALSE (store.renameFolder ("Factory", "Mine"));
    EXPECT_FALSE (store.renameFolder ("Drums", "Drumset"));
    EXPECT_FALSE (store.renameFolder ("Drums", "A/B"));
    ASSERT_TRUE (store.renameFolder ("Drums", "Hits"));

    // The current preset, the current bank and the star lie one folder deeper than the one
    // renamed, and all three must follow.
    EXPECT_EQ (store.currentPreset, "Hits/Sub/Deep");
    EXPECT_EQ (store.currentBank, "Hits/Sub");
    EXPECT_EQ (store.getPresetNames (Banks::favourites), Names ("Drumset/Kick", "Hits/Sub/Deep"));
}

TEST_F (Presets, NoBankTakesTheNameOfAView)
{
    writePreset ("Drums/Kick");
    const auto bankFile = scratchFile ("Sent.tmesh-bank");

    for (const auto& view : { Banks::all, Banks::favourites })
    {
        EXPECT_FALSE (store.createFolder (view));
        EXPECT_FALSE (store.renameFolder ("Drums", view));
        // Deeper down the same name is no problem, since the path "Drums/All" can't be mistaken
        // for the view.
        EXPECT_TRUE (store.createFolder ("Drums/" + view));
    }

    ASSERT_EQ (store.exportBank ("All", bankFile), BankOutcome::done);
    // Exporting the view writes a bank called "All". Importing it has to pick another folder name,
    // as that one is reserved.
    EXPECT_EQ (store.importBank (bankFile).bank, "All (2)");
}

TEST_F (Presets, OnlyAFolderWithoutAnyFileIsDeleted)
{
    ASSERT_TRUE (store.createFolder ("Drums/Sub"));
    EXPECT_FALSE (store.createFolder ("Drums/Sub"));
    store.currentBank = "Drums/Sub";

    // Other files count as well as presets, even hidden ones, and they lie one level below the
    // folder to be deleted. A refused deletion must leave them in place, which the last line of
    // the loop checks before it removes the file.
    for (const auto* name : { "Kick.xml", "master.wav", ".hidden" })
    {
        const auto file = writeText (userFile ("Presets/Drums/Sub/" + juce::String (name)), "x");
        EXPECT_FALSE (store.deleteFolder ("Drums")) << name;
        ASSERT_TRUE (file.existsAsFile() && file.deleteFile());
    }

    // Drums still contains the empty Sub, which doesn't prevent the deletion. The current bank was
    // that subfolder, so it falls back to All.
    EXPECT_TRUE (store.deleteFolder ("Drums"));
    EXPECT_EQ (store.currentBank, "All");

    // Factory is now empty too, so the refusal comes from its name and not from its contents.
    presetFile ("Factory/Init").deleteFile();
    EXPECT_FALSE (store.deleteFolder ("Factory"));
}

} // namespace Thudmesh
