#include "platform/SafeReaders.h"
#include "tests/support/StateTrees.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/Window.h"
#include "tools/host/AudioFiles.h"
#include "tools/host/EditorWindow.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/WindowSystem.h"
#include "ui/common/DisplayConnection.h"

#include <gmock/gmock.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivstunits.h>

namespace Thudmesh::Host
{
namespace
{
struct HostRun
{
    juce::uint32 exitCode;
    juce::String output;
};

// Expects the host program beside the running test executable. The launcher's words come first, so
// that env can change the display for the child alone. The output is trimmed, which lets a test
// take any newline left in it as a sign of a second line.
HostRun runHost (juce::StringArray arguments, const juce::StringArray& launcher = {})
{
    auto command = launcher;
    command.add (juce::File::getSpecialLocation (juce::File::currentExecutableFile)
                     .getSiblingFile ("thudmesh-host")
                     .getFullPathName());
    command.addArray (arguments);

    juce::ChildProcess host;
    EXPECT_TRUE (host.start (command));
    const auto output = host.readAllProcessOutput();
    host.waitForProcessToFinish (-1);
    return { host.getExitCode(), output.trim() };
}

juce::String pathOf (const char* name)
{
    return scratchFile (name).getFullPathName();
}

#if JUCE_LINUX
/** An X server with nothing on it: no window manager, and no -noreset to keep what a client leaves behind. */
class BareXServer
{
public:
    BareXServer()
    {
        EXPECT_TRUE (
            server.start ("Xvfb -displayfd 1 -screen 0 1600x1200x24 -nolisten tcp", juce::ChildProcess::wantStdOut));
        std::array<char, 16> number {};
        // Xvfb writes the number once it is ready for clients, so this read also waits for the
        // server to come up.
        server.readProcessOutput (number.data(), (int) number.size() - 1);
        display = ":" + juce::String (number.data()).trim();
    }

    ~BareXServer() { server.kill(); }

    juce::StringArray launcher() const { return { "env", "DISPLAY=" + display }; }

private:
    juce::ChildProcess server;
    juce::String display;
};

/** Stands where an X server would, counts the programs that connect to it, and turns each away at once. */
class CountingDisplay
{
public:
    // Port 0 lets the system pick a free port, so that tests running side by side do not collide;
    // name() then works the display number out from the port.
    CountingDisplay() { EXPECT_TRUE (listener.createListener (0, "127.0.0.1")); }

    // An X server listens for its display n on the TCP port 6000 + n.
    juce::String name() const { return "127.0.0.1:" + juce::String (listener.getBoundPort() - 6000); }
    juce::StringArray launcher() const { return { "env", "DISPLAY=" + name() }; }

    int connections() const { return count; }

private:
    // Waits at most 20 ms at a time so that a request to stop is soon noticed. The client is
    // closed as soon as its unique_ptr goes out of scope, right after it has been counted.
    void answer (const std::stop_token& stop)
    {
        while (! stop.stop_requested())
            if (listener.waitUntilReady (true, 20) == 1)
                if (const std::unique_ptr<juce::StreamingSocket> client { listener.waitForNextConnection() })
                    ++count;
    }

