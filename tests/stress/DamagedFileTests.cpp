/*
 * Feeds damaged host states, presets, banks, settings and audio files to the plugin and checks
 * that it copes. Each test makes an intact original, damages a copy of it in every round and tries
 * to load that. Most loads go through tryLoad, which expects a refusal to change nothing and an
 * accepted state to play and paint. The shared generator has a fixed seed, so a failing round
 * comes back when the test is run again with as many rounds. Tests that count accepted loads
 * expect at least one, since damage that is always refused would leave playing and painting
 * untested.
 */
#include "tests/stress/RandomEdits.h"
#include "tests/stress/RoughHost.h"
#include "tests/support/StateTrees.h"
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/shell/MachineSettings.h"

namespace Thudmesh
{
namespace
{
/** Cuts data short, or overwrites or removes a few of its bytes. */
std::string damageBytes (std::string data, juce::Random& random, size_t within = std::string::npos)
{
    // Reads the size anew for each call, because an erase shortens the data. The data must not be
    // empty, as nextInt needs a limit above zero.
    const auto position = [&] { return (size_t) random.nextInt ((int) std::min (data.size(), within)); };

    // One time in five the data is cut. The position is below the size, so at least one byte goes,
    // and position 0 leaves nothing.
    if (random.nextInt (5) == 0)
        return data.substr (0, position());

    for (int hits = 1 + random.nextInt (4); hits > 0; --hits)
    {
        if (random.nextInt (8) == 0)
            data.erase (position(), 1);
        else
            data[position()] = (char) std::array { 0, 0x7f, 0xff, random.nextInt (256) }[(size_t) random.nextInt (4)];
    }

    return data;
}

/** Damages the bytes, or leaves the XML well-formed and puts hostile values into many of its attributes. */
std::string damageXml (std::string text, juce::Random& random)
{
    // None of these holds a quote, an angle bracket or an ampersand, so putting one into an
    // attribute keeps the XML well-formed.
    static constexpr std::array values { "",
                                         "nan",
                                         "inf",
                                         "-1e300",
                                         "1e38",
                                         "2147483647",
                                         "-2147483648",
                                         "-1",
                                         "0",
                                         "1",
                                         "2",
                                         "3",
                                         "63",
                                         "64",
                                         "65",
                                         "0.5",
                                         "abc",
                                         "..",
                                         "../../escaped",
                                         "2000000000.AAAA",
                                         "9:99,4:-1",
                                         "2,9,1e30,-9,0,1e30" };

    if (random.nextInt (3) == 0)
        return damageBytes (std::move (text), random);

    // Drawn once per text, so that some texts have about half of their attributes replaced and
    // others about one in thirty.
    const int oneIn = 2 + random.nextInt (30);

    // The value starts two characters after the match and ends before the next quote. In a="12"
    // the match is at 1 and the closing quote at 5, so 5 - 1 - 2 = 2 characters are replaced. The
    // search goes on from the start of the value, which also works when the new value is empty.
    for (auto start = text.find ("=\""); start != text.npos; start = text.find ("=\"", start + 2))
        if (random.nextInt (oneIn) == 0)
            text.replace (start + 2, text.find ('"', start + 2) - start - 2,
                          values[(size_t) random.nextInt ((int) values.size())]);

    return text;
}

std::string bytesOf (const juce::File& file)
{
    juce::MemoryBlock block;
    file.loadFileAsData (block);
    return { block.begin(), block.end() };
}

juce::File writeBytes (const juce::File& file, const std::string& data)
{
    // appendData adds to what is there, so the old file has to go first. Creating the file
    // explicitly makes sure that it exists even when the damage has left no bytes to write.
    file.deleteFile();
    file.create();
    file.appendData (data.data(), data.size());
    return file;
}

/** Every file below a folder, with its size. */
std::map<juce::String, juce::int64> filesBelow (const juce::File& folder)
{
    std::map<juce::String, juce::int64> files;

    // Lists folders as well, so that an empty folder left behind by an import is noticed too.
    for (const auto& file : folder.findChildFiles (juce::File::findFilesAndDirectories, true))
        files[file.getRelativePathFrom (folder)] = file.getSize();

    return files;
}

struct DamagedFiles : EditorTest
{
    DamagedFiles()
    {
        prepare (processor, 48000);
        openEditor();
    }

