#include "benchmarks/Ratio.h"
#include "benchmarks/Resident.h"
#include "model/LayoutKeys.h"
#include "platform/UserFolders.h"
#include "tests/support/HollowFlac.h"
#include "tests/support/StateTrees.h"
#include "tests/support/TemporaryUser.h"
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

#if JUCE_LINUX
/** While this lives the user folder is in memory. On a disk most of an import's time can be the kernel's search for
    free inodes, which grows with every file made and deleted there before: the same import measured 23 times the time
    of 400 on one disk in an afternoon and 39 by the evening. In memory the figure is the import's own.
*/
class UserInMemory
{
    struct TemporaryFolderVariable
    {
        explicit TemporaryFolderVariable (const char* folder)
        {
            if (juce::File (folder).isDirectory())
                setenv ("TMPDIR", folder, 1);
        }

        ~TemporaryFolderVariable()
        {
            previous.isEmpty() ? unsetenv ("TMPDIR") : setenv ("TMPDIR", previous.toRawUTF8(), 1);
        }

        const juce::String previous = juce::SystemStats::getEnvironmentVariable ("TMPDIR", {});
    };

    const TemporaryFolderVariable variable { "/dev/shm" };
    const TemporaryUser user; // made there, and gone before the variable is set back
};
#endif

void importOf8000SameNamedPresetsAgainst400 (benchmark::State& state)
{
#if JUCE_LINUX
    const UserInMemory user;
#endif
    PresetStore library (freshProcessor());
    const auto many = bankOfSameNames (8000), few = bankOfSameNames (400);

    measureRatio (
        state, [&] { library.importBank (many); }, [&] { library.importBank (few); }, 25);

    library.getBankFolder ({}).deleteRecursively();
}

constexpr int propertiesPerNode = 2'500; // about as many as the LAYOUT of a full patch

/** The names of a hostile tree: new to the framework, after every name it holds, and in descending order, so that
    each one pooled moves all those pooled before it.
*/
juce::String hostileName (int sequence, int index, int numProperties)
{
    return "zz" + juce::String (sequence).paddedLeft ('0', 3) + "_"
           + juce::String (numProperties - index).paddedLeft ('0', 6);
}

/** A host state of LAYOUT nodes whose properties each have a name of their own. Written byte by byte: a tree made
    here would pool its names before the load does.
*/
juce::MemoryBlock hostileState (int sequence, int numProperties)
{
    juce::MemoryOutputStream stream;
    stream.writeString (StateIds::root.toString());
    stream.writeCompressedInt (0);
    stream.writeCompressedInt (numProperties / propertiesPerNode);

    for (int index = 0; index < numProperties;)
    {
        stream.writeString (StateIds::layout.toString());
        stream.writeCompressedInt (propertiesPerNode);

        for (const auto end = index + propertiesPerNode; index < end; ++index)
        {
            stream.writeString (hostileName (sequence, index, numProperties));
            juce::var (index).writeToStream (stream);
        }

        stream.writeCompressedInt (0);
    }

    return stream.getMemoryBlock();
}

/** The same tree as a preset. */
juce::String hostilePreset (int sequence, int numProperties)
{
    juce::String text ("<THUDMESH_STATE>");

    for (int index = 0; index < numProperties;)
    {
        text << "<LAYOUT";

        for (const auto end = index + propertiesPerNode; index < end; ++index)
            text << " " << hostileName (sequence, index, numProperties) << "='" << index << "'";

        text << "/>";
    }

    return text + "</THUDMESH_STATE>";
}

/** Argument 0 loads a host state, 1 a preset. */
void loadOf40000PropertiesAgainst10000 (benchmark::State& state)
{
    const bool isPreset = state.range (0) == 1;
    state.SetLabel (isPreset ? "preset" : "host state");

    // Each keeps loading its own state, so that neither pays for taking away what the other left.
    auto& forMany = freshProcessor();
    const auto forFew = std::make_unique<ThudmeshAudioProcessor>();
    PresetStore manyLibrary (forMany), fewLibrary (*forFew);
    const auto folder = manyLibrary.getBankFolder ({}).getChildFile ("Hostile");
    folder.createDirectory();

    std::vector<std::function<void()>> manyLoads, fewLoads;

    // Every load meets names that no load before it has pooled.
    static int numTreesMade = 0;

    for (int run = 0; run < 2 * (int) state.max_iterations; ++run)
    {
        const int sequence = numTreesMade++;
        const bool isMany = run % 2 == 0;
        const int numProperties = isMany ? 40'000 : 10'000;
        auto& loads = isMany ? manyLoads : fewLoads;
        const auto name = juce::String (sequence);

        if (isPreset)
        {
            folder.getChildFile (name + ".xml").replaceWithText (hostilePreset (sequence, numProperties));
            loads.push_back ([&library = isMany ? manyLibrary : fewLibrary, name]
                             { library.loadPreset ("Hostile/" + name); });
        }
        else
        {
            loads.push_back ([&processor = isMany ? forMany : *forFew, block = hostileState (sequence, numProperties)]
                             { loadState (processor, block); });
        }
    }

    size_t numMany = 0, numFew = 0;
    measureRatio (
        state, [&] { manyLoads[numMany++](); }, [&] { fewLoads[numFew++](); }, 6);

    folder.deleteRecursively();
    freshProcessor();
}
} // namespace

BENCHMARK (importOf8000SameNamedPresetsAgainst400)->Iterations (3);
BENCHMARK (loadOf40000PropertiesAgainst10000)->Arg (0)->Arg (1)->Iterations (3);
} // namespace Thudmesh