    juce::StreamingSocket listener;
    std::atomic<int> count = 0;
    // Stays the last member: members are destroyed in reverse order, so the thread is stopped and
    // joined while the listener and the count it uses still exist.
    std::jthread answering { [this] (std::stop_token stop) { answer (stop); } };
};
#endif
} // namespace

TEST (Bundle, TellsAHostWhoItIsAndTakesOnlyStereo)
{
    const HostedPlugin plugin;
    const auto description = plugin->getPluginDescription();

    EXPECT_EQ (description.name, "THUDMESH");
    EXPECT_EQ (description.manufacturerName, "THUDMESH");
    EXPECT_EQ (description.version, "0.2.2");
    EXPECT_EQ (description.category, "Fx|Distortion");
    EXPECT_TRUE (plugin->acceptsMidi());
    EXPECT_FALSE (plugin->producesMidi());
    EXPECT_EQ (plugin->getParameters()[numParameters - 1]->getName (99), "Mod 16: Mix (%)");

    const auto manifest = HostedPlugin::bundle().getChildFile ("Contents/Resources/moduleinfo.json").loadFileAsString();

    for (const auto* text : { "ABCDEF019182FAEB546D7178546D3031", "ABCDEF011234ABCD546D7178546D3031", "VST 3.8.0" })
        EXPECT_TRUE (manifest.contains (text)) << text;

    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    // Only stereo in and stereo out is accepted; mono on either side must be refused.
    EXPECT_TRUE (plugin->checkBusesLayoutSupported ({ { stereo }, { stereo } }));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported ({ { mono }, { stereo } }));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported ({ { stereo }, { mono } }));

    // The framework's hosting lists programs only of a plug-in with more than one, so ask as other hosts do.
    Steinberg::Vst::IUnitInfo* units = nullptr;
    plugin->getVST3Client()->getIComponentPtr()->queryInterface (Steinberg::Vst::IUnitInfo::iid, (void**) &units);
    ASSERT_NE (units, nullptr);
    Steinberg::Vst::ProgramListInfo programs {};
    ASSERT_EQ (units->getProgramListCount(), 1);
    units->getProgramListInfo (0, programs);
    EXPECT_EQ (programs.programCount, 1);
    Steinberg::Vst::String128 name {};
    units->getProgramName (programs.id, 0, name);
    // The SDK's String128 holds UTF-16 units, so it is cast to the character type that the
    // framework's UTF-16 pointer reads.
    EXPECT_EQ (juce::String (juce::CharPointer_UTF16 ((const juce::CharPointer_UTF16::CharType*) name)), "Init");
    // queryInterface handed out a counted reference, which has to be given back.
    units->release();
}

TEST (Bundle, APatchSurvivesTheProjectFileAndTwoInstancesKeepApart)
{
    auto& source = freshProcessor();
    source.params.set ({ 9, Param::eqQ1 }, 3.7f);
    source.addCable (9, 64, 33, 0);
    source.setModuleName (9, "Air");
    source.addPin ("Verse");

    const HostedPlugin first, second;
    const auto stateOf = [] (const HostedPlugin& plugin)
    {
        const auto block = plugin.getState();
        return readTreeSafely (block.getData(), block.getSize());
    };

    // Taken before the first instance gets its state, so that anything the two instances share
    // within the loaded bundle would show as a difference in the second.
    const auto untouched = stateOf (second);
    first.setState (source.createStateTree());
    EXPECT_TRUE (stateOf (second).isEquivalentTo (untouched));

    // Here the state travels as the data a host keeps in its project, from the first instance to
    // the second, and must still match the processor it came from.
    loadState (*second, savedState (*first));
    EXPECT_TRUE (stateOf (second).isEquivalentTo (source.createStateTree()));
}

