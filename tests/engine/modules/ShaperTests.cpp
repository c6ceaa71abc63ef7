/*
 * Builds patches that hold one shaping module, renders known signals through them and compares the
 * result with values worked out by hand or from a textbook filter. Steady inputs probe the
 * transfer curve, sines the levels and frequency response, and ramps the timing. A Patch keeps its
 * settings from one render to the next, so later expectations in a test may depend on what earlier
 * lines set.
 */
#include "tests/engine/Responses.h"
#include "tests/engine/modules/ModuleTesting.h"

#include <set>

namespace Thudmesh
{
namespace
{
using enum Param;

double lowpassDb (double hz, double cutoffHz)
{
    return toDb (std::abs (Textbook::onePole (hz, cutoffHz)));
}

TEST (VolumeShaper, RepeatsItsCurveAndShowsTheSignalUnderIt)
{
    Patch patch = Patch::single (UtilityType::volumeShaper).set (utilVolShaperSync, false).set (utilVolShaperRate, 20);
    EXPECT_EQ (patch.render (steady (1.0f, 960)).left(), steady (1.0f, 960));

    drawLine (patch, CurveKind::volShaperCurve, -1, 1);
    const auto out = patch.set (utilVolShaperSmooth, 0).render (steady (1.0f, 1920)).right();

    // A line from -1 to 1 acts as a gain from 0 to 1, so the second period of 960 samples must
    // climb in steps of 1/959.
    EXPECT_LT (largestDifference (lastOf (out, 960), ramp (1.0f / 959, 960)), 1e-4f);
    EXPECT_EQ (displayOf (patch).curveInputRings[1][2048], 1.0f);
    EXPECT_EQ (displayOf (patch).curveOutputRings[1][2048], out[960 + 480]);
}

TEST (VolumeShaper, FollowsTheSongPositionWithItsGlideAndMix)
{
    Patch patch = Patch::single (UtilityType::volumeShaper).set (utilVolShaperSmooth, 100).transport (120, 7.25);
    drawLine (patch, CurveKind::volShaperCurve, -1, 1);

    // Position 7.25 lies a quarter into the curve, where the gain is 0.25. The glide starts from 1
    // and has run for one time constant after 1920 samples: 0.25 + 0.75 * 0.368 = 0.526.
    EXPECT_NEAR (patch.settle (1.0f, 1920), 0.25 + 0.75 * std::exp (-1.0), 1e-3);
    EXPECT_NEAR (patch.set (utilVolShaperSmooth, 0).set (utilVolShaperMix, 50).settle (1.0f, 1), 0.625, 1e-3);
    EXPECT_NEAR (patch.transport (120, 0, true).settle (1.0f, 12000), 0.75, 1e-3);
}

// Symmetry shifts the driven input, and the curve's own value at that shift is taken off again: at
// 50, tanh (1.2 + 0.5) less tanh (0.5); at -50, the drawn curve's -0.35 for 0.7 less its 0.25 for
// -0.5. Folding reflects 1.2 to 0.8, while the hard character wraps it round to -0.8.
TEST (Waveshaper, AppliesTheCurveOfItsModeAndCharacter)
{
    using enum WaveshaperMode;
    using enum WaveshaperCharacter;

    // An input of 0.3 is driven to 1.2. The drawn curve halves and inverts.
    const std::tuple<WaveshaperMode, WaveshaperCharacter, int, double> cases[] {
        { shape, smooth, 0, std::tanh (1.2) },
        { shape, smooth, 50, std::tanh (1.7) - std::tanh (0.5) },
        { shape, hard, 0, 1 },
        { shape, draw, -50, -0.35 - 0.25 },
        { fold, smooth, 0, 0.8 },
        { fold, draw, 0, 0.8 },
        { fold, hard, 0, -0.8 },
    };

    Patch patch = Patch::single (UtilityType::waveshaper).set (utilWaveshaperCharacter, draw);
    EXPECT_NEAR (patch.settle (0.3f, 1), std::tanh (1.2), 1e-5);
    drawLine (patch, CurveKind::waveshaperCurve, 0.5f, -0.5f);

    for (const auto& [mode, character, symmetry, expected] : cases)
    {
        patch.set (utilWaveshaperMode, mode)
            .set (utilWaveshaperCharacter, character)
            .set (utilWaveshaperSymmetry, symmetry);
        EXPECT_NEAR (patch.rate (testRate).settle (0.3f, 1), expected, 1e-4) << nameOf (mode) << nameOf (character);
    }
}

TEST (Waveshaper, HasToneGainAndADcBlockerInEveryPass)
{
    Patch patch = Patch::single (UtilityType::waveshaper).set (utilWaveshaperCharacter, WaveshaperCharacter::hard);
    // After 4800 samples the DC blocker has let the steady 0.4 decay by exp (-pi), to about 0.017.
    EXPECT_NEAR (patch.settle (0.1f, 4801), 0.4 * std::exp (-std::numbers::pi), 1e-4);

    patch.set (utilWaveshaperTone, 0).set (utilWaveshaperOutput, -6).set (stack, 2).rate (testRate);
    EXPECT_NEAR (patch.settle (0.1f, 1), 0.1 * std::pow (4 * 0.35 * fromDb (-6), 2), 1e-6);
}

TEST (ClipDistortion, IsGainsAndFiltersUntilItClips)
{
    Patch patch = Patch::single (UtilityType::clipDistortion).set (utilClipInputGain, -6).set (utilClipOutputGain, 3);
    patch.set (utilClipTone, 1000).set (utilClipFilter, 2000).set (utilClipLpFilter, 3000);

    const auto outputStageDb = lowpassDb (1500, 3000) + 3;
    // In decibels the stages add up, so two passes give twice the sum. With the mix at 0 the
    // output stage's lowpass and gain still act, once in each pass.
    const auto passDb =
        -6 + toDb (4.6 * std::abs (1.0 - Textbook::onePole (1500, 1000))) + lowpassDb (1500, 2000) + outputStageDb;

    EXPECT_NEAR (responseDb (patch, 1500), passDb, 0.01);
    EXPECT_NEAR (responseDb (patch.set (stack, 2), 1500), 2 * passDb, 0.01);
    EXPECT_NEAR (responseDb (patch.set (utilClipMix, 0), 1500), 2 * outputStageDb, 0.01);
}

TEST (ClipDistortion, SymmetryMovesBothClipLevels)
{
    for (const auto& [symmetry, low, high] :
         { std::tuple (0, -1.0, 1.0), std::tuple (100, -0.4, 1.6), std::tuple (-100, -1.6, 0.4) })
    {
        const auto out =
            Patch::single (UtilityType::clipDistortion).set (utilClipSymmetry, symmetry).render (sine (500, 2.0f, 960));
        EXPECT_NEAR (std::ranges::min (out.left()), low, 1e-4);
        EXPECT_NEAR (std::ranges::max (out.left()), high, 1e-4);
    }
}

Patch bareCrusher (int bits)
{
    return Patch::single (UtilityType::bitcrusher).set (utilCrushApproxOn, false).set (utilCrushBits, bits);
}

TEST (Bitcrusher, QuantisesToItsLevels)
{
    // One bit makes steps of 0.5. Without the shift the levels lie between the multiples of 0.5,
    // so even 0 becomes 0.25; with it they lie on them. An input of -3 stops at -0.75, and 25 bits
    // let 1.2345 through unchanged.
    const std::tuple<int, bool, float, float> cases[] {
        { 1, false, 0.0f, 0.25f },   { 1, false, 0.6f, 0.75f },       { 1, false, 1.0f, 1.25f },
        { 1, false, -3.0f, -0.75f }, { 1, true, 0.2f, 0.0f },         { 1, true, -0.25f, -0.5f },
        { 3, true, 0.3f, 0.25f },    { 25, false, 1.2345f, 1.2345f },
    };

    Patch patch = bareCrusher (1);

    for (const auto& [bits, midTread, input, expected] : cases)
        EXPECT_EQ (patch.set (utilCrushBits, bits).set (utilCrushDcShift, midTread).settle (input, 20), expected)
            << bits << " " << input;

    // 0.06 is raised to 0.6, which gives 0.75.
    patch.set (utilCrushBits, 1).set (utilCrushPreamp, 20).set (utilCrushMix, 50).set (utilCrushOutput, -20);
    // The last case left the shift off. The dry half skips the preamp: 0.5 * 0.06 + 0.5 * 0.75 =
    // 0.405, which -20 dB turns into 0.0405.
    EXPECT_NEAR (patch.settle (0.06f, 20), 0.1 * (0.03 + 0.375), 1e-6);
}

TEST (Bitcrusher, DitherCarriesWhatLiesBetweenTheLevels)
{
    const auto out = bareCrusher (1)
                         .set (utilCrushDcShift, true)
                         .set (utilCrushDither, 100)
                         .render (steady (0.1f, oneSecond))
                         .left();

    EXPECT_EQ (std::set (out.begin(), out.end()), (std::set { 0.0f, 0.5f }));
    EXPECT_NEAR (std::reduce (out.begin(), out.end()) / oneSecond, 0.1f, 0.01f);
}

TEST (Bitcrusher, HoldsEachSampleForItsRateAndJitter)
{
    const auto holdLengths = [] (float hz, int jitter)
    {
        const auto out = bareCrusher (25)
                             .set (utilCrushFreq, hz)
                             .set (utilCrushJitter, jitter)
                             .render (ramp (1e-5f, oneSecond))
                             .left();
        std::set<int> lengths;

        // The ramp climbs by 1e-5 a sample, so the jump between two held values, divided by that,
        // is the number of samples between them.
        for (size_t i = 1; i < out.size(); ++i)
            if (out[i] != out[i - 1] && out[i - 1] != 0.0f)
                lengths.insert (juce::roundToInt ((out[i] - out[i - 1]) / 1e-5f));

        return std::pair (*lengths.begin(), *lengths.rbegin());
    };

    EXPECT_EQ (holdLengths (1900, 0), std::pair (25, 26));
    EXPECT_EQ (holdLengths (44100, 0), std::pair (2, 3));
    // Without jitter a hold lasts 48000 / 1900 = 25.26 samples, hence 25 or 26. Full jitter
    // stretches that from two thirds, 16.8, to double, 50.5.
    EXPECT_THAT (holdLengths (1900, 100), testing::Pair (testing::AnyOf (16, 17), testing::AnyOf (50, 51)));
}

TEST (Bitcrusher, LowpassesSitRelativeToTheResamplersNyquist)
{
    const auto levelDb = [] (Patch& patch)
    { return toDb (amplitudeAt (lastOf (patch.render (sine (1000, 0.5f, 9600)).left(), 4800), 1000)); };

    const auto bare = levelDb (bareCrusher (25).set (utilCrushFreq, 6000));
    // Half of 6000 Hz is 3000. A deviation of -100 puts the cutoff two octaves below that, at 750,
    // and a shift of 33 puts it 0.99 octaves above, at 5958. These patches leave the rate at its
    // default, which has to match the 6000 set for the bare one.
    EXPECT_NEAR (levelDb (bareCrusher (25).set (utilCrushApproxOn, true).set (utilCrushApproxDeviation, -100)) - bare,
                 lowpassDb (1000, 750), 0.02);
    EXPECT_NEAR (levelDb (bareCrusher (25).set (utilCrushImagesOn, true).set (utilCrushImagesShift, 33)) - bare,
                 lowpassDb (1000, 5958), 0.02);

    Patch peak = bareCrusher (25).set (utilCrushFilterType, CrushFilterType::peak).set (utilCrushFilterCutoff, 1000);
    EXPECT_NEAR (levelDb (peak.set (utilCrushFilterReso, 75)) - bare, 9, 0.02);
}

TEST (Bitcrusher, FilterComesBeforeOrAfterTheCrush)
{
    // A highpass takes a steady level away, and a 1-bit crush turns whatever is left into a quarter.
    Patch patch = bareCrusher (1).set (utilCrushFilterType, CrushFilterType::highpass);
    // The sign of what the highpass leaves is not fixed, hence the absolute value. In the other
    // order the crush gives a steady 0.75, which the highpass then removes.
    EXPECT_EQ (std::abs (patch.settle (0.6f)), 0.25f);
    EXPECT_NEAR (patch.set (utilCrushFilterOrder, true).settle (0.6f), 0.0f, 1e-6f);
}
} // namespace
} // namespace Thudmesh
