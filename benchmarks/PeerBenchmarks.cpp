#include "benchmarks/Lv2Peers.h"
#include "benchmarks/NoiseFeed.h"
#include "benchmarks/Ratio.h"
#include "model/StateIds.h"
#include "plugin/StoredPatch.h"
#include "tests/support/Patch.h"
#include "tools/host/BundleInstance.h"

#if JUCE_LINUX

// Our bundle through its VST3 interfaces against the open LV2 plug-ins that do the same job, on the same noise in
// one process. Ours is the patch less the empty patch measured just before it: what the module costs.

namespace Thudmesh
{
namespace
{
constexpr int maxBlockSize = 512;

namespace Calf
{
const std::string plugins = "http://calf.sourceforge.net/plugins/";
const PeerSetting filter { plugins + "Filter", { { "freq", 1000 } } }; // our Filter's cutoff
const PeerSetting saturator { plugins + "Saturator", {} };
} // namespace Calf

const std::string lsp = "http://lsp-plug.in/plugins/lv2/";
const std::string dragonflyHall = "https://github.com/michaelwillis/dragonfly-reverb";
const std::string dragonflyPlate = "urn:dragonfly:plate";

/** The sixteen bells of our EQ in LSP's: at the same frequencies, gains and Q. */
std::vector<std::pair<std::string, float>> lspBells()
{
    std::vector<std::pair<std::string, float>> controls;

    for (int band = 0; band < numEqBands; ++band)
    {
        const auto suffix = "_" + std::to_string (band);
        const auto frequency = ParamRef (0, eqParam (Param::eqFreq1, band)).spec().defaultValue;
        controls.insert (controls.end(),
                         { { "ft" + suffix, 1 }, // Bell
                           { "f" + suffix, frequency },
                           { "g" + suffix, juce::Decibels::decibelsToGain (band % 2 == 0 ? 6.0f : -6.0f) },
                           { "q" + suffix, 1 } });
    }

    return controls;
}

Patch eqOf16Bells()
{
    Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);

    for (int band = 0; band < numEqBands; ++band)
        patch.set (eqParam (Param::eqGain1, band), band % 2 == 0 ? 6 : -6).set (eqParam (Param::eqQ1, band), 1);

    return patch;
}

struct Job
{
    std::string name;
    Patch (*ours)();
    std::vector<PeerSetting> peers;
    double bar = 1; // no dearer than the peer
};

template <typename Type, Type type>
Patch single()
{
    return Patch::single (type);
}

/** Slot 0 empty between input and output, once `stateOf` has wired it. */
Patch emptyPatch()
{
    return Patch::transparent();
}

const std::vector<Job>& jobs()
{
    static const std::vector<Job> all {
        { "EmptyPatch", emptyPatch, { { lsp + "para_equalizer_x16_stereo", {} } } },
        { "Eq16BellsQ1", eqOf16Bells, { { lsp + "para_equalizer_x16_stereo", lspBells() } } },
        { "Phaser", single<UtilityType, UtilityType::phaser>, { { Calf::plugins + "Phaser", {} } } },
        { "Flanger", single<UtilityType, UtilityType::flanger>, { { Calf::plugins + "Flanger", {} } } },
        { "AdvancedReverb", single<UtilityType, UtilityType::advancedReverb>, { { dragonflyPlate, {} } } },
        { "Lowpass12", single<FilterType, FilterType::lowpass>, { Calf::filter } },
        { "Lowpass24",
          [] { return Patch::single (FilterType::lowpass).set (Param::filterSlope, 3); },
          { { Calf::plugins + "Filter", { { "freq", 1000 }, { "mode", 1 } } } } },
        // At most half of the 0.34 of the peer that it cost in blocks of either size when first measured here.
        { "SoftClipDistortion", single<DistCurveType, DistCurveType::softClip>, { Calf::saturator }, 0.17 },
        { "Delay", single<UtilityType, UtilityType::delay>, { { Calf::plugins + "VintageDelay", {} } } },
        { "Gate", single<DynamicsType, DynamicsType::gate>, { { lsp + "gate_stereo", {} } } },
        { "Hall", single<UtilityType, UtilityType::reverb>, { { dragonflyHall, {} } } },
        { "Compressor", single<DynamicsType, DynamicsType::easyCompressor>, { { lsp + "compressor_stereo", {} } } },
        { "Limiter", single<DynamicsType, DynamicsType::limiter>, { { lsp + "limiter_stereo", {} } } },
        { "Chorus", single<UtilityType, UtilityType::chorus>, { { Calf::plugins + "MultiChorus", {} } } },
        { "DefaultPatch", Patch::standard, { Calf::filter, Calf::saturator } },
    };
    return all;
}

/** The patch as the plug-in saves it, with the cables that the patch has: a single module's, or a new instance's. */
juce::MemoryBlock stateOf (Patch patch, bool isSingle)
{
    auto tree = patch.processor.createStateTree();

    if (isSingle)
    {
        tree.removeChild (tree.getChildWithName (StateIds::connections), nullptr);
        tree.appendChild (writeConnections ({ { inputNode, 0 }, { 0, outputNode } }), nullptr);
    }

    juce::MemoryOutputStream stream;
    tree.writeToStream (stream);
    return stream.getMemoryBlock();
}

/** An instance of the bundle that plays a patch, handing the host's list of parameter changes over as hosts do. */
struct Ours
{
    explicit Ours (const juce::MemoryBlock& state)
    {
        instance.setState (state);
        instance.prepare (testRate, maxBlockSize);
    }

