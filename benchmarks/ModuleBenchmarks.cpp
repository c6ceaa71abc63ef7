#include "benchmarks/Player.h"
#include "benchmarks/Ratio.h"
#include "tests/support/EveryModule.h"

namespace Thudmesh
{
namespace
{
/** Creating a processor takes most of a second, so all rows share this one. */
ThudmeshAudioProcessor& defaultInstance()
{
    struct Instance final : juce::DeletedAtShutdown
    {
        Instance() { processor.prepareToPlay (testRate, blockSize); }
        ThudmeshAudioProcessor processor;
    };

    static auto* instance = new Instance;
    return instance->processor;
}

/** A note is held and a sample loaded, or two of the modules would have nothing to do. */
void againstDefaultPatch (benchmark::State& state, Patch patch)
{
    SampleSet samples;
    samples[0] = { std::make_shared<juce::AudioBuffer<float>> (monoBuffer (noise (0.3f, 44100))), 44100 };
    patch.processor.engine.setSamples (samples);
    patch.noteOn (0, 33).render (silence (1));

    auto& reference = defaultInstance();
    Player player;
    measureRatio (
        state, [&] { player.play (patch.processor); }, [&] { player.play (reference); });
}

template <typename MakePatch>
void addRow (const std::string& name, MakePatch makePatch)
{
    const auto run = [=] (benchmark::State& state) { againstDefaultPatch (state, makePatch()); };
    benchmark::RegisterBenchmark (("againstDefaultPatch/" + name).c_str(), run)->Iterations (60);
}

const bool registered = []
{
    for (const auto type : everyModuleType())
        addRow (identifierOf (type), [type] { return Patch::single (type); });

    // Dear work that the defaults leave out
    addRow ("Ott",
            [] {
                return Patch::single (DynamicsType::advancedCompressor).set (Param::dynAdvMode, AdvCompressorMode::ott);
            });
    addRow ("Spring",
            [] { return Patch::single (UtilityType::reverb).set (Param::utilReverbMode, ReverbMode::spring); });
    addRow ("OctaveUp", [] { return Patch::single (UtilityType::pitchShift).set (Param::utilPitchShiftSemis, 12); });
    addRow ("SweptPhatFilter",
            [] {
                return Patch::single (UtilityType::phatFilter)
                    .modulate (ModSource::lfo1, { 0, Param::utilDonkeyCutoff }, 100);
            });
    return true;
}();
} // namespace
} // namespace Thudmesh
