#include "benchmarks/ModuleLoops.h"
#include "benchmarks/Player.h"
#include "benchmarks/Ratio.h"

#include <chrono>

namespace Thudmesh
{
namespace
{
/** Slot 0 empty between input and output: what a module's patch costs without the module. */
ThudmeshAudioProcessor& emptySlotInstance()
{
    struct Instance final : juce::DeletedAtShutdown
    {
        Instance()
        {
            setModule (processor, 0, {});
            setModule (processor, 1, {});
            processor.params.set (Global::outputGain, 1);
            processor.params.set (Global::masterMode, (float) MasterMode::none);
            const std::array<Connection, 2> cables { { { inputNode, 0 }, { 0, outputNode } } };
            processor.engine.setCables (cables);
            processor.prepareToPlay (testRate, blockSize);
        }

        ThudmeshAudioProcessor processor;
    };

    static auto* instance = new Instance;
    return instance->processor;
}

double secondsFor (const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
}

/** The figure is the whole patch against the loop; the label gives the module's own share, the patch less the same
    patch with slot 0 empty. A patch that sounds different from its loop has no figure.
*/
/** In blocks of the frames that the row's first argument gives. */
template <typename Loop>
void againstItsLoop (benchmark::State& state, Patch patch, Loop loop, double bar = 1.2)
{
    auto& processor = prepared (patch);
    auto& empty = emptySlotInstance();
    const auto frames = (int) state.range (0);
    Player engine (frames), bare (frames), without (frames);
    double bestEngine = noBar, bestBare = noBar, bestWithout = noBar;

    for (auto _ : state)
    {
        bestEngine = std::min (bestEngine, secondsFor ([&] { engine.play (processor); }));
        bestBare = std::min (
            bestBare,
            secondsFor (
                [&] {
                    bare.play ([&] (auto& block)
                               { loop.process (block.getWritePointer (0), block.getWritePointer (1), frames); });
                }));
        bestWithout = std::min (bestWithout, secondsFor ([&] { without.play (empty); }));
    }

    float largestDifference = 0;

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < frames; ++i)
            largestDifference = std::max (largestDifference, std::abs (engine.buffer.getSample (channel, i)
                                                                       - bare.buffer.getSample (channel, i)));

    const auto nsPerFrame = 1e9 / (blocksPerRun * blockSize);
    state.counters["seconds"] = bestEngine;
    state.SetLabel (juce::String::formatted ("module %.1f ns, loop %.1f ns a frame; share %.3f",
                                             (bestEngine - bestWithout) * nsPerFrame, bestBare * nsPerFrame,
                                             (bestEngine - bestWithout) / bestBare)
                        .toStdString());
    reportFigure (state, largestDifference < 1e-4f ? bestEngine / bestBare : noBar, bar);
}

void phaserAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (UtilityType::phaser).set (Param::utilPhaserSync, false),
                    Bare::Phaser (0.5f, 60, 40, 50));
}

void flangerAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (UtilityType::flanger).set (Param::utilFlangerSync, false),
                    Bare::Flanger (0.25f, 70, 50, 50));
}

void chorusAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (UtilityType::chorus), Bare::Chorus (0.8f, 60, 40), noBar);
}

void detunerAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (UtilityType::detuner), Bare::Detuner (5, 15, 60), noBar);
}

void advancedReverbAgainstItsLoop (benchmark::State& state)
{
    const auto mode = (int) state.range (1);
    againstItsLoop (state, Patch::single (UtilityType::advancedReverb).set (Param::utilAdvReverbMode, mode),
                    Bare::AdvancedReverb (mode));
}

void hallReverbAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (UtilityType::reverb), Bare::HallReverb());
}

void softClipAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (DistCurveType::softClip), Bare::SoftClip (4, 0.25f, 50));
}

constexpr std::initializer_list<std::int64_t> blockSizes { blockSize, 64 };

BENCHMARK (phaserAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (flangerAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (chorusAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (detunerAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (softClipAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (advancedReverbAgainstItsLoop)
    ->ArgsProduct ({ blockSizes, benchmark::CreateDenseRange (0, numChoices<AdvReverbMode> - 1, 1) })
    ->Iterations (100);
BENCHMARK (hallReverbAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
} // namespace
} // namespace Thudmesh
