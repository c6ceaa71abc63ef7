/*
 * Sends banks of presets out to a file and back in, and checks names, samples and failures. Export
 * tests build a library on disk and read the resulting XML; import tests mostly write the XML by
 * hand, with names and sizes a real export would not produce. Both use the same bank file, so a
 * later write replaces what an earlier step left there. Outcomes are checked together with the
 * folders, since an import has to leave existing files alone and put nothing outside its own
 * places.
 */
#include "platform/SafeReaders.h"
#include "tests/ui/shell/ShellFixtures.h"

namespace Thudmesh
{

namespace
{
struct BankFiles : LibraryTest
{
    /** The names of the exported file's presets or samples. */
    std::vector<juce::String> exported (const juce::String& tag) const
    {
        const auto root = juce::parseXML (bankFile);
        // Samples sit one level down, under SAMPLES, while presets are children of the root. A
        // bank without that element gives an empty list.
        const auto* parent = tag == "SAMPLE" ? root->getChildByName ("SAMPLES") : root.get();
        std::vector<juce::String> names;

        if (parent != nullptr)
            for (const auto* child : parent->getChildWithTagNameIterator (tag))
                names.push_back (child->getStringAttribute ("name"));

        return names;
    }

    // Name and content go into the XML as they are, so they must not break it, for instance with a
    // single quote in the name.
    BankImport import (const juce::String& name, const juce::String& content)
    {
        return store.importBank (
            writeText (bankFile, "<THUDMESH_BANK name='" + name + "'>" + content + "</THUDMESH_BANK>"));
    }

    static juce::String preset (const juce::String& name)
    {
        // The two attributes fare differently on import: the bank is dropped, as the new folder
        // decides it, and the artist is kept.
        return "<PRESET name='" + name + "'><THUDMESH_STATE bank='Old' artist='Ann'/></PRESET>";
    }

