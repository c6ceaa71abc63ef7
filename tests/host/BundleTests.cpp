#include "platform/SafeReaders.h"
#include "tests/support/StateTrees.h"
#include "tests/support/TemporaryUser.h"
#include "tools/host/AudioFiles.h"
#include "tools/host/HostedPlugin.h"

#include <gmock/gmock.h>

namespace Thudmesh::Host
{
namespace
{
struct HostRun
{
    juce::uint32 exitCode;
    juce::String output;
};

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
    CountingDisplay() { EXPECT_TRUE (listener.createListener (0, "127.0.0.1")); }

    // An X server listens for its display n on the TCP port 6000 + n.
    juce::StringArray launcher() const
    {
        return { "env", "DISPLAY=127.0.0.1:" + juce::String (listener.getBoundPort() - 6000) };
    }

    int connections() const { return count; }

private:
    void answer (const std::stop_token& stop)
    {
        while (! stop.stop_requested())
            if (listener.waitUntilReady (true, 20) == 1)
                if (const std::unique_ptr<juce::StreamingSocket> client { listener.waitForNextConnection() })
                    ++count;
    }

    juce::StreamingSocket listener;
    std::atomic<int> count = 0;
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
    EXPECT_EQ (plugin->getParameters()[25611]->getName (99), "Mod 16: Mix (%)");

    const auto manifest = HostedPlugin::bundle().getChildFile ("Contents/Resources/moduleinfo.json").loadFileAsString();

    for (const auto* text : { "ABCDEF019182FAEB546D7178546D3031", "ABCDEF011234ABCD546D7178546D3031", "VST 3.8.0" })
        EXPECT_TRUE (manifest.contains (text)) << text;

    const auto mono = juce::AudioChannelSet::mono(), stereo = juce::AudioChannelSet::stereo();
    EXPECT_TRUE (plugin->checkBusesLayoutSupported ({ { stereo }, { stereo } }));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported ({ { mono }, { stereo } }));
    EXPECT_FALSE (plugin->checkBusesLayoutSupported ({ { stereo }, { mono } }));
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

    const auto untouched = stateOf (second);
    first.setState (source.createStateTree());
    EXPECT_TRUE (stateOf (second).isEquivalentTo (untouched));

    loadState (*second, savedState (*first));
    EXPECT_TRUE (stateOf (second).isEquivalentTo (source.createStateTree()));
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
    EXPECT_EQ (display.connections(), 0);
}
#endif

TEST (HostProgram, ABadArgumentOrFileGetsOneLine)
{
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
        const auto run = runHost (arguments);
        EXPECT_EQ (run.exitCode, 1u) << culprit;
        EXPECT_TRUE (run.output.contains (culprit) && ! run.output.containsChar ('\n')) << run.output;
    }
}
} // namespace Thudmesh::Host