TEST (Bundle, ShowsAHostEveryParameterInTheTablesOrderWithItsIdNameStepsAndDefault)
{
    const HostedPlugin plugin;
    const auto& parameters = plugin->getParameters();
    // A host is shown more parameters than the table has, so the count is only a lower bound. The
    // table's own must come first, as the loop looks them up by their index.
    ASSERT_GT (parameters.size(), numParameters);
    int mismatches = 0;

    for (int index = 0; index < numParameters; ++index)
    {
        const auto ref = ParamRef::fromIndex (index);
        const auto& spec = ref.spec();
        const auto& [start, end, step, skew] = spec.range;
        const auto* hosted = plugin->getHostedParameter (index);

        // A VST3 parameter id is a 31-bit number, here the hash of the text id with its top bit
        // cleared. Changing a text id would thus change the number by which hosts store
        // automation.
        const auto id = juce::String ((juce::uint32) ref.id().hashCode() & 0x7fffffff);
        // The framework gives a host the steps only of a switch or a choice.
        const auto steps = spec.type == ParamSpec::Type::toggle   ? 2
                           : spec.type == ParamSpec::Type::choice ? (int) spec.items.size()
                                                                  : juce::AudioProcessor::getDefaultNumParameterSteps();
        // Only numbers follow the range's skew. Switches and choices are spread evenly: a default
        // of 2 in a range from 0 to 5 is 0.4.
        const auto defaultValue =
            spec.type == ParamSpec::Type::number
                ? juce::NormalisableRange (start, end, step, skew).convertTo0to1 (ref.defaultValue())
                : (ref.defaultValue() - start) / (end - start);

        const bool matches = hosted->getParameterID() == id && hosted->getName (128) == ref.displayName()
                             && hosted->getNumSteps() == steps
                             && std::abs (hosted->getDefaultValue() - defaultValue) < 1.0e-6f;

        if (! matches && ++mismatches <= 5)
            ADD_FAILURE() << ref.id() << ": " << hosted->getParameterID() << " " << hosted->getName (128) << " "
                          << hosted->getNumSteps() << " steps, default " << hosted->getDefaultValue();
    }

    EXPECT_EQ (mismatches, 0);

    // Every parameter lies in the root unit, as the framework's hosting rebuilds the units.
    EXPECT_TRUE (plugin->getParameterTree().getSubgroups (true).isEmpty());
    EXPECT_EQ (plugin->getParameterTree().getParameters (false).size(), parameters.size());
}

TEST (Bundle, EveryParameterReadsBackWhatItHoldsAndARestoreGivesBackTheStateItSaved)
{
    const HostedPlugin plugin;
    const auto& parameters = plugin->getParameters();
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    juce::Random random (13);

    const auto send = [&] (ParamRef ref, float value) { parameters[ref.index()]->setValue (value); };

    // The host hears of a snapped value from the plug-in's next timer tick. A legacy Retrigger left on must not
    // take over the Note trigger saved beside it.
    const auto setAll = [&]
    {
        for (int index = 0; index < numParameters; ++index)
            parameters[index]->setValue (random.nextFloat());

        send (Global::lfo1Retrigger, 1);
        send (Global::lfo1Trigger, 1);
        // The second LFO gets the opposite trigger to the first, so that an active Retrigger is
        // saved beside both ends of the trigger's range.
        send (lfoParam (Global::lfo1Retrigger, 1), 1);
        send (lfoParam (Global::lfo1Trigger, 1), 0);
        pumpMessages (200);
    };

    const auto readAll = [&]
    {
        std::vector<float> values;

        for (int index = 0; index < numParameters; ++index)
            values.push_back (parameters[index]->getValue());

        return values;
    };

    // What the plug-in holds of what was sent. A host is told of a switch, a choice or a whole number that snapped,
    // but not of a finer step, which it could only take for a change of its own.
    const auto heldOf = [] (ParamRef ref, float sent)
    {
        // Goes from the normalised value to the real one, snaps it there and goes back. In an even
        // range from 0 to 10 with a step of 1, 0.123 becomes 1.23, then 1, then 0.1.
        const auto& [start, end, step, skew] = ref.spec().range;
        const juce::NormalisableRange range (start, end, step, skew);
        return range.convertTo0to1 (range.snapToLegalValue (range.convertFrom0to1 (sent)));
    };

    // With six kinds, 0.11 * 5 = 0.55 rounds to 1 and reads back as 1/5; for the stack, 0.52 * 15
    // = 7.8 rounds to 8 and reads as 8/15. The last three are finer steps and read back just as
    // they were sent.
    const std::tuple<ParamRef, float, float> snaps[] {
        { { 0, Param::bypass }, 0.72f, 1.0f },     { { 0, Param::bypass }, 0.27f, 0.0f },
        { { 0, Param::kind }, 0.11f, 1.0f / 5 },   { { 0, Param::stack }, 0.52f, 8.0f / 15 },
        { { 0, Param::wet }, 0.123f, 0.123f },     { { 0, Param::filterCutoff }, 0.3123457f, 0.3123457f },
        { { 0, Param::distDrive }, 0.31f, 0.31f },
    };

    for (const auto& [ref, sent, read] : snaps)
    {
        send (ref, sent);
        pumpMessages (200);
        EXPECT_FLOAT_EQ (parameters[ref.index()]->getValue(), read) << ref.id() << " " << sent;
    }

    setAll();
    auto held = readAll();

    // Switches and choices already read back snapped. Numbers may still show what was sent, so
    // they are snapped here to what a restore will give.
    for (int index = 0; index < numParameters; ++index)
        if (const auto ref = ParamRef::fromIndex (index); ref.spec().type == ParamSpec::Type::number)
            held[(size_t) index] = heldOf (ref, held[(size_t) index]);

    const auto saved = plugin.getState();

    // Restored over values that are still only the parameters', and over values that a save has put in the tree.
    for (const bool isSavedBefore : { false, true })
    {
        // Draws new random values, since the generator moves on with each call. The restore
        // therefore has real changes to make instead of finding the saved values already in place.
        setAll();

        if (isSavedBefore)
            plugin.getState();

        plugin.setState (saved);
        pumpMessages (200);
        const auto restored = readAll();
        int mismatches = 0;

        for (int index = 0; index < numParameters; ++index)
            if (std::abs (restored[(size_t) index] - held[(size_t) index]) > 1.0e-6f && ++mismatches <= 5)
                ADD_FAILURE() << ParamRef::fromIndex (index).id() << " held " << held[(size_t) index] << " but reads "
                              << restored[(size_t) index] << (isSavedBefore ? " after a save" : "");

        EXPECT_EQ (mismatches, 0) << (isSavedBefore ? "after a save" : "");
        // Saving again must give the same bytes, which also covers state that no parameter shows.
        EXPECT_TRUE (plugin.getState() == saved) << (isSavedBefore ? "after a save" : "");
    }
}

