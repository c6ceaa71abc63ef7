/*
 * Renders short signals through utilities that act on level, channels, bands and modulation, and
 * compares the results with values worked out by hand. Tests build a Patch, chain its settings,
 * render it, and read samples, a spectrum or the slot's display. Two helpers wire the graphs that
 * need cables of their own.
 */
#include "tests/engine/modules/ModuleTesting.h"

namespace Thudmesh
{
namespace
{
using enum Param;

// Gain at 6 over a stack of 2 gives 12 dB. At 24 it would give 48 dB, about 125 on the left, so
// the 8 expected there is a bound. Width sees a mid of 0.3 and a side of 0.2: at 200 the side
// doubles, hence 0.7 and -0.1.
TEST (LevelUtilities, GiveWhatTheirLawsSay)
{
    struct Case
    {
        UtilityType type;
        Param param;
        float value;
        double left, right;
    };

    // The input is 0.5 on the left and 0.1 on the right, and only Gain heeds the stack of 2.
    const Case cases[] {
        { UtilityType::gain, utilGain, 6, 0.5 * fromDb (12), 0.1 * fromDb (12) },
        { UtilityType::gain, utilGain, 24, 8, 8 },
        { UtilityType::groupOut, utilGroupOutGain, -6, 0.5 * fromDb (-6), 0.1 * fromDb (-6) },
        { UtilityType::mixer, utilGain, 6, 0.5, 0.1 },
        { UtilityType::groupIn, utilGroupOutGain, 6, 0.5, 0.1 },
        { UtilityType::pan, utilPan, 0, 0.3, 0.3 },
        { UtilityType::pan, utilPan, 100, 0, 0.3 * std::numbers::sqrt2 },
        { UtilityType::stereoWidth, utilWidth, 0, 0.3, 0.3 },
        { UtilityType::stereoWidth, utilWidth, 200, 0.7, -0.1 },
        { UtilityType::monoBass, utilMonoBassAmount, 100, 0.3, 0.3 },
        { UtilityType::monoBass, utilMonoBassAmount, 50, 0.4, 0.2 },
    };

    for (const auto& [type, param, value, left, right] : cases)
    {
        const auto out = Patch::single (type)
                             .set (param, value)
                             .set (stack, 2)
                             .render ({ steady (0.5f, 4800), steady (0.1f, 4800) });
        EXPECT_NEAR (out.left().back(), left, 1e-5) << nameOf (type) << " " << value;
        EXPECT_NEAR (out.right().back(), right, 1e-5) << nameOf (type) << " " << value;
    }
}

// The impulse is on the left alone, so all that the right channel carries has crossed over. At its
// cutoff such a lowpass has a gain of 0.5, hence 0.25.
TEST (MonoBass, SendsOnlyTheLowsAcross)
{
    const auto across = Patch::single (UtilityType::monoBass).render ({ impulse (9600), silence (9600) }).right();

    // Half of a lowpass with a Q of 0.5
    EXPECT_NEAR (std::abs (spectrumAt (across, 120)), 0.25, 1e-3);
    EXPECT_LT (std::abs (spectrumAt (across, 5000)), 1e-3);
}

TEST (DcFilter, LetsAStepDieAwayAtItsCutoff)
{
    const auto out =
        Patch::single (UtilityType::dcFilter).set (utilDcFilterCutoff, 20).render (steady (1.0f, 481)).left();

    EXPECT_EQ (out.front(), 1.0f);
    // Frame 480 is 10 ms after the step, by when a one-pole highpass at 20 Hz has fallen to about
    // 0.285.
    EXPECT_NEAR (out.back(), std::exp (-2.0 * std::numbers::pi * 20.0 * 0.01), 1e-4);
}

TEST (Scope, RecordsWhatItPassesOn)
{
    Patch patch = Patch::single (UtilityType::scope);
    const Audio in { noise (1.0f, 5000, 1), noise (1.0f, 5000, 2) };
    EXPECT_EQ (patch.render (in).right(), in.right());

    std::vector<float> shown (AnalysisRing::size);
    displayOf (patch).scopeRing[1].copyLatest (shown);
    EXPECT_EQ (largestDifference (shown, lastOf (in.right(), AnalysisRing::size)), 0.0f);
}

Patch bandSplitHeardAt (int port)
{
    return Patch::transparent()
        .module (0, UtilityType::bandSplit)
        .cable (inputNode, 0)
        .cable (0, outputNode, 100, port);
}

// Port 0 carries the full signal, then come lows, mids and highs, split at 200 and 2000 Hz by
// default. Second-order slopes are 3 dB down at a split and about 40 dB down a decade beyond it.
TEST (BandSplit, PortsCarryButterworthBands)
{
    const std::tuple<int, double, double> cases[] {
        { 0, 200, 0 },   { 1, 20, 0 },   { 1, 200, -3 },  { 1, 2000, -40.1 }, { 2, 200, -3 },
        { 2, 2000, -3 }, { 2, 20, -40 }, { 3, 2000, -3 }, { 3, 200, -40.1 },  { 3, 20000, 0 },
    };

    for (const auto& [port, hz, expectedDb] : cases)
    {
        Patch patch = bandSplitHeardAt (port);
        EXPECT_NEAR (responseDb (patch, hz), expectedDb, 0.1) << "port " << port << " at " << hz;
    }
}

TEST (BandSplit, KeepsTheUpperSplitAboveTheLowerAndMixesInTheFullSignal)
{
    // The upper split is set below the lower one and lands at 1.1 times the lower, so 1100 Hz is
    // its -3 dB point.
    Patch patch = bandSplitHeardAt (3).set (utilMbLowMidFreq, 1000).set (utilMbMidHighFreq, 500);
    EXPECT_NEAR (responseDb (patch, 1100), -3, 0.05);
    EXPECT_EQ (patch.set (utilMbMix, 0).render (noise (1.0f, 100)).left(), noise (1.0f, 100));
}

/** The carrier is the input; the modulator is the input too, turned into a steady `level` by a clipper. */
Patch withSteadyModulator (UtilityType type, float level)
{
    // The makeup is a factor of about 15.8, so any input above about 0.063 leaves the clipper at
    // 1, and the last cable's percentage scales that to `level`. That cable must stay the last one
    // into slot 0.
    return Patch::single (type)
        .module (1, DynamicsType::clipper)
        .set ({ 1, dynClipperType }, ClipperType::hard)
        .set ({ 1, dynMakeup }, 24)
        .set ({ 1, dynCeiling }, 0)
        .cable (inputNode, 1)
        .cable (1, 0, 100 * level);
}

TEST (RingMod, MultipliesTheCarrierByTheLastCable)
{
    EXPECT_FLOAT_EQ (withSteadyModulator (UtilityType::ringMod, 0.5f).settle (0.8f), 0.4f);
    // Half the carrier plus half the product: 0.4 + 0.2.
    EXPECT_FLOAT_EQ (withSteadyModulator (UtilityType::ringMod, 0.5f).set (utilRingModMix, 50).settle (0.8f), 0.6f);
    EXPECT_FLOAT_EQ (withSteadyModulator (UtilityType::ringMod, 1.0f).settle (20.0f), 20.0f);
    // With a single cable there is no modulator, and the output is 0 even at mix 0.
    EXPECT_EQ (Patch::single (UtilityType::ringMod).set (utilRingModMix, 0).settle (0.8f), 0.0f);
}

TEST (Fm, SwingsADelayOfThreeMilliseconds)
{
    const auto in = ramp (1.0f / 1024, 1024);

    for (const auto& [amount, frames] : { std::pair (0, 144), std::pair (40, 192), std::pair (100, 264) })
    {
        const auto out = withSteadyModulator (UtilityType::fm, 1.0f).set (utilFmAmount, amount).render (in).left();
        // The ramp climbs 1/1024 a frame, so this is the delay in frames. An amount of 100 adds
        // 2.5 ms, or 120 frames, to the 144; 40 adds 48.
        EXPECT_NEAR ((in.back() - out.back()) * 1024, frames, 1e-3);
    }
}
} // namespace
} // namespace Thudmesh
