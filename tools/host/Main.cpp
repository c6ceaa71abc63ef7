/*
 * Runs the built plug-in from the command line in one of three ways: it renders a given WAV file,
 * opens the editor, or, where no window can be shown, renders the built-in signal to a temporary
 * file. The arguments become an Options, from which `run` settles whether to use the desktop,
 * starts the framework, loads the plug-in and applies a preset before it picks the way. Errors
 * travel as exceptions up to `main`, which turns them into a message and an exit code.
 */
#include "tools/host/EditorWindow.h"
#include "tools/host/HostError.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Player.h"
#include "tools/host/WindowSystem.h"

#include <iostream>
#include <span>

namespace Thudmesh::Host
{
namespace
{
constexpr const char* usage = "[--preset FILE] [--render IN.wav OUT.wav | --screenshot FILE]";
constexpr int builtInSeconds = 8;
constexpr int settleBeforeScreenshotMs = 2150;

struct Options
{
    std::optional<juce::File> preset, renderFrom, renderTo, screenshot;
};

Options parseOptions (std::span<char*> arguments)
{
    Options options;

    for (auto next = arguments.begin(); next != arguments.end();)
    {
        const juce::String option (juce::CharPointer_UTF8 { *next++ });

        const auto takeFile = [&]
        {
            if (next == arguments.end())
                throw HostError (option + " lacks a file; usage: " + usage);

            return juce::File::getCurrentWorkingDirectory().getChildFile (juce::CharPointer_UTF8 (*next++));
        };

        // `--render` takes two files in turn. A braced list is evaluated from left to right, so
        // the first is the input and the second the output; parentheses would leave that order
        // open.
        if (option == "--preset")
            options.preset = takeFile();
        else if (option == "--screenshot")
            options.screenshot = takeFile();
        else if (option == "--render")
            std::tie (options.renderFrom, options.renderTo) = std::pair { takeFile(), takeFile() };
        else
            throw HostError ("unknown argument " + option.quoted() + "; usage: " + usage);
    }

    if (options.renderFrom && options.screenshot)
        throw HostError (juce::String ("choose one of --render and --screenshot; usage: ") + usage);

    return options;
}

void renderFile (const HostedPlugin& plugin, const juce::File& from, const juce::File& to)
{
    auto recording = readAudioFile (from);
    // The Performance is a temporary: its destructor releases the plug-in at the end of this
    // statement, before the result is written.
    Performance (*plugin, recording.sampleRate).process (recording.audio);
    writeWavFile (to, recording);
}

void renderBuiltIn (const HostedPlugin& plugin)
{
    // Two channels of 8 * 48000 = 384000 samples. The synthesis sets each of them before the
    // plug-in reads it, so the buffer needs no clearing.
    Recording recording { { 2, builtInSeconds * (int) builtInSampleRate }, builtInSampleRate };
    Performance (*plugin, recording.sampleRate).playBuiltIn (recording.audio);

    const auto file = juce::File::getSpecialLocation (juce::File::tempDirectory)
                          .getNonexistentChildFile ("Thudmesh_demo", ".wav", false);
    writeWavFile (file, recording);
    std::cout << "No display, so the built-in signal was rendered to " << file.getFullPathName() << '\n';
}

void showEditor (const HostedPlugin& plugin, const std::optional<juce::File>& screenshot)
{
    // Locals are destroyed in reverse order, so the window goes first, while the plug-in still
    // plays, and the player then stops it.
    const Player player (*plugin);
    EditorWindow window (*plugin);

    if (! screenshot)
        return juce::MessageManager::getInstance()->runDispatchLoop();

    // The window is created and painted by messages, so the loop has to run for a while before
    // there is a picture to save.
    juce::MessageManager::getInstance()->runDispatchLoopUntil (settleBeforeScreenshotMs);
    window.saveScreenshot (*screenshot);
}

void run (const Options& options)
{
    // A render needs no display, and leaves it alone: the plug-in connects to none until it shows a window.
    const auto mayShowWindow = ! options.renderFrom && prepareDesktop();

    // This comes before the framework and the plug-in exist, since either could otherwise connect
    // by the old DISPLAY.
    if (! mayShowWindow && ! options.renderFrom)
        stayOffDesktop();

    const juce::ScopedJuceInitialiser_GUI framework;
    const HostedPlugin plugin;

    if (options.preset)
        plugin.setState (HostedPlugin::readPreset (*options.preset));

    // `--render` sets both files or throws, so a present `renderFrom` vouches for `renderTo`.
    if (options.renderFrom)
        renderFile (plugin, *options.renderFrom, *options.renderTo);
    else if (mayShowWindow && ! juce::Desktop::getInstance().isHeadless())
        showEditor (plugin, options.screenshot);
    else if (options.screenshot)
        throw HostError ("--screenshot needs a display");
    else
        renderBuiltIn (plugin);
}
} // namespace
} // namespace Thudmesh::Host

int main (int argc, char** argv)
{
    try
    {
        Thudmesh::Host::run (Thudmesh::Host::parseOptions ({ argv + 1, argv + argc }));
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cerr << "thudmesh-host: " << error.what() << '\n';
        return 1;
    }
}
