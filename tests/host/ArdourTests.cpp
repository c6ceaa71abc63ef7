/*
 * Runs an installed Ardour 7 in child processes to see how the plug-in bundle behaves in a real
 * workstation. Before each test the fixture links the bundle into a scratch home and has Ardour's
 * scanner describe it; without Ardour, or in a build with sanitizers, the tests are skipped. Lua
 * scripts then build, play and save sessions in a scratch folder, and the tests judge the lines
 * the scripts print, the session files they leave or the audio exported from them.
 */
#include "model/Parameters.h"
#include "tests/support/TemporaryUser.h"
#include "tools/host/HostedPlugin.h"

#include <gmock/gmock.h>

#include <thread>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define THUDMESH_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
// GCC announces these sanitizers by macros, Clang by __has_feature. The second check is nested
// because a preprocessor that lacks __has_feature could not parse the call within the same
// condition.
#define THUDMESH_SANITIZED 1
#endif
#endif

#if JUCE_LINUX
namespace Thudmesh::Host
{
namespace
{
/** Debian's Ardour 7, headless on its Dummy backend, in a home of its own whose only VST3 plug-in is the bundle. */
class Ardour : public testing::Test
{
protected:
    // A skip or a failed assertion in here keeps the test's body from running, so the tests can
    // count on a bundle that is linked and scanned.
    void SetUp() override
    {
        if (! libraries.isDirectory() || ! juce::File ("/usr/bin/ardour7-lua").existsAsFile())
            GTEST_SKIP() << "Ardour 7 is not installed: scripts/setup installs Debian's ardour package";

#ifdef THUDMESH_SANITIZED
        GTEST_SKIP() << "A bundle built with sanitizers loads only into a program that holds their runtime";
#endif

        home.getChildFile (".vst3").createDirectory();
        const auto link = home.getChildFile (".vst3/THUDMESH.vst3");
        ASSERT_TRUE (HostedPlugin::bundle().createSymbolicLink (link, true));

        // The workstation finds a VST3 plug-in only once its scanner has described it.
        const auto scan =
            run ({ "LD_LIBRARY_PATH=" + libraries.getFullPathName(),
                   libraries.getChildFile ("ardour-vst3-scanner").getFullPathName(), "-q", link.getFullPathName() });
        ASSERT_EQ (scan.first, 0u) << scan.second;
    }

    /** The exit code and the output of a command run in the workstation's home, with no display unless one is named.
        One that hangs is ended after two minutes.
    */
    std::pair<juce::uint32, juce::String> run (const juce::StringArray& command, const juce::String& display = {})
    {
        juce::ChildProcess process;
        start (process, command, display);
        std::atomic<bool> hung = false;
        juce::String output;

        {
            // The watching thread has a block of its own: leaving the block asks the thread to
            // stop and joins it, so hung has its final value before the return statement reads it.
            const std::jthread watch (
                [&] (const std::stop_token& stop)
                {
                    // 1200 ticks of 100 ms make the two minutes. The short ticks let the thread
                    // notice a stop soon, so a command that ends early is not held up until the
                    // limit.
                    for (int tick = 0; tick < 1200 && ! stop.stop_requested(); ++tick)
                        std::this_thread::sleep_for (std::chrono::milliseconds (100));

                    if (! stop.stop_requested())
                        hung = process.kill();
                });

            // The output is read to its end before the wait, since a child that fills the pipe
            // would block and never exit. For a command that hangs, it is the kill that ends this
            // read.
            output = process.readAllProcessOutput();
            process.waitForProcessToFinish (-1);
        }

        // The 255 makes the callers' comparison with 0 fail, and the prefix tells a hang from an
        // ordinary error in the message they print.
        return { hung ? 255u : process.getExitCode(), (hung ? "hung: " : "") + output };
    }

