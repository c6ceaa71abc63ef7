/*
 * Times modules inside a complete patch against the same arithmetic in a plain loop, and checks
 * that both sound the same. Each benchmark pairs a Patch with a loop from Bare and hands them to
 * againstItsLoop, which plays the patch, the loop and a patch with slot 0 empty in turn and keeps
 * the best time of each. The empty patch is shared by all rows. The knob values given to a loop
 * must match those of its patch, or the row loses its figure.
 */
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
    // DeletedAtShutdown has JUCE delete the object as it shuts down, so the bare `new` below needs
    // no owner here.
    struct Instance final : juce::DeletedAtShutdown
    {
        Instance()
        {
            setModule (processor, 0, {});
            setModule (processor, 1, {});
            processor.params.set (Global::outputGain, 1);
            processor.params.set (Global::masterMode, (float) MasterMode::none);
            // The cables still run through slot 0, input to slot to output, so only the module's
            // work is absent.
            const std::array<Connection, 2> cables { { { inputNode, 0 }, { 0, outputNode } } };
            processor.engine.setCables (cables);
            processor.prepareToPlay (testRate, blockSize);
        }

        ThudmeshAudioProcessor processor;
    };

    // Built on the first call and then kept for every row.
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
    patch with slot 0 empty. A patch that sounds different from its loop has no figure. Blocks are of the frames that
    the row's first argument gives.
*/
template <typename Loop>
void againstItsLoop (benchmark::State& state, Patch patch, Loop loop, double bar = 1.2)
{
    // The patch is a parameter by value, so the processor lives as long as this call.
    auto& processor = prepared (patch);
    auto& empty = emptySlotInstance();
    const auto frames = (int) state.range (0);
    Player engine (frames), bare (frames), without (frames);
    double bestEngine = noBar, bestBare = noBar, bestWithout = noBar;

    for (auto _ : state)
    {
        // The shortest of the iterations counts, as interruptions only ever make a run longer. The
        // three are timed in turn within each iteration, so a slow spell of the machine touches
        // them all.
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

    // Compares what the last block left in the two players' buffers, over both channels.
    float largestDifference = 0;

    for (int channel = 0; channel < 2; ++channel)
        for (int i = 0; i < frames; ++i)
            largestDifference = std::max (largestDifference, std::abs (engine.buffer.getSample (channel, i)
                                                                       - bare.buffer.getSample (channel, i)));

    // The divisor is the same for every row, whatever its block length, so it counts on play
    // covering blocksPerRun * blockSize frames.
    const auto nsPerFrame = 1e9 / (blocksPerRun * blockSize);
    state.counters["seconds"] = bestEngine;
    state.SetLabel (juce::String::formatted ("module %.1f ns, loop %.1f ns a frame; share %.3f",
                                             (bestEngine - bestWithout) * nsPerFrame, bestBare * nsPerFrame,
                                             (bestEngine - bestWithout) / bestBare)
                        .toStdString());
    // A difference of 1e-4 is 80 dB below full scale. With an engine at 12 ms and a loop at 10 ms
    // the figure is 1.2, exactly at the default bar.
    reportFigure (state, largestDifference < 1e-4f ? bestEngine / bestBare : noBar, bar);
}

// Only sync is changed on the patch, so 0.5 Hz, 60 % depth, 40 % feedback and 50 % mix have to be
// the module's own defaults. The other rows depend on their defaults in the same way.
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

// Passing noBar leaves the row without the 1.2 limit; its figure is for information.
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
    // The row's second argument, after the block length. It sets the module's mode and picks the
    // row of the loop's room table, so both must order their modes alike.
    const auto mode = (int) state.range (1);
    againstItsLoop (state, Patch::single (UtilityType::advancedReverb).set (Param::utilAdvReverbMode, mode),
                    Bare::AdvancedReverb (mode));
}

void hallReverbAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (UtilityType::reverb), Bare::HallReverb());
}

/** Sixteen bells of ±6 dB and Q 1, each a peak and two shelves, in blocks of the argument's length. */
void eqOf16BellsAgainstItsLoop (benchmark::State& state)
{
    Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);

    // Bands lie 0.6 octaves apart: band 0 at 31.25 Hz, band 5 at 31.25 * 2^3 = 250 Hz. Even bands
    // boost and odd ones cut.
    for (int band = 0; band < numEqBands; ++band)
    {
        patch.set (eqParam (Param::eqType1, band), EqBandType::bell).set (eqParam (Param::eqQ1, band), 1);
        patch
            .set (eqParam (Param::eqFreq1, band), 31.25f * std::exp2 (0.6f * (float) band)) // to 16 kHz
            .set (eqParam (Param::eqGain1, band), band % 2 == 0 ? 6 : -6);
    }

    // The values as the parameters hold them, which their ranges round.
    std::array<float, numEqBands> hz, gainsDb;

    for (int band = 0; band < numEqBands; ++band)
    {
        hz[(size_t) band] = patch.processor.params.get ({ 0, eqParam (Param::eqFreq1, band) });
        gainsDb[(size_t) band] = patch.processor.params.get ({ 0, eqParam (Param::eqGain1, band) });
    }

    // Every band has the same Q, so reading that of the first is enough.
    againstItsLoop (state, patch, Bare::EqBells (hz, gainsDb, patch.processor.params.get ({ 0, Param::eqQ1 })), noBar);
}

void softClipAgainstItsLoop (benchmark::State& state)
{
    againstItsLoop (state, Patch::single (DistCurveType::softClip), Bare::SoftClip (4, 0.25f, 50));
}

// The first argument of each row: the usual block, and a short one in which the cost per block
// weighs more.
constexpr std::initializer_list<std::int64_t> blockSizes { blockSize, 64 };

BENCHMARK (eqOf16BellsAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (phaserAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (flangerAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (chorusAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (detunerAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
BENCHMARK (softClipAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
// Every block length is combined with every mode. Modes count from 0, so the last is numChoices -
// 1.
BENCHMARK (advancedReverbAgainstItsLoop)
    ->ArgsProduct ({ blockSizes, benchmark::CreateDenseRange (0, numChoices<AdvReverbMode> - 1, 1) })
    ->Iterations (100);
BENCHMARK (hallReverbAgainstItsLoop)->ArgsProduct ({ blockSizes })->Iterations (100);
} // namespace
} // namespace Thudmesh
