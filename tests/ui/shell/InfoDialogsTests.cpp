/*
 * Drives the machine setting for the render engine, the help dialog and the update notice through
 * files in the user folder and alert windows. The setting tests write settings.xml and read it
 * back without an editor. The dialog tests open an editor, press a button of the open alert, then
 * look at the files, the update info or the address handed to the desktop. What an editor or
 * dialog shows comes from state that was there before it opened, so tests set that state first.
 */
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/shell/InfoDialogs.h"
#include "ui/shell/Logo.h"
#include "ui/shell/MachineSettings.h"

namespace Thudmesh
{

namespace
{
struct HelpDialog : EditorTest
{};

struct UpdateNotice : EditorTest
{
    // Runs after info and before are initialised, so before still holds the values from ahead of
    // this change. The test body then opens an editor on an available update from 0.2.2 to 0.3.0.
    UpdateNotice() { info = { true, true, "0.2.2", "0.3.0", "https://a.test/get", {} }; }
    // The info belongs to the processor, not to this fixture, so the change is put back here. This
    // body runs before the base destructor closes the editor.
    ~UpdateNotice() override { info = before; }

    // Pumps messages while it waits, so the notice does not have to be up by the time openEditor
    // returns.
    bool dialogOpens()
    {
        return pumpUntil ([] { return alertTitle() == "Update available"; });
    }