    // Returns nothing because ASSERT_TRUE may only leave a void function. A failure leaves just
    // this function, and the caller carries on.
    void start (juce::ChildProcess& process, const juce::StringArray& command, const juce::String& display)
    {
        // env takes its options and assignments first and runs the first word that is neither. The
        // command may therefore begin with assignments of its own, as the scanner's
        // LD_LIBRARY_PATH does.
        juce::StringArray line { "env" };
        line.addArray (display.isEmpty() ? juce::StringArray { "-u", "DISPLAY" }
                                         : juce::StringArray { "DISPLAY=" + display });
        line.add ("HOME=" + home.getFullPathName());
        line.addArray (command);
        ASSERT_TRUE (process.start (line));
    }

    /** Runs a Lua script in the workstation, with FOLDER for the session's; its lines that start with "=" are what it
        reports.
    */
    juce::StringArray runLua (const juce::String& script)
    {
        const auto file = scratchFile ("session.lua");
        // The backend is chosen ahead of anything in the script, because a session needs an engine
        // to open on. FOLDER becomes a Lua string complete with its quotes, so scripts write it
        // bare.
        file.replaceWithText ("AudioEngine:set_backend ('None (Dummy)', '', '')\n"
                              + script.replace ("FOLDER", sessions.getFullPathName().quoted ('\'')));
        const auto [exitCode, output] = run ({ "ardour7-lua", file.getFullPathName() });
        EXPECT_EQ (exitCode, 0u) << output;
        EXPECT_FALSE (output.contains ("Error:")) << output;

        juce::StringArray reports;

        for (const auto& line : juce::StringArray::fromLines (output))
            if (line.startsWith ("="))
                reports.add (line.substring (1));

        return reports;
    }

    juce::File sessionFile (const juce::String& snapshot) const
    {
        return sessions.getChildFile (snapshot + ".ardour");
    }

    const juce::File libraries { "/usr/lib/ardour7" };
    const juce::File home = scratchFile ("home"), sessions = scratchFile ("session");
};

// A track that plays the plug-in, whose cutoff the workstation automates with values between its steps.
const char* const newSession = R"(
create_session (FOLDER, 'session', 48000)
local track = Session:new_audio_track (2, 2, nil, 1, 'T', ARDOUR.PresentationInfo.max_order, ARDOUR.TrackMode.Normal,
                                       true):front ()
local plugin = ARDOUR.LuaAPI.new_plugin (Session, 'THUDMESH', ARDOUR.PluginType.VST3, '')
track:add_processor_by_index (plugin, 0, nil, true)
local cutoff = 4
local automation = ARDOUR.LuaAPI.plugin_automation (plugin, cutoff)

for step = 0, 16 do
    automation:add (Temporal.timepos_t (step * 12000), step % 2 == 0 and 0.1123457 or 0.6123457, false, false)
end

local control = plugin:to_automatable ():automation_control (
    Evoral.Parameter (ARDOUR.AutomationType.PluginAutomation, 0, cutoff), false)
control:set_automation_state (ARDOUR.AutoState.Play)
)";

/** What a saved session holds of the plug-in: its parameters' values as the workstation keeps them, and its state.
    Left out are the workstation's own numbers for its objects, which it gives anew at each load.
*/
juce::StringArray pluginPartOf (const juce::File& session)
{
    // Finds the first VST3 processor by its type attribute, then goes back to the nearest opening
    // tag before it and on to the first closing tag after it.
    const auto text = session.loadFileAsString();
    const auto inside = text.indexOf ("type=\"vst3\"");
    const auto part = text.substring (text.substring (0, inside).lastIndexOf ("<Processor id="),
                                      text.indexOf (inside, "</Processor>"));
    juce::StringArray held;

    // A Controllable loses everything from its id up to its value: name="x" id="12" value="0.5" is
    // kept as name="x" value="0.5". Ports and the state chunk are kept whole.
    for (const auto& line : juce::StringArray::fromLines (part))
        if (const auto trimmed = line.trim(); trimmed.startsWith ("<Port ") || trimmed.startsWith ("<chunk>"))
            held.add (trimmed);
        else if (trimmed.startsWith ("<Controllable "))
            held.add (trimmed.upToFirstOccurrenceOf (" id=", false, false)
                      + trimmed.fromFirstOccurrenceOf (" value=", true, false));

    return held;
}
} // namespace

