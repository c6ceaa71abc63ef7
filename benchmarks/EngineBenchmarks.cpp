/*
 * Times the engine against the bare loops, against other patches and against itself in other
 * conditions, and on Linux measures the memory of one instance. Where one processor and one loop
 * can alternate freely, measureRatio() does the timing. Cases that need untimed preparation, or
 * that share the processor between two patches, keep their own clock, take the least time seen and
 * hand the quotient to reportFigure(). The least time is used because interruptions can only
 * lengthen a run.
 */
#include "benchmarks/BareLoops.h"
#include "benchmarks/Player.h"
#include "benchmarks/Ratio.h"
#include "benchmarks/Resident.h"

#include <chrono>

namespace Thudmesh
{
namespace
{
template <typename Loop>
auto blocksOf (Loop& loop)
{
    // Holds the loop by reference: it must outlive the callback, and its filter memory runs on
    // from block to block.
    return [&loop] (auto& block) { loop.process (block.getWritePointer (0), block.getWritePointer (1), blockSize); };
}

// The loop comes by value, so each benchmark starts with filter memory of its own. Given a bar,
// one sample of the right channel must agree within 1e-4, and the negated comparison makes a NaN
// fail as well. Without a bar the two may compute different things, as the swept and feedback
// patches do.
template <typename Loop>
void againstLoop (benchmark::State& state, Patch patch, Loop loop, double bar = noBar)
{
    auto& processor = prepared (patch);
    Player engine, bare;
    measureRatio (
        state, [&] { engine.play (processor); }, [&] { bare.play (blocksOf (loop)); }, bar);

    // A bar means nothing unless both did the same sums.
    if (bar != noBar && ! (std::abs (engine.buffer.getSample (1, 100) - bare.buffer.getSample (1, 100)) < 1e-4f))
        reportFigure (state, noBar, bar);
}

void defaultPatchAgainstBareLoop (benchmark::State& state)
{
    againstLoop (state, Patch::standard(), Bare::DefaultPatch(), 1.3);
}

/** What the engine costs around the modules: the input, one cable, the master section and the displays. */
void emptyPatchAgainstDefaultBareLoop (benchmark::State& state)
{
    auto& processor = prepared (Patch::transparent().cable (inputNode, outputNode));
    Player engine, bare;
    Bare::DefaultPatch loop;
    // Not done through againstLoop(), whose check of one sample would compare a bare cable with a
    // filtered and clipped signal.
    measureRatio (
        state, [&] { engine.play (processor); }, [&] { bare.play (blocksOf (loop)); }, 0.12);
}

void defaultPatchWithFeedbackAgainstBareLoop (benchmark::State& state)
{
    againstLoop (state, Patch::standard().cable (1, 0, 10), Bare::DefaultPatch());
}

Patch combOf96()
{
    // These settings have to match Bare::Comb (200): the same base frequency at resonance 0, with
    // the top peak at 96 * 200 = 19,200 Hz. A change to either side alone breaks the comparison of
    // samples.
    Patch patch = Patch::single (FilterType::combPlus).set (Param::filterCutoff, 200).set (Param::filterReso, 0);
    return patch.set (Param::filterRange, 7);
}

void combOf96AgainstBareLoop (benchmark::State& state)
{
    againstLoop (state, combOf96(), Bare::Comb (200), 1.5);
}

void sweptFilterAgainstDefaultBareLoop (benchmark::State& state)
{
    againstLoop (state, Patch::single (FilterType::lowpass).modulate (ModSource::lfo1, { 0, Param::filterCutoff }, 100),
                 Bare::DefaultPatch());
}

Patch eqOf16Bands()
{
    Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);

    for (int band = 0; band < numEqBands; ++band)
        patch.set (eqParam (Param::eqGain1, band), band % 2 == 0 ? 3 : -6);

    return patch;
}

/** Bells of ±6 dB narrow enough to be one peak each: a sixth of the comb's biquads. */
Patch eqOf16Bells()
{
    Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);

    for (int band = 0; band < numEqBands; ++band)
        patch.set (eqParam (Param::eqGain1, band), band % 2 == 0 ? 6 : -6).set (eqParam (Param::eqQ1, band), 2);

    return patch;
}