TEST (Bundle, AllNotesOffAndAllSoundOffReachTheEngineOnAnyChannel)
{
    // A Sub Generator sounds while a note is held; its release of 120 ms takes it 40 dB down well within the 0.8 s
    // left.
    auto& source = freshProcessor();
    // Takes the fresh patch's own cables off module 1, so that the output carries the Sub
    // Generator alone.
    source.removeModuleCables (1);
    source.addCable (0, outputNode, 100, 0);
    setModule (source, 0, { ModuleKind::utility, (int) UtilityType::subGenerator });
    const auto patch = source.createStateTree();

    // Plays one second in a new instance, so no note or tail is carried over from the call before.
    // Without a controller the note is simply held to the end.
    const auto tailAfter = [&] (std::optional<juce::MidiMessage> controller)
    {
        const HostedPlugin plugin;
        plugin.setState (patch);
        constexpr int rate = 48000, frames = 512;
        plugin->setRateAndBufferSizeDetails (rate, frames);
        plugin->prepareToPlay (rate, frames);
        juce::AudioBuffer<float> block (2, frames);
        juce::MidiBuffer midi;
        float tail = 0;

        // 48000 / 512 gives 93 whole blocks. The controller comes at block 20, about 0.21 s in, by
        // which time the note is sounding.
        for (int index = 0; index < rate / frames; ++index)
        {
            block.clear();
            midi.clear();

            if (index == 0)
                midi.addEvent (juce::MidiMessage::noteOn (1, 45, 0.8f), 0);
            else if (index == 20 && controller)
                midi.addEvent (*controller, 0);

            plugin->processBlock (block, midi);
            // Overwritten by each block, so the level returned is that of the last one.
            tail = block.getRMSLevel (0, 0, frames);
        }

        plugin->releaseResources();
        return tail;
    };

    // Shows that the note does last when nothing stops it; otherwise the silence expected below
    // would prove nothing.
    const auto held = tailAfter ({});
    EXPECT_GT (held, 0.05f);

    // The note was played on channel 1, while these messages come on 9 and 16. A hundredth of the
    // held level is the 40 dB.
    for (const auto& controller : { juce::MidiMessage::allNotesOff (9), juce::MidiMessage::allSoundOff (16) })
        EXPECT_LT (tailAfter (controller), held / 100) << controller.getDescription();
}

