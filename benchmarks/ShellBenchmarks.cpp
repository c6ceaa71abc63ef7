/*
 * Times two jobs of the plug-in's interface against a yardstick: a preset search against parsing
 * every preset, and an editor against a processor. Each benchmark creates its TemporaryUser before
 * it asks for a processor, then hands measureRatio the two jobs as callables that can be run again
 * and again.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/TestProcessor.h"
#include "ui/shell/presets/PresetStore.h"

#include <filesystem>

namespace Thudmesh
{

namespace
{
/** A first search, with nothing cached, against parsing the same files whole. */
void searchOf200PresetsAgainstParsingThem (benchmark::State& state)
{
    // Factory/Init counts as one of them, so the loop starts at 1 and adds 199 links.
    constexpr int numPresets = 200;
    const TemporaryUser user;
    auto& processor = freshProcessor();
    PresetStore library (processor);
    const auto original = library.getPresetFile ("Factory/Init");
    const auto pathOf = [] (const juce::File& file)
    { return std::filesystem::path (file.getFullPathName().toStdString()); };

    // Links, where copies would be a quarter of a gigabyte.
    for (int i = 1; i < numPresets; ++i)
        std::filesystem::create_hard_link (pathOf (original),
                                           pathOf (library.getPresetFile ("Factory/" + juce::String (i))));

    // A new store for each run, so that no run profits from what an earlier one gathered.
    const auto search = [&]
    { benchmark::DoNotOptimize (PresetStore (processor).searchPresets ("in no name", Banks::all)); };

    const auto parseWhole = [&]
    {
        for (const auto& name : library.listPresetFiles())
            benchmark::DoNotOptimize (juce::parseXML (library.getPresetFile (name)));
    };

    measureRatio (state, search, parseWhole, 0.1);
}

/** Building the editor and painting it once, against creating the processor. */
void openingTheEditorAgainstCreatingTheProcessor (benchmark::State& state)
{
    const TemporaryUser user;
    auto& processor = freshProcessor();

    const auto open = [&]
    {
        // The caller owns what createEditor returns. Deleting it here makes every run build a new
        // editor, and puts the deletion inside the run.
        const std::unique_ptr<juce::AudioProcessorEditor> editor (processor.createEditor());
        benchmark::DoNotOptimize (editor->createComponentSnapshot (editor->getLocalBounds()));
    };

    measureRatio (
        state, open, [] { benchmark::DoNotOptimize (std::make_unique<ThudmeshAudioProcessor>()); }, 1.0);
}
} // namespace

BENCHMARK (searchOf200PresetsAgainstParsingThem)->Iterations (2);
BENCHMARK (openingTheEditorAgainstCreatingTheProcessor)->Iterations (3);

} // namespace Thudmesh
