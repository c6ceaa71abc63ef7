/*
 * Drives the auto filter utility through whole patches and compares its sound with the plain
 * filters, or reads the displayed cutoff to follow the envelope and LFO. The helpers return
 * patches with one source of movement set up, and `sweepAfter` turns the cutoff into a share of
 * the sweep. Each call renders further input, so successive checks in a test are points on one
 * timeline and cannot be reordered. One test runs the envelope class on its own.
 */
#include "engine/dsp/AutoFilterEnvelope.h"
#include "tests/engine/modules/ModuleTesting.h"

#include <set>

namespace Thudmesh
{
namespace
{
using enum Param;

constexpr float baseHz = 800;

/** Where the cutoff stands after some more input, in shares of the full sweep of four octaves. */
double sweepAfter (Patch& patch, float level, double milliseconds)
{
    // 48 frames make a millisecond, which holds only at a rate of 48000. A cutoff of 3200 Hz is
    // two octaves above the base and gives 0.5.
    patch.render (steady (level, (int) (48 * milliseconds)));
    return std::log2 (displayOf (patch).autoFilterCutoff / baseHz) / 4.0;
}

Patch envelopeOnly()
{
    Patch patch =
        Patch::single (UtilityType::autoFilter).set (utilAutoFilterEnvAmount, 100).set (utilAutoFilterSustain, 50);
    return patch.set (utilAutoFilterAttack, 10).set (utilAutoFilterDecay, 20).set (utilAutoFilterRelease, 100);
}

Patch unswept()
{
    return Patch::single (UtilityType::autoFilter).set (utilAutoFilterEnvAmount, 0);
}

TEST (AutoFilter, UnsweptIsTheFilterOfItsNameBesideTheDrySignal)
{
    const auto in = noise (0.3f, 2400);

    for (const auto& [type, plain] : { std::pair (AutoFilterType::highpass, FilterType::highpass),
                                       std::pair (AutoFilterType::bandpass, FilterType::bandpass),
                                       std::pair (AutoFilterType::lowpass, FilterType::lowpass),
                                       std::pair (AutoFilterType::peak, FilterType::peak) })
    {
        // The auto filter below is left at its own default cutoff and resonance, which these
        // settings of the plain filter have to match.
        auto expected = Patch::single (plain)
                            .set (filterCutoff, baseHz)
                            .set (filterReso, 0.3)
                            .set (filterSlope, 2)
                            .render (in)
                            .left();
        std::ranges::transform (expected, in, expected.begin(),
                                [] (float y, float x) { return (float) (fromDb (-6) * y + 0.1 * x); });

        Patch patch = unswept()
                          .set (utilAutoFilterType, type)
                          .set (utilAutoFilterSlope, 2)
                          .set (utilAutoFilterDry, -20)
                          .set (utilAutoFilterEffect, -6);
        // Read before the first render, the display still stands at 1000 and not at the 800 Hz of
        // the filter.
        EXPECT_EQ (displayOf (patch).autoFilterCutoff, 1000.0f);
        EXPECT_LT (largestDifference (patch.render (in).left(), expected), 1e-4f) << nameOf (type);
    }
}

TEST (AutoFilter, DrivesBeforeAndAfterTheFilterAndAddsFatness)
{
    // The default dry level of -60 dB lets a thousandth of the 0.1 input through, and it takes the
    // input's sign.
    const auto dry = 0.1 * fromDb (-60);

    EXPECT_NEAR (unswept().set (utilAutoFilterPreAmount, 50).settle (0.1f), 0.55 + dry, 1e-5);
    EXPECT_NEAR (unswept()
                     .set (utilAutoFilterPostAmount, 100)
                     .set (utilAutoFilterPostMode, AutoFilterDriveMode::tube)
                     .settle (-0.1f),
                 -std::tanh (0.75) - dry, 1e-5);
    EXPECT_NEAR (unswept()
                     .set (utilAutoFilterPreAmount, 100)
                     .set (utilAutoFilterPreMode, AutoFilterDriveMode::scream)
                     .settle (0.1f),
                 0.94 * std::tanh (1.0) + dry, 1e-5);
    // A highpass removes a steady input, so the 0.05 that is left, half of the input, comes from
    // the fatness alone.
    EXPECT_NEAR (
        unswept().set (utilAutoFilterType, AutoFilterType::highpass).set (utilAutoFilterFatness, 100).settle (0.1f),
        0.05 + dry, 1e-5);
}

TEST (AutoFilter, SpreadAndStereoPhaseMoveOnlyTheRightChannel)
{
    // With the transport stopped the pulse stands high on the left and low on the right. It also lifts the left peak.
    Patch patch = unswept()
                      .set (utilAutoFilterType, AutoFilterType::peak)
                      .set (utilAutoFilterReso, 75)
                      .set (utilAutoFilterSpread, 100);
    patch.set (utilAutoFilterLfoSync, true)
        .set (utilAutoFilterLfoWave, AutoFilterLfoWave::pulse)
        .set (utilAutoFilterStereoPhase, 270);
    const auto out =
        patch.set (utilAutoFilterLfoAmount, 25).set (utilAutoFilterLfoAmountReso, 10).render (impulse (9600));

    // A quarter of four octaves moves the left peak up one octave and the right one down one,
    // where the spread adds 0.15 octave. The resonance of 75 swings by 10 to 85 and 65. At 0.36 dB
    // for each point above 50 that makes 12.6 and 5.4 dB.
    EXPECT_NEAR (toDb (std::abs (spectrumAt (out.left(), 2 * baseHz))), 12.6, 0.01);
    EXPECT_NEAR (toDb (std::abs (spectrumAt (out.right(), baseHz / 2 * std::exp2 (0.15)))), 5.4, 0.01);
}

TEST (AutoFilter, EnvelopeRunsThroughItsStagesAboveTheThreshold)
{
    Patch patch = envelopeOnly();

    // 0.03 is about -30.5 dB and 0.04 about -28 dB, on either side of the threshold of -30.
    EXPECT_NEAR (sweepAfter (patch, 0.03f, 10), 0, 1e-6);
    EXPECT_NEAR (sweepAfter (patch, 0.04f, 10), oneTimeConstant, 1e-3);
    // The attack ends within a thousandth of the top, after 10 * ln 1000 = 69 ms, of which 10 have
    // passed. Another 20 ms is one time constant of the decay from 1 towards 0.5.
    EXPECT_NEAR (sweepAfter (patch, 0.04f, 10 * std::log (1000.0) - 10 + 20), 1 - 0.5 * oneTimeConstant, 2e-3);
    EXPECT_NEAR (sweepAfter (patch, 0.04f, 200), 0.5, 1e-6);

    // 12 dB above the threshold is half of the full height.
    EXPECT_NEAR (sweepAfter (patch.set (utilAutoFilterDynamic, 100), (float) fromDb (-18), 1), 0.25, 1e-4);
    // The input is below the threshold again, and 100 ms is one time constant of the release.
    EXPECT_NEAR (sweepAfter (patch, 0.03f, 100), 0.25 * std::exp (-1.0), 1e-3);
}

TEST (AutoFilter, ASlowAttackStillReachesItsDecay)
{
    constexpr double rate = 192000;
    const auto design = AutoFilterEnvelope::Coefficients::make (500, 1, 25, 10, rate);
    AutoFilterEnvelope envelope;
    envelope.followGate (true, true, 0);

    // The attack needs 500 ms * ln 1000 = 3.45 s, so 3.5 s leave the 1 ms decay ample time. Close
    // to the top a frame adds only about 1e-8, less than a float near 1 can take up, so a level
    // summed in single precision would never arrive.
    for (int frame = 0; frame < 3.5 * rate; ++frame)
        envelope.advance (1.0, design);

    EXPECT_EQ (envelope.advance (1.0, design), 0.25f);
}

TEST (AutoFilter, DelayHoldsTheAttackBackUnlessARunningEnvelopeMayCarryOn)
{
    for (const auto retrigger : { true, false })
    {
        Patch patch = envelopeOnly().set (utilAutoFilterEnvDelaySync, true).set (utilAutoFilterRetrigger, retrigger);

        // The delay lasts 250 ms, so the 11 ms that follow contain 10 ms of attack.
        EXPECT_NEAR (sweepAfter (patch, 0.5f, 249), 0, 1e-6);
        EXPECT_NEAR (sweepAfter (patch, 0.5f, 11), oneTimeConstant, 2e-3);
        // One silent millisecond closes the gate. With retrigger the delay begins again from 0,
        // without it the attack goes on and is near the top 60 ms later.
        sweepAfter (patch, 0.0f, 1);
        EXPECT_NEAR (sweepAfter (patch, 0.5f, 60), retrigger ? 0 : 1, 0.02);
    }
}

TEST (AutoFilter, InNoteModeEveryNoteRestartsTheEnvelope)
{
    for (const auto retrigger : { true, false })
    {
        Patch patch = envelopeOnly().set (utilAutoFilterTrigger, true).set (utilAutoFilterRetrigger, retrigger);

        // A loud input must not open the envelope in this mode.
        EXPECT_NEAR (sweepAfter (patch, 1.0f, 10), 0, 1e-6);
        EXPECT_NEAR (sweepAfter (patch.noteOn (0), 0.0f, 300), 0.5, 1e-6);
        // The first note is still held at the sustain level. Without retrigger the attack climbs
        // from there: 0.5 + 0.5 * 0.632 = 0.816.
        EXPECT_NEAR (sweepAfter (patch.noteOn (0), 0.0f, 10), std::lerp (retrigger ? 0.0 : 0.5, 1.0, oneTimeConstant),
                     1e-3);
        // Ten time constants would still leave about 4e-5, more than the tolerance, so the release
        // has to finish at exactly zero.
        EXPECT_NEAR (sweepAfter (patch.noteOff (0).noteOff (0), 1.0f, 1000), 0, 1e-6);
    }
}

TEST (AutoFilter, ASecondNoteRestartsTheLfoAndWaitsForTheDelayAgain)
{
    Patch patch = envelopeOnly().set (utilAutoFilterTrigger, true).set (utilAutoFilterRetrigger, false);
    patch.set (utilAutoFilterEnvAmount, 50).set (utilAutoFilterEnvDelay, 100);
    patch.set (utilAutoFilterLfoAmount, 50).set (utilAutoFilterLfoRate, 1);
    sweepAfter (patch.noteOn (0), 0.0f, 400);

    // The saw falls from 1 by 2 in a second.
    EXPECT_NEAR (sweepAfter (patch.noteOn (0), 0.0f, 90), 0.5 * 0.82, 1e-3);
    // After 110 ms the saw stands at 1 - 2 * 0.11 = 0.78 and the envelope is 10 ms into its
    // attack. It starts from 0 even without retrigger, since the new delay has dropped the
    // sustained level.
    EXPECT_NEAR (sweepAfter (patch, 0.0f, 20), 0.5 * 0.78 + 0.5 * oneTimeConstant, 2e-3);
}

TEST (AutoFilter, LfoHasFiveWavesAndRestartsWithTheEnvelope)
{
    using enum AutoFilterLfoWave;
    const std::tuple<AutoFilterLfoWave, double, double> cases[] {
        { sawDown, 0.6, -0.2 }, { sawUp, -0.6, 0.2 }, { triangle, -0.2, 0.6 }, { pulse, 1, 1 }
    };

    for (const auto& [wave, atOneFifth, atThreeFifths] : cases)
    {
        Patch patch = unswept()
                          .set (utilAutoFilterLfoAmount, 100)
                          .set (utilAutoFilterLfoWave, wave)
                          .set (utilAutoFilterPulseWidth, 65);
        patch.set (utilAutoFilterLfoRate, 10).set (utilAutoFilterSyncPhase, 36);

        // The phase of 36 degrees is a tenth of a cycle and 50 ms at 10 Hz is half of one, which
        // makes 0.6. The loud input then restarts the LFO at 0.1, and 10 ms later it is at 0.2. A
        // pulse width of 65 % is high at both points.
        EXPECT_NEAR (sweepAfter (patch, 0.0f, 50), atThreeFifths, 2e-3) << nameOf (wave);
        EXPECT_NEAR (sweepAfter (patch, 1.0f, 10), atOneFifth, 2e-3) << nameOf (wave);
    }

    Patch patch = unswept()
                      .set (utilAutoFilterLfoAmount, 100)
                      .set (utilAutoFilterLfoWave, random)
                      .set (utilAutoFilterLfoRate, 10);
    std::set<double> values;

    // 490 ms at 10 Hz stay within the fifth cycle. The set tells values apart exactly, so each
    // must be held without the slightest drift.
    for (int step = 0; step < 49; ++step)
        values.insert (sweepAfter (patch, 0.0f, 10));

    EXPECT_EQ (values.size(), 5u);
}

TEST (AutoFilter, ASyncedRandomLfoTakesOneValueForEachBeatHoweverTheHostCutsItsBlocks)
{
    // At 120 BPM every beat falls on a frame. A peak filter at the input's frequency lifts it by exactly 18 dB times
    // the LFO, so each beat's level tells its value.
    constexpr int beats = 16;
    constexpr double hz = 1000;

    const auto valuesOfEachBeat = [&] (double rate, int blockSize)
    {
        const auto framesPerBeat = (int) rate / 2;
        Patch patch = unswept()
                          .set (utilAutoFilterType, AutoFilterType::peak)
                          .set (utilAutoFilterCutoff, hz)
                          .set (utilAutoFilterReso, 50)
                          .set (utilAutoFilterLfoAmountReso, 50)
                          .set (utilAutoFilterLfoWave, AutoFilterLfoWave::random)
                          .set (utilAutoFilterLfoSync, true)
                          .set (utilAutoFilterLfoDivision, TempoDivision::quarter);
        const auto out = patch.rate (rate)
                             .blockSize (blockSize)
                             .transport (120, 0, true)
                             .render (sine (hz, 0.1f, beats * framesPerBeat, rate));

        std::vector<double> values;

        for (int beat = 0; beat < beats; ++beat)
        {
            // The first half of a beat is left out so that the filter can settle on the new value,
            // and the last 10 frames keep clear of the next beat.
            const auto settled = stretch (out.left(), beat * framesPerBeat + framesPerBeat / 2, framesPerBeat / 2 - 10);
            values.push_back (toDb (amplitudeAt (settled, hz, rate) / 0.1) / 18);
        }

        return std::pair { out.left(), values };
    };

    const auto [firstOut, expected] = valuesOfEachBeat (44100, 512);

    // Neighbouring beats must differ, or an LFO stuck on one value would pass the comparisons
    // below.
    for (std::size_t beat = 1; beat < expected.size(); ++beat)
        EXPECT_GT (std::abs (expected[beat] - expected[beat - 1]), 0.01) << "beat " << beat << " holds its value";

    for (const auto rate : { 44100.0, 48000.0, 96000.0 })
    {
        const auto [oneByOne, values] = valuesOfEachBeat (rate, 1);
        EXPECT_THAT (values, testing::Pointwise (testing::DoubleNear (2e-3), expected)) << rate;

        // Blocks of 97, 512 and 4096 divide none of the beats of 22050, 24000 and 48000 frames, so
        // changes fall inside blocks. The output must still equal that of one-frame blocks bit for
        // bit.
        for (const auto blockSize : { 7, 97, 512, 4096 })
            EXPECT_TRUE (valuesOfEachBeat (rate, blockSize).first == oneByOne)
                << rate << " Hz in blocks of " << blockSize;
    }
}
} // namespace
} // namespace Thudmesh