TEST (HostProgram, RendersAFileThroughAPreset)
{
    auto& source = freshProcessor();
    source.removeModuleCables (1);
    source.addCable (inputNode, outputNode, 50, 0);
    source.createStateTree().createXml()->writeTo (scratchFile ("half.xml"));
    writeWav (scratchFile ("in.wav"), monoBuffer (std::vector (1000, 0.5f)), 44100);

    const auto run = runHost ({ "--preset", pathOf ("half.xml"), "--render", pathOf ("in.wav"), pathOf ("out.wav") });
    ASSERT_EQ (run.exitCode, 0u) << run.output;

    const auto out = readAudioFile (scratchFile ("out.wav"));
    EXPECT_EQ (out.sampleRate, 44100);
    ASSERT_EQ (out.audio.getNumSamples(), 1000);
    // The input of 0.5 is halved by the cable's amount of 50 and scaled by a further 0.8, giving
    // 0.2. Reading channel 1 shows that the mono file reached the right side too, and the last
    // sample that the level has settled.
    EXPECT_NEAR (out.audio.getSample (1, 999), 0.5 * 0.5 * 0.8, 1e-6);
}

TEST (HostProgram, SavesAScreenshotOfTheEditor)
{
#if JUCE_LINUX
    const BareXServer server;
    const auto run = runHost ({ "--screenshot", pathOf ("editor.png") }, server.launcher());
#else
    const auto run = runHost ({ "--screenshot", pathOf ("editor.png") });
#endif
    ASSERT_EQ (run.exitCode, 0u) << run.output;

    const auto image = juce::ImageFileFormat::loadFrom (scratchFile ("editor.png"));
    ASSERT_GT (image.getWidth(), 900);
    std::set<juce::uint32> colours;

    // Samples the diagonal. An editor that was never painted would give one colour or very few,
    // far from the more than 20 required.
    for (int y = 0; y < image.getHeight(); ++y)
        colours.insert (image.getPixelAt (y, y).getARGB());

    EXPECT_GT (colours.size(), 20u);
}

#if JUCE_LINUX
TEST (HostProgram, WithoutADisplayRendersItsOwnSignalAndSaysWhere)
{
    // Without the variable the framework would try the first display; ":9999" has no server.
    const juce::StringArray launchers[] { { "env", "-u", "DISPLAY" }, { "env", "DISPLAY=:9999" } };

    for (const auto& launcher : launchers)
    {
        const auto run = runHost ({}, launcher);
        ASSERT_EQ (run.exitCode, 0u) << run.output;

        // The program names the file it chose at the end of its message, so the path is whatever
        // follows the last " to ".
        const auto demo = readAudioFile (run.output.fromLastOccurrenceOf (" to ", false, false));
        EXPECT_GT (demo.audio.getRMSLevel (0, 0, demo.audio.getNumSamples()), 0.05f) << launcher[1];
    }
}

TEST (HostProgram, RendersWithoutConnectingToTheDisplay)
{
    writeWav (scratchFile ("in.wav"), monoBuffer (std::vector (1000, 0.5f)), 44100);
    const CountingDisplay display;

    const auto run = runHost ({ "--render", pathOf ("in.wav"), pathOf ("out.wav") }, display.launcher());
    ASSERT_EQ (run.exitCode, 0u) << run.output;
    EXPECT_EQ (readAudioFile (scratchFile ("out.wav")).audio.getNumSamples(), 1000);
    // The display turns clients away, so a render that tried it might still succeed. Only the
    // count shows that no attempt was made.
    EXPECT_EQ (display.connections(), 0);
}
#endif