    /** A busy patch without the parameters that are at their default, so that damage hits what matters. */
    juce::ValueTree busyState()
    {
        // Taken before the edits, as the reference that tells which parameters have been changed.
        const auto newPatch = processor.createStateTree().getChild (0);
        RandomEdits (processor, 3).makeEdits (70);
        // The constructor of RandomEdits has written this file, so the load has to follow it.
        processor.loadSample (0, scratchFile ("tone.wav"));
        // Drops the pins that the random edits made, so the saved state holds just the one added
        // below.
        processor.pinsTree.removeAllChildren (nullptr);
        processor.layoutTree.setProperty (LayoutKeys::favoriteModules, "1:1", nullptr);

        auto state = processor.createStateTree();
        juce::ValueTree edited (StateIds::parameters);

        // Matches the nodes by index, so both trees must list the parameters in the same order.
        // The nodes are copied because a tree node has a single parent, and moving them would
        // shift the indices still to be visited.
        for (int index = 0; index < numParameters; ++index)
            if (const auto node = state.getChild (0).getChild (index);
                ! node.isEquivalentTo (newPatch.getChild (index)))
                edited.appendChild (node.createCopy(), nullptr);

        state.removeChild (0, nullptr);
        // Goes back in as child 0, the place where the parameters are looked up above.
        state.addChild (edited, 0, nullptr);

        // The pin holds a copy made before the pin is added, so the state does not contain itself.
        const juce::ValueTree pin { StateIds::pin,
                                    { { StateIds::pinName, "Pin" }, { StateIds::pinTime, 1 } },
                                    { state.createCopy() } };
        state.getChildWithName (StateIds::pins).appendChild (pin, nullptr);
        return state;
    }

    /** What was refused has changed nothing; what was accepted plays and paints. */
    void tryLoad (const std::function<bool()>& load)
    {
        const auto before = processor.createStateTree();

        if (! load())
        {
            EXPECT_TRUE (processor.createStateTree().isEquivalentTo (before));
            return;
        }

        ++numAccepted;
        EXPECT_TRUE (playsFinite (processor, 128));

        // Looked up for each load, since tests open the editor again between loads.
        auto& canvas = *findChild<PatchCanvasComponent> (*editor);
        const auto groups = canvas.readPatch().groups();
        // Shows the main level or the first group, so that damaged groups are painted from inside
        // as well.
        canvas.setCurrentGroup (groups.empty() || random.nextBool() ? mainLevel : groups.front());
        canvas.refresh();
        pumpMessages (1);
        // The picture is not compared; drawing it without trouble is the test.
        snapshotOf (*editor, 0.25f);
    }