TEST_F (Ardour, PlaysAutomationAndOpensASavedSessionAsItWasSaved)
{
    // The automation points lie 12000 samples, a quarter of a second, apart and alternate between
    // about 0.11 and 0.61. Thirty polls at 100 ms cover three of its four seconds, so both
    // extremes come by several times.
    const auto reports = runLua (juce::String (newSession) + R"(
Session:request_locate (0, false, ARDOUR.LocateTransportDisposition.MustStop, ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep (200000)
Session:request_roll (ARDOUR.TransportRequestSource.TRS_UI)
local lowest, highest = 1, 0

for tick = 1, 30 do
    ARDOUR.LuaAPI.usleep (100000)
    lowest, highest = math.min (lowest, control:get_value ()), math.max (highest, control:get_value ())
end

print ('=' .. lowest .. ' ' .. highest)
Session:request_stop (false, false, ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep (300000)

-- Where the session opens again, so that the automation gives the cutoff the same value then.
Session:request_locate (0, false, ARDOUR.LocateTransportDisposition.MustStop, ARDOUR.TransportRequestSource.TRS_UI)
ARDOUR.LuaAPI.usleep (500000)
Session:save_state ('', false, false, false, false, false)
close_session ()

-- What the workstation holds once the plug-in has had time to tell it of any change.
load_session (FOLDER, 'session')
ARDOUR.LuaAPI.usleep (1500000)
Session:save_state ('reopened', false, false, false, false, false)
)");

    ASSERT_EQ (reports.size(), 1) << reports.joinIntoString ("\n");
    const auto range = juce::StringArray::fromTokens (reports[0], false);
    EXPECT_LT (range[0].getDoubleValue(), 0.2);
    EXPECT_GT (range[1].getDoubleValue(), 0.5);

    const auto saved = pluginPartOf (sessionFile ("session")), reopened = pluginPartOf (sessionFile ("reopened"));
    // Guards the comparison below: had the plug-in's part not been found, two empty lists would
    // count as equal.
    ASSERT_GT (saved.size(), numParameters);
    ASSERT_EQ (reopened.size(), saved.size());
    int changes = 0;

    // Each difference is counted, but only the first five are printed, since a faulty restore
    // could change hundreds of long lines.
    for (int line = 0; line < saved.size(); ++line)
        if (reopened[line] != saved[line] && ++changes <= 5)
            ADD_FAILURE() << "saved " << saved[line].substring (0, 200) << "\nreopened "
                          << reopened[line].substring (0, 200);

    EXPECT_EQ (changes, 0);
}

TEST_F (Ardour, LoadsAPresetThatItsOwnMenuSavedIntoAnotherInstance)
{
    const auto reports = runLua (R"(
create_session (FOLDER, 'presets', 48000)
local inserts = {}

for n = 1, 2 do
    local track = Session:new_audio_track (2, 2, nil, 1, 'T' .. n, ARDOUR.PresentationInfo.max_order,
                                           ARDOUR.TrackMode.Normal, true):front ()
    inserts[n] = ARDOUR.LuaAPI.new_plugin (Session, 'THUDMESH', ARDOUR.PluginType.VST3, '')
    track:add_processor_by_index (inserts[n], 0, nil, true)
end

-- A cutoff, a switch and a choice.
local changed = { [4] = 0.25, [1] = 1, [3] = 0.5 }

for index, value in pairs (changed) do
    ARDOUR.LuaAPI.set_processor_param (inserts[1], index, value)
end

ARDOUR.LuaAPI.usleep (300000)
local from, to = inserts[1]:to_plugininsert ():plugin (0), inserts[2]:to_plugininsert ():plugin (0)
from:save_preset ('mine')
print ('=' .. tostring (to:load_preset (to:preset_by_label ('mine'))))
ARDOUR.LuaAPI.usleep (500000)

for index, _ in pairs (changed) do
    print ('=' .. ARDOUR.LuaAPI.get_processor_param (inserts[1], index) .. ' '
           .. ARDOUR.LuaAPI.get_processor_param (inserts[2], index))
end
)");

    // One line reports the load and three the changed parameters. Lua's pairs promises no order,
    // which does no harm, as each of the three lines holds both instances' values for the same
    // parameter.
    ASSERT_EQ (reports.size(), 4) << reports.joinIntoString ("\n");
    EXPECT_EQ (reports[0], "true");

    for (const auto& report : juce::StringArray (reports.begin() + 1, 3))
    {
        // The first instance's values are what the workstation sent it, the second's what the plug-in holds.
        const auto values = juce::StringArray::fromTokens (report, false);
        EXPECT_NEAR (values[0].getDoubleValue(), values[1].getDoubleValue(), 1.0e-3) << report;
    }
}

TEST_F (Ardour, ExportsASessionWhoseDisplayGoesAway)
{
    runLua (juce::String (newSession) + "Session:save_state ('', false, false, false, false, false)\n");

    // Three seconds to export: the script cannot set a session's range, so it goes into the file.
    const auto session = sessionFile ("session");
    // The new range ends at 846720000, which is three seconds of 282240000 units each. The
    // assertion covers the writing only; if the empty list were not found, the text would go back
    // unchanged.
    ASSERT_TRUE (session.replaceWithText (session.loadFileAsString().replace (
        "<Locations/>", R"(<Locations><Location id="1" name="session" start="a0" end="a846720000" )"
                        R"(flags="IsSessionRange" locked="0" timestamp="0" cue="0"/></Locations>)")));

    juce::ChildProcess server;
    ASSERT_TRUE (server.start ("Xvfb -displayfd 1 -screen 0 800x600x24 -nolisten tcp", juce::ChildProcess::wantStdOut));
    std::array<char, 16> number {};
    // Xvfb chooses a free display and writes its number to descriptor 1, its standard output.
    // Reading one byte less than the array holds leaves a zero to end the text.
    server.readProcessOutput (number.data(), (int) number.size() - 1);

    // The server goes once the session, plug-in and all, has been loaded and the export has begun.
    const auto wav = scratchFile ("export.wav");
    juce::ChildProcess exporter;
    // Uses start rather than run because the output has to be followed while the export is still
    // going. The two-minute limit of run does not apply here.
    start (exporter, { "ardour7-export", "-o", wav.getFullPathName(), sessions.getFullPathName(), "session" },
           ":" + juce::String (number.data()).trim());
    juce::String output;

    // Searches all the output so far, not just the latest chunk, as the word may be split between
    // two reads. The loop also ends when nothing more can be read, for instance because the
    // exporter has quit early.
    for (std::array<char, 256> chunk {}; ! output.contains ("Writing");)
        if (const auto read = exporter.readProcessOutput (chunk.data(), (int) chunk.size()); read > 0)
            output += juce::String (chunk.data(), (size_t) read);
        else
            break;

    server.kill();
    output += exporter.readAllProcessOutput();
    exporter.waitForProcessToFinish (-1);

    EXPECT_EQ (exporter.getExitCode(), 0u) << output;
    // A 44-byte header, then 3 s * 48000 frames * 2 channels * 2 bytes = 576000 bytes. A file cut
    // short when the display went would be smaller.
    EXPECT_EQ (wav.getSize(), 44 + 3 * 48000 * 2 * 2) << output;
}
} // namespace Thudmesh::Host
#endif