#if JUCE_LINUX
TEST (Bundle, CreatedPlayedAndSavedConnectsToNoDisplay)
{
    // In a process of its own, where the framework has not been loaded before.
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    const auto playAndSave = []
    {
        const CountingDisplay display;
        // Has to be set before the bundle is loaded, so that any attempt to connect goes to the
        // counting display.
        setenv ("DISPLAY", display.name().toRawUTF8(), 1);

        {
            const HostedPlugin plugin;
            plugin->prepareToPlay (48000, 512);
            juce::AudioBuffer<float> block (2, 512);
            juce::MidiBuffer midi;
            block.clear();
            plugin->processBlock (block, midi);
            plugin.setState (plugin.getState());
            // Gives timers and messages that the plug-in may have queued half a second to run, as
            // a connection could also come from one of those.
            pumpMessages (500);
        }

        // The count itself is the exit code, so a single connection already makes the expected 0
        // fail. The block above has ended by then, so unloading the plug-in is covered too.
        std::exit (display.connections());
    };

    EXPECT_EXIT (playAndSave(), testing::ExitedWithCode (0), "");
}

TEST (Bundle, AHostWithoutAWindowOfItsOwnOutlivesTheDisplayThatShowedTheEditor)
{
    // In a process of its own, on a server of its own: Xlib would end it when the server goes.
    GTEST_FLAG_SET (death_test_style, "threadsafe");

    const auto showEditorThenLoseTheServer = []
    {
        juce::ChildProcess server;
        server.start ("Xvfb -displayfd 1 -noreset -screen 0 1600x1200x24 -nolisten tcp",
                      juce::ChildProcess::wantStdOut);
        std::array<char, 16> number {};
        server.readProcessOutput (number.data(), (int) number.size() - 1);
        const auto display = ":" + juce::String (number.data()).trim();
        setenv ("DISPLAY", display.toRawUTF8(), 1);

        // The exit code 2 sets a failed preparation apart from a crash later on; either one fails
        // the test.
        if (! createWindowManagerAtoms (display.toRawUTF8()))
            std::exit (2);

        const HostedPlugin plugin;
        plugin->prepareToPlay (48000, 512);

        {
            // The window must be closed again before the connection is let go, hence the block
            // around it.
            const EditorWindow window (*plugin);
            pumpMessages (500);
        }

        // Like a host that has no window left, this one lets go of its own connection.
        letGoOfTheDisplayOnceNoWindowIsLeft();
        pumpMessages (200);
        server.kill();
        // Leaves a second for the message loop to meet the lost connection, if anything still
        // holds one. The audio block and the state after it show that the plug-in still works.
        pumpMessages (1000);

        juce::AudioBuffer<float> block (2, 512);
        juce::MidiBuffer midi;
        block.clear();
        plugin->processBlock (block, midi);
        plugin->getStateInformation (*std::make_unique<juce::MemoryBlock>());

        // Only whether it lives so far is in question; what it leaves behind at exit is not.
        std::_Exit (0);
    };

    EXPECT_EXIT (showEditorThenLoseTheServer(), testing::ExitedWithCode (0), "");
}
#endif

TEST (HostProgram, ABadArgumentOrFileGetsOneLine)
{
    // A valid input file, so that each case that uses it can fail only for the reason it is listed
    // for.
    writeWav (scratchFile ("in.wav"), monoBuffer ({ 0.5f }));
    scratchFile ("other.xml").replaceWithText ("<OTHER/>");

    const std::pair<juce::StringArray, const char*> cases[] {
        { { "--loud" }, "--loud" },
        { { "--render", pathOf ("in.wav") }, "lacks a file" },
        { { "--render", pathOf ("absent.wav"), pathOf ("out.wav") }, "absent.wav" },
        { { "--render", pathOf ("in.wav"), pathOf ("no/folder.wav") }, "folder.wav" },
        { { "--preset", pathOf ("other.xml") }, "other.xml" },
    };

    for (const auto& [arguments, culprit] : cases)
    {
        // An exit code of 1 separates a reported error from a crash, and the message must name the
        // argument or file at fault within a single line.
        const auto run = runHost (arguments);
        EXPECT_EQ (run.exitCode, 1u) << culprit;
        EXPECT_TRUE (run.output.contains (culprit) && ! run.output.containsChar ('\n')) << run.output;
    }
}
} // namespace Thudmesh::Host