    juce::Random random { 1 };
    int numAccepted = 0;
};

// Leaves out the XML header, whose own attributes would otherwise draw some of the damage.
constexpr auto plainXml = [] { return juce::XmlElement::TextFormat().withoutHeader().singleLine(); };
} // namespace

TEST_F (DamagedFiles, HostStates)
{
    juce::MemoryOutputStream whole;
    busyState().writeToStream (whole);

    for (int round = 0; round < stressRounds (100); ++round)
    {
        SCOPED_TRACE (round);
        // Built from pointer and size because the binary state may contain zero bytes, which would
        // end a plain C string.
        const auto data = damageBytes ({ static_cast<const char*> (whole.getData()), whole.getDataSize() }, random);

        tryLoad (
            [&]
            {
                // setStateInformation returns nothing, so a change in the restore count is what
                // shows that the state was accepted.
                const auto restores = processor.getRestoreCount();
                processor.setStateInformation (data.data(), (int) data.size());
                return processor.getRestoreCount() != restores;
            });
    }

    EXPECT_GT (numAccepted, 0);
}

TEST_F (DamagedFiles, PresetsAndTheirPins)
{
    const auto whole = busyState().toXmlString (plainXml()).toStdString();

    for (int round = 0; round < stressRounds (60); ++round)
    {
        SCOPED_TRACE (round);
        writeBytes (presetFile ("User/Damaged"), damageXml (whole, random));

        PresetStore store (processor);
        // Searching and reading the info open the damaged preset by other ways than loading. Their
        // results are free to vary, so they are not checked.
        store.searchPresets ("a", Banks::all);
        store.getPresetInfo ("User/Damaged");
        tryLoad ([&] { return store.loadPreset ("User/Damaged"); });

        // Rounds 0, 6, 12 and so on also restore the first pin, whose state was damaged along with
        // the preset around it.
        if (round % 6 == 0)
        {
            processor.restorePin (0);
            openEditor();
        }
    }

    EXPECT_GT (numAccepted, 0);
}

TEST_F (DamagedFiles, Banks)
{
    processor.loadSample (0, writeWav (scratchFile ("kick.wav"), monoBuffer ({ 0.5f })));
    writePreset ("Drums/Sub/Kick", "artist='Me'",
                 "samplePath0='" + processor.layoutTree[LayoutKeys::samplePath[0]].toString() + "'");

    PresetStore store (processor);
    const auto bank = scratchFile ("Drums.tmesh-bank");
    ASSERT_EQ (store.exportBank ("Drums", bank), BankOutcome::done);
    const auto whole = bytesOf (bank);
    // One level above the user folder, so that files written outside it by a path such as
    // "../../escaped" are seen.
    const auto home = getUserFolder().getParentDirectory();

    for (int round = 0; round < stressRounds (100); ++round)
    {
        SCOPED_TRACE (round);
        getSamplesFolder().deleteRecursively();
        getSamplesFolder();
        writeBytes (bank, damageXml (whole, random));

        // Listed after the damaged bank is written, so that the bank itself is no difference.
        auto before = filesBelow (home);
        const auto import = store.importBank (bank);
        auto after = filesBelow (home);

        if (import.outcome == BankOutcome::done)
        {
            const juce::String library = "Thudmesh" + juce::String (juce::File::getSeparatorString());

            // A finished import may add presets and samples, so both lists lose those folders
            // before they are compared. After a refusal they stay in, and the import must not have
            // left anything there either.
            for (auto* files : { &before, &after })
                std::erase_if (*files,
                               [&] (const auto& file) {
                                   return file.first.startsWith (library + "Presets")
                                          || file.first.startsWith (library + "Samples");
                               });

            tryLoad ([&] { return store.loadPreset (store.getPresetNames (import.bank)[0]); });
            // Removes the imported bank, so that the next round starts without it.
            store.getBankFolder (import.bank).deleteRecursively();
        }

        EXPECT_EQ (after, before);
    }

    EXPECT_GT (numAccepted, 0);
}

TEST_F (DamagedFiles, Settings)
{
    const std::pair<const char*, std::string> files[] { { "settings.xml", "<THUDMESH_SETTINGS renderer=\"1\"/>" },
                                                        { "update.xml", "<UPDATE skipVersion=\"0.3.0\"/>" },
                                                        { "favorites.txt", "Factory/Init\r\nUser/Mine\r\n" } };

    for (int round = 0; round < stressRounds (20); ++round)
    {
        // The favourites have no attributes, so they change only in the one case out of three
        // where damageXml falls back to damaging bytes.
        for (const auto& [name, whole] : files)
            writeBytes (userFile (name), damageXml (whole, random));

        EXPECT_THAT (readMachineSetting(), testing::AnyOf (-1, 0, 1));
        openEditor();
        // A damaged list of favourites must still accept a new entry.
        EXPECT_TRUE (PresetStore (processor).setFavourite ("Factory/Init", true));
    }
}

TEST_F (DamagedFiles, Samples)
{
    setModule (processor, 0, { ModuleKind::utility, (int) UtilityType::sample });
    const auto audio = monoBuffer (sine (440, 0.5f, 3000));

    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    for (const juce::String extension : { ".wav", ".aiff", ".flac", ".ogg" })
    {
        const auto file = scratchFile ("sample" + extension);
        std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();
        const auto options =
            juce::AudioFormatWriterOptions().withSampleRate (44100).withNumChannels (1).withBitsPerSample (16);
        // The writer takes over the stream and is destroyed at the end of this statement, which
        // completes the file. Keeping it in a variable would let bytesOf read a file that is not
        // finished.
        formats.findFormatForFileExtension (extension)
            ->createWriterFor (stream, options)
            ->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
        const auto whole = bytesOf (file);

        for (int round = 0; round < stressRounds (25); ++round)
        {
            SCOPED_TRACE (extension + " " + juce::String (round));
            const size_t header = 64;
            // Every fourth round damages bytes anywhere in the file, and the others stay within
            // the first 64, where a hit is likelier to upset the reader than one among the audio
            // data. Each round writes to a new name, so the intact file is kept.
            const auto damaged = writeBytes (file.getNonexistentSibling(),
                                             damageBytes (whole, random, round % 4 == 0 ? whole.size() : header));
            tryLoad ([&] { return processor.loadSample (0, damaged); });
            // Runs after a refusal too, when it works on whatever the slot held before.
            processor.normalizeSample (0);
        }
    }

    EXPECT_GT (numAccepted, 0);
}
} // namespace Thudmesh