/** Two patches share the one processor, so each is timed in stretches of its own, taken in turn so that a machine
    whose speed drifts slows both alike.
*/
void patchAgainstPatch (benchmark::State& state, const std::function<Patch()>& work,
                        const std::function<Patch()>& reference, double bar)
{
    // One iteration makes 10 * 20 = 200 timed runs of each patch, which is why the benchmarks
    // built on this are registered with a single iteration.
    constexpr int numTurns = 10, runsPerTurn = 20;
    Player player;
    const auto bestTime = [&] (const std::function<Patch()>& make)
    {
        // Preparing the patch replaces the one before it in the shared processor, so it is
        // repeated at every turn and stays ahead of the clock.
        auto& processor = prepared (make());
        double best = noBar;

        for (int i = 0; i < runsPerTurn; ++i)
        {
            const auto start = std::chrono::steady_clock::now();
            player.play (processor);
            best = std::min (best, std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count());
        }

        return best;
    };

    for (auto _ : state)
    {
        double bestWork = noBar, bestReference = noBar;

        for (int turn = 0; turn < numTurns; ++turn)
        {
            bestWork = std::min (bestWork, bestTime (work));
            bestReference = std::min (bestReference, bestTime (reference));
        }

        state.counters["seconds"] = bestWork;
        reportFigure (state, bestWork / bestReference, bar);
    }
}

void eqOf16BellsAgainstCombOf96 (benchmark::State& state)
{
    // 16 bells against 96 peaks is 1 / 6 of the biquads, so a figure at the bar means that a
    // biquad costs the same in both.
    patchAgainstPatch (state, eqOf16Bells, combOf96, 1.0 / 6);
}

void sweptEqOf16BellsAgainstUnmodulated (benchmark::State& state)
{
    patchAgainstPatch (
        state,
        [] {
            return eqOf16Bells().modulate (ModSource::lfo1, { 0, Param::eqFreq1 }, 100);
        },
        eqOf16Bells, 2);
}

void eqOf16BandsAgainstDefaultBareLoop (benchmark::State& state)
{
    againstLoop (state, eqOf16Bands(), Bare::DefaultPatch());
}

void sweptEqOf16BandsAgainstDefaultBareLoop (benchmark::State& state)
{
    againstLoop (state, eqOf16Bands().modulate (ModSource::lfo1, { 0, Param::eqFreq1 }, 100), Bare::DefaultPatch());
}

std::unique_ptr<ThudmeshAudioProcessor> chainOfFilters (int length)
{
    auto processor = std::make_unique<ThudmeshAudioProcessor>();
    // The cable to the output goes in first, the rest follow by slot: a length of 3 gives 2 to the
    // output, -1 to 0, 0 to 1 and 1 to 2. The length must be from 1 to numSlots.
    std::vector<Connection> cables { { length - 1, outputNode } };

    for (int slot = 0; slot < length; ++slot)
    {
        setModule (*processor, slot, { ModuleKind::filter, (int) FilterType::lowpass });
        processor->params.set ({ slot, Param::filterCutoff }, 15000);
        cables.push_back ({ slot - 1, slot });
    }

    processor->engine.setCables (cables);
    processor->prepareToPlay (testRate, blockSize);
    return processor;
}

void chainOf64FiltersAgainst8 (benchmark::State& state)
{
    const auto longChain = chainOfFilters (numSlots), shortChain = chainOfFilters (8);
    Player player;
    // Eight times the filters: a cost in step with their number would give 8, and any fixed cost
    // per block less, so a figure above 8 means that the cost per module grows with the chain.
    measureRatio (
        state, [&] { player.play (*longChain); }, [&] { player.play (*shortChain); }, 10);
}

void silenceResetAgainstOrdinaryBlock (benchmark::State& state)
{
    auto& processor = prepared (Patch::standard());
    Player sound, quiet;
    quiet.input = silence (blockSize);

    const auto timeOneBlock = [&] (Player& player)
    {
        const auto start = std::chrono::steady_clock::now();
        player.play (processor, 1);
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    };

    double ordinary = noBar, withReset = noBar;

    for (auto _ : state)
    {
        // Untimed sound first: it ends the silence left by the iteration before, so the block
        // timed next is an ordinary one and the silence below is counted from its start.
        sound.play (processor);
        ordinary = std::min (ordinary, timeOneBlock (sound));
        // The division rounds down, to stop just short of three seconds. At a rate of 48,000 and
        // blocks of 512, for example, it gives 281 blocks or 143,872 samples, 128 too few, and the
        // single block timed next crosses the mark.
        quiet.play (processor, 3 * (int) testRate / blockSize);
        withReset = std::min (withReset, timeOneBlock (quiet));
    }

    state.counters["seconds"] = withReset;
    reportFigure (state, withReset / ordinary, 5);
}

/** Silence in after the reset that three silent seconds bring, against noise, through the default patch. */
void idleInstanceAgainstBusy (benchmark::State& state)
{
    auto& processor = prepared (Patch::standard());
    Player sound, quiet;
    quiet.input = silence (blockSize);

    const auto timeBlocks = [&] (Player& player)
    {
        const auto start = std::chrono::steady_clock::now();
        player.play (processor);
        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count();
    };

    double busy = noBar, idle = noBar;

    for (auto _ : state)
    {
        busy = std::min (busy, timeBlocks (sound));
        // One block more than in the benchmark above, so that the reset falls in this untimed
        // stretch and only the idling after it is timed.
        quiet.play (processor, 3 * (int) testRate / blockSize + 1);
        idle = std::min (idle, timeBlocks (quiet));
    }

    state.counters["seconds"] = idle;
    reportFigure (state, idle / busy, 0.1);
}

