/*
 * Loads or searches files and states made to be costly and compares that with ordinary work of
 * like size, or with the memory budget for samples. The files go into the folders of a
 * TemporaryUser, which each benchmark that writes any creates before the processor and library
 * that use them. Where a repeated name could be answered from an earlier load, a counter gives
 * each run a new file.
 */
#include "benchmarks/Ratio.h"
#include "benchmarks/Resident.h"
#include "model/LayoutKeys.h"
#include "platform/SafeReaders.h"
#include "platform/UserFolders.h"
#include "tests/support/LongFlacs.h"
#include "tests/support/StateTrees.h"
#include "tests/support/TemporaryUser.h"
#include "ui/shell/presets/PresetStore.h"

#include <filesystem>

// Small files that claim far more than they hold, against what a patch of their size legitimately costs.

namespace Thudmesh
{
namespace
{
// The 64 slots share one name, so a single bad file is met once per slot.
juce::ValueTree stateNamingInEverySlot (const juce::String& sampleName)
{
    juce::ValueTree layout (StateIds::layout);

    for (int slot = 0; slot < numSlots; ++slot)
        layout.setProperty (LayoutKeys::samplePath[slot], sampleName, nullptr);

    return { StateIds::root, {}, { layout } };
}

/** An AIFF of 22 bytes whose one comment chunk claims 65,535 notes. */
juce::String writeCommentedAiff (int number)
{
    const auto name = "comments" + juce::String (number) + ".aiff";
    // The 14 in the header counts what follows the first eight bytes: 4 + 4 + 4 + 2. The literal
    // is split because the A of AIFF is a hexadecimal digit and would join the escape before it.
    // The length is passed because the data has zero bytes, at the first of which a plain string
    // would end.
    getSamplesFolder().getChildFile (name).replaceWithData ("FORM\0\0\0\x0e"
                                                            "AIFFCOMT\0\0\0\2\xff\xff",
                                                            22);
    return name;
}

/** A new file each time, so that each load decodes it. */
juce::String writeSecondOfAudio (int number)
{
    const auto name = "second" + juce::String (number) + ".wav";
    // The level runs from 0 to 0.49 and starts again at number 50; the name is what stays new.
    writeWav (getSamplesFolder().getChildFile (name), monoBuffer (std::vector (48000, 0.01f * (float) (number % 50))));
    return name;
}

void stateOf64HostileAiffsAgainst64ValidWavs (benchmark::State& state)
{
    const TemporaryUser user;
    auto& processor = freshProcessor();
    int numHostile = 0, numValid = 0;

    // Both callbacks write their file inside the timing, so that cost is on either side of the
    // ratio.
    measureRatio (
        state,
        [&] { processor.loadStateTree (stateNamingInEverySlot (writeCommentedAiff (numHostile++)), true, false); },
        [&] { processor.loadStateTree (stateNamingInEverySlot (writeSecondOfAudio (numValid++)), true, false); }, 2);

    // Called for its effect alone, while the temporary user's folder still exists.
    freshProcessor();
}

void stateOf17MegabytesAgainstTheDefaultState (benchmark::State& state)
{
    // 256 pins of 10,000 properties each, as a host state.
    juce::MemoryOutputStream hostile;
    // Follows the binary layout of a ValueTree: type, number of properties, the properties, number
    // of children, the children. The root thus has no properties and one child, and each pin below
    // ends with a 0 for no children. A count that differs from what is written would shift all the
    // bytes after it.
    hostile.writeString (StateIds::root.toString());
    hostile.writeCompressedInt (0);
    hostile.writeCompressedInt (1);
    hostile.writeString (StateIds::pins.toString());
    hostile.writeCompressedInt (0);
    hostile.writeCompressedInt (256);

    for (int pin = 0; pin < 256; ++pin)
    {
        hostile.writeString (StateIds::pin.toString());
        hostile.writeCompressedInt ((int) maxTreeProperties);

        for (int property = 0; property < (int) maxTreeProperties; ++property)
        {
            hostile.writeString ("p" + juce::String (property));
            juce::var (property).writeToStream (hostile);
        }

        hostile.writeCompressedInt (0);
    }

    auto& processor = freshProcessor();
    const auto defaultState = savedState (*std::make_unique<ThudmeshAudioProcessor>());
    state.SetLabel (juce::String (hostile.getDataSize() / 1e6, 1).toStdString() + " MB against "
                    + juce::String (defaultState.getSize() / 1e6, 1).toStdString() + " MB");

    measureRatio (
        state, [&] { processor.setStateInformation (hostile.getData(), (int) hostile.getDataSize()); },
        [&] { loadState (processor, defaultState); }, 1);
}

/** A first search, with nothing cached, against parsing the same files whole. */
void searchOf100PresetsWithLongArtistsAgainstParsingThem (benchmark::State& state)
{
    constexpr int numPresets = 100;
    const TemporaryUser user;
    auto& processor = freshProcessor();
    PresetStore library (processor);
    // Only this preset is written. The loop below adds 99 hard links to it, from 1 because 0 is
    // the original, so the bank lists 100 names for one file's data.
    library.writePresetFile ("0", "Long", { juce::String::repeatedString ("a", 5'000) });
    const auto pathOf = [] (const juce::File& file)
    { return std::filesystem::path (file.getFullPathName().toStdString()); };

    for (int i = 1; i < numPresets; ++i)
        std::filesystem::create_hard_link (pathOf (library.getPresetFile ("Long/0")),
                                           pathOf (library.getPresetFile ("Long/" + juce::String (i))));

    // The store is made anew in each run, as one kept between runs could answer from what it had
    // read before. The artist is all a's, so the query matches nothing and no hit can shorten the
    // search.
    const auto search = [&]
    { benchmark::DoNotOptimize (PresetStore (processor).searchPresets ("in no artist", "Long")); };

    const auto parseWhole = [&]
    {
        for (const auto& name : library.listPresetFiles ("Long"))
            benchmark::DoNotOptimize (juce::parseXML (library.getPresetFile (name)));
    };

    measureRatio (state, search, parseWhole, 0.01);
}

#if JUCE_LINUX
/** 64 slots, each naming another five-minute file of a constant: the budget of decoded samples holds. */
void residentMegabytesOfAStateOf64LongSamples (benchmark::State& state)
{
    const TemporaryUser user;
    juce::ValueTree layout (StateIds::layout);

    for (int slot = 0; const auto& name : writeLongFlacs (getSamplesFolder(), numSlots))
        layout.setProperty (LayoutKeys::samplePath[slot++], name, nullptr);

    auto& processor = freshProcessor();
    // The budget counts float values; at four bytes each this turns it into the megabytes that
    // residentMegabytes() is divided by. The bar of 1.1 leaves a tenth of the budget for whatever
    // else the load keeps.
    constexpr auto budget = (double) SampleStore::maxValues * sizeof (float) / (1024 * 1024);

    for (auto _ : state)
    {
        releaseFreedMemory();
        const auto before = residentMegabytes();
        // A tree node can have only one parent, so the root is given a copy and `layout` stays
        // free for another iteration.
        processor.loadStateTree ({ StateIds::root, {}, { layout.createCopy() } }, true, false);
        reportFigure (state, (residentMegabytes() - before) / budget, 1.1);
    }

    freshProcessor();
}

BENCHMARK (residentMegabytesOfAStateOf64LongSamples)->Iterations (1);
#endif
} // namespace

BENCHMARK (stateOf64HostileAiffsAgainst64ValidWavs)->Iterations (5);
BENCHMARK (stateOf17MegabytesAgainstTheDefaultState)->Iterations (5);
BENCHMARK (searchOf100PresetsWithLongArtistsAgainstParsingThem)->Iterations (3);
} // namespace Thudmesh