    void process (float* const* channels, int numFrames)
    {
        fromPlugin.clear();
        instance.process (channels, numFrames, nullptr, &fromPlugin);
    }

    Host::BundleInstance instance;
    Host::ParameterChangeList fromPlugin;
};

void againstPeer (benchmark::State& state, const Job& job, int blockSize)
{
    PeerChain peer (job.peers, testRate, maxBlockSize);

    if (! peer.isReady())
    {
        state.SetLabel ("skipped: " + peer.whyNot);

        for (auto _ : state)
        {}

        return;
    }

    const bool isEmpty = job.ours == emptyPatch;
    Ours empty (stateOf (emptyPatch(), true));
    std::optional<Ours> ours;

    if (! isEmpty)
        ours.emplace (stateOf (job.ours(), job.ours != Patch::standard));

    NoiseFeed feed (blockSize);
    const auto play = [&] (auto& processor)
    { return feed.play ([&] (float* const* channels, int numFrames) { processor.process (channels, numFrames); }); };

    // A second first, for the peers' smoothed controls to settle and the delay lines to fill.
    std::vector<double> emptyTimes, oursTimes, peerTimes, ratios;
    play (empty);
    play (ours.has_value() ? *ours : empty);
    play (peer);

    float oursLevel = 0, peerLevel = 0;

    for (auto _ : state)
    {
        emptyTimes.push_back (play (empty));
        oursTimes.push_back (ours.has_value() ? play (*ours) - emptyTimes.back() : emptyTimes.back());
        oursLevel = feed.lastLevel();
        peerTimes.push_back (play (peer));
        peerLevel = feed.lastLevel();
        ratios.push_back (oursTimes.back() / peerTimes.back());
    }

    const auto nsPerFrame = 1e9 / NoiseFeed::numFrames;
    const auto oursNs = medianOf (oursTimes) * nsPerFrame, peerNs = medianOf (peerTimes) * nsPerFrame;
    state.counters["seconds"] = medianOf (oursTimes);
    state.SetLabel (
        juce::String::formatted ("ours %.1f ns, peer %.1f ns a frame (empty patch %.1f); levels out %.2f, %.2f", oursNs,
                                 peerNs, medianOf (emptyTimes) * nsPerFrame, oursLevel, peerLevel)
            .toStdString());
    // Each repetition's three runs follow each other closely, so their quotient is the least disturbed by the load.
    reportFigure (state, medianOf (ratios), job.bar);
}

const bool registered = []
{
    for (const auto& job : jobs())
        for (const int blockSize : { maxBlockSize, 64 })
            benchmark::RegisterBenchmark (("againstPeer/" + job.name + "/" + std::to_string (blockSize)).c_str(),
                                          [&job, blockSize] (benchmark::State& state)
                                          { againstPeer (state, job, blockSize); })
                ->Iterations (31);

    return true;
}();
} // namespace
} // namespace Thudmesh
#endif