/** Sixteen instances of the default patch take turns in blocks of 64 on one thread, as a host's would: each costs
    this much more than a lone one, whose parameters and state stay in the caches.
*/
void eachOfSixteenInstancesAgainstALoneOne (benchmark::State& state)
{
    constexpr int numInstances = 16, smallBlock = 64, numRounds = 400, numTurns = 5;
    std::vector<std::unique_ptr<ThudmeshAudioProcessor>> instances;
    juce::AudioBuffer<float> buffer (2, smallBlock);
    juce::MidiBuffer midi;
    const Audio input { noise (0.3f, smallBlock, 1), noise (0.3f, smallBlock, 2) };

    for (int i = 0; i < numInstances; ++i)
    {
        instances.push_back (std::make_unique<ThudmeshAudioProcessor>());
        instances.back()->prepareToPlay (testRate, smallBlock);
    }

    // Gives the seconds that one instance takes for numRounds blocks. Sixteen instances play 16 *
    // 400 = 6,400 blocks and a lone one 400, so the sum is divided by the number of instances to
    // make them comparable.
    const auto timeRounds = [&] (std::span<const std::unique_ptr<ThudmeshAudioProcessor>> turns)
    {
        const auto start = std::chrono::steady_clock::now();

        for (int round = 0; round < numRounds; ++round)
            for (const auto& instance : turns)
            {
                // processBlock() writes its output over the buffer, so the input is copied in
                // again for each instance. The copying is timed on both sides.
                for (int channel = 0; channel < 2; ++channel)
                    buffer.copyFrom (channel, 0, input.channels[(size_t) channel].data(), smallBlock);

                instance->processBlock (buffer, midi);
            }

        return std::chrono::duration<double> (std::chrono::steady_clock::now() - start).count() / (double) turns.size();
    };

    double lone = noBar, each = noBar;

    for (auto _ : state)
        for (int turn = 0; turn < numTurns; ++turn)
        {
            // The lone one is the first of the same sixteen, and the two measurements alternate so
            // that a drift in the machine's speed reaches both.
            lone = std::min (lone, timeRounds (std::span (instances).first (1)));
            each = std::min (each, timeRounds (instances));
        }

    state.counters["seconds"] = each;
    reportFigure (state, each / lone, 1.15);
}

#if JUCE_LINUX
void residentMegabytesOfAPlayingInstance (benchmark::State& state)
{
    for (auto _ : state)
    {
        // Memory freed earlier but still resident could be reused by the new instance and hide
        // part of its growth.
        releaseFreedMemory();
        const auto before = residentMegabytes();
        const auto processor = std::make_unique<ThudmeshAudioProcessor>();
        processor->prepareToPlay (testRate, blockSize);
        // Playing makes the instance touch the memory it works in, as untouched pages do not count
        // as resident. The processor is still alive at the second reading.
        Player().play (*processor, 500);
        reportFigure (state, residentMegabytes() - before, 16);
    }
}

// Registered ahead of the others, and so run first of this file's benchmarks.
BENCHMARK (residentMegabytesOfAPlayingInstance)->Iterations (1);
#endif

BENCHMARK (defaultPatchAgainstBareLoop)->Iterations (500);
BENCHMARK (combOf96AgainstBareLoop)->Iterations (100);
BENCHMARK (chainOf64FiltersAgainst8)->Iterations (100);
BENCHMARK (silenceResetAgainstOrdinaryBlock)->Iterations (20);
BENCHMARK (idleInstanceAgainstBusy)->Iterations (20);
BENCHMARK (eachOfSixteenInstancesAgainstALoneOne)->Iterations (1);
BENCHMARK (emptyPatchAgainstDefaultBareLoop)->Iterations (500);
BENCHMARK (eqOf16BellsAgainstCombOf96)->Iterations (1);
BENCHMARK (sweptEqOf16BellsAgainstUnmodulated)->Iterations (1);
BENCHMARK (defaultPatchWithFeedbackAgainstBareLoop)->Iterations (200);
BENCHMARK (sweptFilterAgainstDefaultBareLoop)->Iterations (200);
BENCHMARK (eqOf16BandsAgainstDefaultBareLoop)->Iterations (200);
BENCHMARK (sweptEqOf16BandsAgainstDefaultBareLoop)->Iterations (50);
} // namespace
} // namespace Thudmesh