    // Must stay declared above before, which is copied from it.
    UpdateChecker::Info& info = *processor.updateInfo;
    const UpdateChecker::Info before = info;
};
} // namespace

TEST (MachineSettings, OnlyZeroAndOneNameAnEngine)
{
    // This test has not written a settings file yet, and -1 is the answer for no usable choice.
    EXPECT_EQ (readMachineSetting(), -1);

    // Text that is no number must not pass for engine 0, which a plain conversion to int would
    // make of 'abc' and of an empty value. The last case is cut off before the tag ends and gives
    // -1 although its attribute looks complete.
    const std::pair<const char*, int> cases[] {
        { "<A renderer='0'/>", 0 },    { "<A renderer='1'/>", 1 }, { "<A renderer='2'/>", -1 },
        { "<A renderer='abc'/>", -1 }, { "<A renderer=''/>", -1 }, { "<A/>", -1 },
        { "<A renderer='1'", -1 },
    };

    for (const auto& [text, engine] : cases)
    {
        writeText (userFile ("settings.xml"), text);
        EXPECT_EQ (readMachineSetting(), engine) << text;
    }

    // The cases read as stored choice, number of engines and engine in use. Only a stored choice
    // that differs from the engine in use, with a second engine to go to, asks for a switch; -1
    // never matches an engine, yet asks for none.
    EXPECT_TRUE (needsRendererSwitch (0, 2, 1));
    EXPECT_FALSE (needsRendererSwitch (1, 2, 1));
    EXPECT_FALSE (needsRendererSwitch (1, 1, 0));
    EXPECT_FALSE (needsRendererSwitch (-1, 2, 0));
}

TEST (MachineSettings, AWriteKeepsTheRestOfTheFile)
{
    writeMachineSetting ("renderer", "1");
    // The second argument of isEquivalentTo ignores the order of attributes, so only names, values
    // and children count. With no file to start from, the write makes the THUDMESH_SETTINGS root
    // itself.
    EXPECT_TRUE (juce::parseXML (userFile ("settings.xml"))
                     ->isEquivalentTo (juce::parseXML ("<THUDMESH_SETTINGS renderer='1'/>").get(), true));

    // A root with another tag name is kept as it is, along with its attribute and its child.
    writeText (userFile ("settings.xml"), "<OTHER theme='dark'><CHILD/></OTHER>");
    writeMachineSetting ("renderer", "0");
    EXPECT_TRUE (
        juce::parseXML (userFile ("settings.xml"))
            ->isEquivalentTo (juce::parseXML ("<OTHER theme='dark' renderer='0'><CHILD/></OTHER>").get(), true));
}

TEST (MachineSettings, AWriteKeepsTheKeysOfAFileThatCannotBeReadWhole)
{
    // Forty nested elements are well-formed XML, so this content differs from the cut-off one in
    // the loop: its trouble is depth, not a missing end tag.
    const auto deep = juce::String::repeatedString ("<A>", 40) + juce::String::repeatedString ("</A>", 40);

    for (const auto& content :
         { juce::String ("<OTHER theme='dark'><CHILD>"), "<OTHER theme='dark'>" + deep + "</OTHER>" })
    {
        writeText (userFile ("settings.xml"), content);
        EXPECT_EQ (readMachineSetting(), -1);
        writeMachineSetting ("renderer", "0");
        // The attributes of the root survive and its children are dropped, unlike in the test
        // above, where the file could be read whole.
        EXPECT_TRUE (juce::parseXML (userFile ("settings.xml"))
                         ->isEquivalentTo (juce::parseXML ("<OTHER theme='dark' renderer='0'/>").get(), true))
            << content;
    }
}

TEST_F (HelpDialog, OffersTheEngineChoiceOnlyWhereThereIsOneAndStoresItOnAnyButton)
{
    openEditor();
    click ("helpButton");
    ASSERT_EQ (alertTitle(), "THUDMESH");
    EXPECT_NE (findByText<juce::TextEditor> (*openAlert(), "Version:  0.2.2"), nullptr);
    // The number of engines depends on the machine that runs the test, so the expectation is
    // worked out from the editor.
    EXPECT_EQ (openAlert()->getComboBoxComponent ("renderer") != nullptr, countRenderingEngines (*editor) > 1);
    saveScreenshot (*openAlert(), "dialog-help");
    answerAlert ("Close");
    // Closing the dialog with its choice untouched leaves no settings file behind.
    EXPECT_FALSE (userFile ("settings.xml").exists());

    // The text shown at first, the item to pick and the setting expected after closing. The order
    // matters, as each pass shows what the one before stored: nothing stored shows Automatic,
    // picking item 1 stores 0, and 0 shows GDI in the next pass. The stored value is the item
    // index less one.
    const std::tuple<const char*, int, int> choices[] { { "Automatic", 1, 0 },
                                                        { "GDI (compatibility)", 2, 1 },
                                                        { "Direct2D (default)", 0, -1 } };

    for (const auto& [shown, chosenIndex, stored] : choices)
    {
        // Passing 2 engines brings up the choice on any machine, even one where the editor itself
        // finds a single engine.
        showHelpDialog (*editor, createLogo(), 2);
        auto* engines = openAlert()->getComboBoxComponent ("renderer");
        ASSERT_NE (engines, nullptr);
        EXPECT_EQ (engines->getText(), shown);
        saveScreenshot (*openAlert(), "dialog-help-engines");

        engines->setSelectedItemIndex (chosenIndex);
        answerAlert ("Close");
        EXPECT_EQ (readMachineSetting(), stored);
    }
}

TEST_F (HelpDialog, OffersTheManualOnlyWhereThereIsOne)
{
    openEditor();
    click ("helpButton");
    // Holds for builds with a manual address and for builds without one.
    EXPECT_EQ (openAlert()->getButton ("Open Manual") != nullptr, BuildSettings::manualUrl().isNotEmpty());
    answerAlert ("Close");

    // An empty address takes the manual button away, which leaves Close as the only button.
    showHelpDialog (*editor, createLogo(), 1, {});
    EXPECT_EQ (openAlert()->getButton ("Open Manual"), nullptr);
    EXPECT_EQ (openAlert()->getNumButtons(), 1);
    saveScreenshot (*openAlert(), "dialog-help-without-manual");
    answerAlert ("Close");

#if JUCE_LINUX
    // Has to exist before the button is pressed, since it catches the address that would otherwise
    // go to the desktop.
    const FakeDesktop desktop;
    showHelpDialog (*editor, createLogo(), 1, "https://manual.test/");
    answerAlert ("Open Manual");
    EXPECT_EQ (desktop.takeOpened(), "https://manual.test/");
#endif
}

TEST_F (UpdateNotice, OpensOncePerEditorAndLeavesItsButton)
{
    openEditor();
    ASSERT_TRUE (dialogOpens());
    EXPECT_EQ (alertMessage(), "A new version of THUDMESH is available.\n\nYou have 0.2.2.  Latest is 0.3.0.");
    answerAlert ("Skip for now");

    // Gives a second notice time to appear in the same editor; only the button may remain.
    pumpMessages (700);
    EXPECT_EQ (openAlert(), nullptr);
    EXPECT_TRUE (control ("updateButton").isVisible());
    saveScreenshot (*editor, "editor-update");

    // Set between two editors on the same processor. The second editor shows the notice again, so
    // once is counted per editor, and the notes follow the version line after a blank line.
    info.notes = "Louder.";
    openEditor();
    ASSERT_TRUE (dialogOpens());
    EXPECT_TRUE (alertMessage().endsWith ("0.3.0.\n\nLouder."));
    saveScreenshot (*openAlert(), "dialog-update");

#if JUCE_LINUX
    const FakeDesktop desktop;
    answerAlert ("Visit website");
    EXPECT_EQ (desktop.takeOpened(), "https://a.test/get");
#endif
}

TEST_F (UpdateNotice, OffersNoVisitWithoutAnAddress)
{
    // Has to be emptied before the editor opens. The notice still appears and can still be
    // skipped, but has nowhere to lead.
    info.downloadUrl = {};
    openEditor();
    ASSERT_TRUE (dialogOpens());
    EXPECT_EQ (openAlert()->getButton ("Visit website"), nullptr);
    EXPECT_NE (openAlert()->getButton ("Skip this version"), nullptr);
    saveScreenshot (*openAlert(), "dialog-update-without-address");
}

TEST_F (UpdateNotice, SkippingTheVersionHidesTheButtonAndIsRemembered)
{
    openEditor();
    ASSERT_TRUE (dialogOpens());
    answerAlert ("Skip this version");

    EXPECT_FALSE (control ("updateButton").isVisible());
    EXPECT_FALSE (info.updateAvailable);
    // The version stored is the latest one, 0.3.0, not the installed 0.2.2.
    EXPECT_EQ (juce::parseXML (userFile ("update.xml"))->getStringAttribute ("skipVersion"), "0.3.0");
}

} // namespace Thudmesh