    PresetStore store { processor };
    const juce::File bankFile = scratchFile ("Sent.tmesh-bank");
};
} // namespace

TEST_F (BankFiles, NamesAreRelativeToTheBankAndEachImportGetsItsOwnFolder)
{
    writePresets ({ "Drums/Kick", "Drums/Sub/Deep" });
    // An older form of preset, with PARAMETERS at its root, travels along and still loads after
    // the import. The broken one is left out without failing the export.
    writeText (presetFile ("Drums/Old"), "<PARAMETERS><PARAM id='mix' value='30'/></PARAMETERS>");
    writeText (presetFile ("Drums/Broken"), "<");

    ASSERT_EQ (store.exportBank ("All", bankFile), BankOutcome::done);
    EXPECT_THAT (exported ("PRESET"), ElementsAre ("Drums/Kick", "Drums/Old", "Drums/Sub/Deep", "Factory/Init"));

    ASSERT_EQ (store.exportBank ("Drums", bankFile), BankOutcome::done);
    EXPECT_THAT (exported ("PRESET"), ElementsAre ("Kick", "Old", "Sub/Deep"));

    userFile ("Presets/Drums").deleteRecursively();
    // The name comes from inside the bank, as the file itself is called "Sent". With the folder
    // deleted, the first import can take "Drums"; the second finds it in use.
    EXPECT_EQ (store.importBank (bankFile).bank, "Drums");
    EXPECT_EQ (store.importBank (bankFile).bank, "Drums (2)");
    EXPECT_EQ (store.getPresetNames ("Drums (2)"), Names ("Drums (2)/Kick", "Drums (2)/Old", "Drums (2)/Sub/Deep"));

    ASSERT_TRUE (store.loadPreset ("Drums (2)/Old"));
    EXPECT_NEAR (processor.params.get (Global::mix), 30.0f, 0.01f);
}

TEST_F (BankFiles, CarryAPatchAndItsSampleToAnotherComputer)
{
    const std::vector<float> audio { 0.5f, -0.25f, 0.125f, 0.0f, 1.0f };
    setModule (processor, 3, { ModuleKind::utility, (int) UtilityType::sample });
    processor.addCable (3, outputNode, 40.0f, 0);
    ASSERT_TRUE (processor.loadSample (3, writeWav (scratchFile ("kick.wav"), monoBuffer (audio))));
    ASSERT_TRUE (store.savePreset ("Kick", "Drums"));
    ASSERT_EQ (store.exportBank ("Drums", bankFile), BankOutcome::done);
    // Taken as text now, so that the other processor's whole state can be compared with it later.
    const auto patch = processor.createStateTree().toXmlString();

    // Gives the rest of the test a different user folder, so the sample can only come from the
    // bank file.
    const TemporaryUser anotherUser;
    auto& elsewhere = freshProcessor();
    writePreset ("Factory/Init");
    PresetStore otherStore (elsewhere);
    ASSERT_EQ (otherStore.importBank (bankFile).bank, "Drums");
    ASSERT_TRUE (otherStore.loadPreset ("Drums/Kick"));

    EXPECT_TRUE (elsewhere.createStateTree().toXmlString() == patch);
    const auto buffer = elsewhere.getSample (3).buffer;
    ASSERT_NE (buffer, nullptr);
    // Compared for equality, without a tolerance.
    EXPECT_EQ (std::vector (buffer->getReadPointer (0), buffer->getReadPointer (0) + buffer->getNumSamples()), audio);
}

TEST_F (BankFiles, ExportCarriesEachSampleOnceAndNothingFromOutsideTheSamplesFolder)
{
    writeText (userFile ("Samples/kick.wav"), "audio");
    writeText (userFile ("Samples/sub/empty.wav"), "");
    const auto secret = writeText (userFile ("secret.txt"), "secret");

    // The third path goes into sub and climbs two levels, which reaches the same secret file as
    // the second.
    writePreset ("Drums/A", {},
                 "samplePath0='kick.wav' samplePath1='../secret.txt' samplePath2='sub/../../secret.txt'");
    // The other preset repeats kick.wav and adds a missing file, an empty one and an absolute
    // path. None of these may add an entry.
    writePreset ("Drums/B", {},
                 "samplePath0='kick.wav' samplePath1='gone.wav' samplePath2='sub/empty.wav' samplePath3='"
                     + secret.getFullPathName() + "'");

    ASSERT_EQ (store.exportBank ("Drums", bankFile), BankOutcome::done);
    EXPECT_THAT (exported ("SAMPLE"), ElementsAre ("kick.wav"));
}

TEST_F (BankFiles, ImportWritesOnlyNewPlainlyNamedSamplesWhoseCountFits)
{
    writeText (userFile ("Samples/mine.wav"), "mine");
    const auto data = juce::MemoryBlock ("audio", 5).toBase64Encoding();
    // The encoding is the byte count, a dot and the data. Keeping the part from the dot on lets
    // the entries below claim a false count for the same five bytes.
    const auto payload = data.fromFirstOccurrenceOf (".", true, false);

    const std::pair<const char*, juce::String> samples[] {
        { "good.wav", data },
        { "mine.wav", data },
        { "../out.wav", data },
        { "..", data },
        { "", data },
        { "huge.wav", "2000000000" + payload },
        { "negative.wav", "-1" + payload },
        { "short.wav", "4" + payload },
        { "empty.wav", "0." },
    };

    juce::String entries;

    for (const auto& [name, text] : samples)
        entries << "<SAMPLE name='" << name << "' data='" << text << "'/>";

    ASSERT_EQ (import ("Drums", preset ("Kick") + "<SAMPLES>" + entries + "</SAMPLES>").outcome, BankOutcome::done);

    EXPECT_EQ (userFile ("Samples/good.wav").loadFileAsString(), "audio");
    EXPECT_EQ (userFile ("Samples/mine.wav").loadFileAsString(), "mine");
    // Counts folders too. The two are good.wav and mine.wav, and the second must keep its old
    // content.
    EXPECT_EQ (getSamplesFolder().getNumberOfChildFiles (juce::File::findFilesAndDirectories), 2);
    EXPECT_FALSE (userFile ("out.wav").exists());
}

TEST_F (BankFiles, ImportTakesNoDeviceNameForASampleAndNoPresetLargerThanAPatch)
{
    const auto data = juce::MemoryBlock ("audio", 5).toBase64Encoding();
    juce::String entries;

    // Windows reserves the first five as device names, whatever their case or extension, even with
    // a space before the dot. The last two merely begin like one and are ordinary names.
    for (const auto* name : { "CON", "nul.wav", "Com1.flac", "LPT9 .aiff", "aux", "COM10.wav", "CONSOLE.wav" })
        entries << "<SAMPLE name='" << name << "' data='" << data << "'/>";

    juce::String properties;

    for (size_t i = 0; i < maxTreeProperties; ++i)
        properties << "p" << (int) i << "='1' ";

    // Each pin has maxTreeProperties attributes, and 256 of them together exceed what a patch may
    // hold. This preset is skipped and the rest of the bank still arrives.
    const auto huge = "<PRESET name='Huge'><THUDMESH_STATE><PINS>"
                      + juce::String::repeatedString ("<PIN " + properties + "/>", 256)
                      + "</PINS></THUDMESH_STATE></PRESET>";

    const auto imported = import ("Drums", preset ("Kick") + huge + "<SAMPLES>" + entries + "</SAMPLES>");
    ASSERT_EQ (imported.outcome, BankOutcome::done);
    EXPECT_EQ (store.getPresetNames (imported.bank), Names ("Drums/Kick"));

    std::set<juce::String> written;

    for (const auto& file : getSamplesFolder().findChildFiles (juce::File::findFiles, false))
        written.insert (file.getFileName());

    EXPECT_EQ (written, (std::set<juce::String> { "COM10.wav", "CONSOLE.wav" }));
}

TEST_F (BankFiles, ImportKeepsEveryPresetInsideItsNewFolder)
{
    const auto longName = juce::String::repeatedString ("x", 128);
    // Removing the colons must not leave a name made of dots that leads out of the folder. The
    // bank falls back to "Imported", and the first preset becomes plain "Out", so the next one has
    // to take a number.
    EXPECT_EQ (import (".:.", preset (".:./../Out") + preset ("Out") + preset (longName) + preset (longName)).bank,
               "Imported");

    EXPECT_EQ (store.getPresetNames ("Imported"),
               Names ("Imported/Out", "Imported/Out (2)", "Imported/" + longName, "Imported/" + longName + " (2)"));
    EXPECT_FALSE (juce::parseXML (presetFile ("Imported/Out"))->hasAttribute ("bank"));
    EXPECT_EQ (store.getPresetInfo ("Imported/Out").artist, "Ann");
}

TEST_F (BankFiles, PresetsOfOneNameTakeTheFirstFreeNumberInTurn)
{
    const char* names[] { "Kick", "Kick", "Kick (2)", "Sub/Kick", "Kick" };
    juce::String presets;

    // The artist holds the position in the bank, which shows which preset ended up under which
    // name.
    for (int i = 0; i < 5; ++i)
        presets << "<PRESET name='" << names[i] << "'><THUDMESH_STATE artist='" << i << "'/></PRESET>";

    ASSERT_EQ (import ("Same", presets).bank, "Same");

    // The last Kick finds both "Kick" and "Kick (2)" taken and becomes "Kick (3)". The third
    // entry, itself called "Kick (2)", has a number added to its whole name. The one in Sub has no
    // rival in its folder.
    const std::pair<const char*, const char*> expected[] {
        { "Same/Kick", "0" },     { "Same/Kick (2)", "1" }, { "Same/Kick (2) (2)", "2" },
        { "Same/Sub/Kick", "3" }, { "Same/Kick (3)", "4" },
    };

    EXPECT_EQ (store.getPresetNames ("Same").size(), 5);

    for (const auto& [name, artist] : expected)
        EXPECT_EQ (store.getPresetInfo (name).artist, artist) << name;
}

TEST_F (BankFiles, FailuresAreToldApartAndLeaveNothingBehind)
{
    EXPECT_EQ (store.exportBank ("Nowhere", bankFile), BankOutcome::noPresets);
    EXPECT_FALSE (bankFile.exists());
    // The target lies below a preset file, which cannot serve as a folder, so the write has to
    // fail.
    EXPECT_EQ (store.exportBank ("Factory", presetFile ("Factory/Init").getChildFile ("x")), BankOutcome::writeFailed);

    EXPECT_EQ (store.importBank (presetFile ("Factory/Init")).outcome, BankOutcome::notABank);
    // One preset's name has no usable character and the other has no state, so nothing remains to
    // import.
    EXPECT_EQ (import ("Drums", preset ("?") + "<PRESET name='A'/>").outcome, BankOutcome::noPresets);
    EXPECT_EQ (import (juce::String::repeatedString ("a/", 100000), preset ("Kick")).outcome, BankOutcome::nameTooDeep);

#if JUCE_LINUX
    writeText (bankFile, "<THUDMESH_BANK>" + preset ("Kick") + "</THUDMESH_BANK>");
    // The comma keeps the temporary FullDisk alive until the import has returned; it ends with the
    // statement, before the outcome is checked.
    const auto outcome = (FullDisk (10), store.importBank (bankFile).outcome);
    EXPECT_EQ (outcome, BankOutcome::writeFailed);
#endif

    // No folder of a failed import may remain, not even an empty one.
    EXPECT_EQ (store.getBankNames(), Names ("All", Banks::favourites, "Factory"));
}

} // namespace Thudmesh
