#include "benchmarks/Ratio.h"
#include "benchmarks/Resident.h"
#include "model/LayoutKeys.h"
#include "platform/UserFolders.h"
#include "tests/support/HollowFlac.h"
#include "tests/support/StateTrees.h"
#include "ui/shell/presets/PresetStore.h"

namespace Thudmesh
{
namespace
{
#if JUCE_LINUX
/** A state that names files whose headers each declare 115 MB of audio that they do not hold. */
void residentMegabytesOfAStateOf64HollowSamples (benchmark::State& state)
{
    juce::ValueTree layout (StateIds::layout);

    for (int slot = 0; slot < numSlots; ++slot)
    {
        const auto name = "hollow" + juce::String (slot) + ".flac";
        writeHollowFlac (getSamplesFolder().getChildFile (name), 14'400'000, slot);
        layout.setProperty (LayoutKeys::samplePath[slot], name, nullptr);
    }

    auto& processor = freshProcessor();

    for (auto _ : state)
    {
        releaseFreedMemory();
        const auto before = residentMegabytes();
        processor.loadStateTree ({ StateIds::root, {}, { layout.createCopy() } }, true, false);
        reportFigure (state, residentMegabytes() - before, 200);
    }

    freshProcessor();
}

BENCHMARK (residentMegabytesOfAStateOf64HollowSamples)->Iterations (1);
#endif

/** A bank of presets that all have the same name. */
juce::File bankOfSameNames (int numPresets)
{
    juce::String text ("<THUDMESH_BANK name='Same'>");

    for (int i = 0; i < numPresets; ++i)
        text << "<PRESET name='Kick'><THUDMESH_STATE/></PRESET>";

    const auto file = getUserFolder().getChildFile ("same" + juce::String (numPresets) + ".tmesh-bank");
    file.replaceWithText (text + "</THUDMESH_BANK>");
    return file;
}

void importOf8000SameNamedPresetsAgainst400 (benchmark::State& state)
{
    PresetStore library (freshProcessor());
    const auto many = bankOfSameNames (8000), few = bankOfSameNames (400);

    measureRatio (
        state, [&] { library.importBank (many); }, [&] { library.importBank (few); }, 25);

    library.getBankFolder ({}).deleteRecursively();
}

/** A host state whose LAYOUT holds many properties that no patch has. */
juce::MemoryBlock stateOfManyProperties (int numProperties)
{
    juce::ValueTree layout (StateIds::layout);

    for (int i = 0; i < numProperties; ++i)
        layout.setProperty ("unknown" + juce::String (i), i, nullptr);

    juce::MemoryOutputStream stream;
    juce::ValueTree (StateIds::root, {}, { layout }).writeToStream (stream);
    return stream.getMemoryBlock();
}

void loadOf40000PropertiesAgainst10000 (benchmark::State& state)
{
    // Each keeps loading its own state, so that neither pays for taking away what the other left.
    auto& forMany = freshProcessor();
    const auto forFew = std::make_unique<ThudmeshAudioProcessor>();
    const auto many = stateOfManyProperties (40'000), few = stateOfManyProperties (10'000);

    measureRatio (
        state, [&] { loadState (forMany, many); }, [&] { loadState (*forFew, few); }, 6);

    freshProcessor();
}
} // namespace

BENCHMARK (importOf8000SameNamedPresetsAgainst400)->Iterations (3);
BENCHMARK (loadOf40000PropertiesAgainst10000)->Iterations (3);
} // namespace Thudmesh
