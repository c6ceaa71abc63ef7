/*
 * Checks the filter module by rendering known signals through a patch and comparing the output
 * with formulas worked out separately. The linear types are measured as frequency responses
 * against complex-valued models, while types that saturate, modulate or delay are judged on single
 * frames of constants, ramps and sines. A patch keeps its settings from one call to the next, so
 * later checks in a test build on the earlier ones. The expected numbers rest on a test rate of 48
 * kHz, where one cycle of 100 Hz takes 480 frames.
 */
#include "tests/engine/Responses.h"

namespace Thudmesh
{
namespace
{
using namespace Textbook;

// Goes with the default resonance of filter() below, so the two must change together. The
// band-pass at slope 0 is expected to have only 0.4 of it, 2.15.
constexpr double q = 5.375; // of resonance 0.5

Patch filter (FilterType type, float cutoffHz = 1000, float resonance = 0.5f)
{
    return Patch::single (type).set (Param::filterCutoff, cutoffHz).set (Param::filterReso, resonance);
}

/** Resonance 0.5; 24 teeth, as far as they lie below Nyquist. */
Complex comb (double hz, double firstHarmonic, double sign)
{
    // The teeth multiply because the peaks run in series. Up to i = 13 the weight is capped at 1,
    // then it falls in a straight line to 0.55 at i = 23, so the last tooth has 9.9 dB instead of
    // 18. At 48 kHz the limit is 23520 Hz: a comb that starts at harmonic 1 gets 23 teeth, one
    // that starts at 0.5 gets all 24.
    Complex product = 1.0;

    for (int i = 0; i < 24 && (i + firstHarmonic) * 1000 < 0.49 * testRate; ++i)
    {
        const auto weight = std::min (1.0, 1.0 - (i / 23.0 - 0.6) / 0.4 * 0.45);
        product *=
            peak (hz, (i + firstHarmonic) * 1000, sign * weight * 18, std::min ((i + firstHarmonic) * 16, 100.0));
    }

    return product;
}

Complex phaser (double hz, double sign)
{
    // The closed form of a loop: 24 all-passes in a row, whose output returns to their input at
    // 0.45 and one frame late. The sign only decides whether the result is added to the dry half
    // or taken from it.
    const auto chain = std::pow (allpass (hz, 1000, 2.5), 24);
    return 0.5 + sign * 0.5 * chain / (1.0 - 0.45 * delayOf (1, hz) * chain);
}

// The cutoff picks the vowel on a logarithmic scale from 20 Hz to 20 kHz with four steps between
// five vowels. 1 kHz lies at 0.566 of the scale, which is 2.265 steps, so t is about 0.265 and the
// first peak sits near 688 Hz.
Complex formant (double hz)
{
    // 1 kHz lies between the third vowel and the fourth.
    const auto t = std::log10 (50.0) / 3 * 4 - 2;
    return 0.4
           * (peak (hz, 730 - 160 * t, 15.6, 19) + peak (hz, 1090 - 250 * t, 10.4, 15.2)
              + peak (hz, 2440 - 30 * t, 5.2, 11.4));
}

TEST (Filter, EveryLinearTypeHasItsResponse)
{
    struct Case
    {
        FilterType type;
        int slope;
        Response response;
    };

    // clang-format off
    const Case cases[] {
        { FilterType::bypass,        1, [] (double) { return 1.0; } },
        { FilterType::lowpass,       0, [] (double f) { return onePole (f, 1000); } },
        { FilterType::lowpass,       1, [] (double f) { return lowpass (f, 1000, q); } },
        { FilterType::lowpass,       2, [] (double f) { return lowpass (f, 1000, q) * onePole (f, 1000); } },
        { FilterType::lowpass,       3, [] (double f) { return std::pow (lowpass (f, 1000, q), 2); } },
        { FilterType::highpass,      0, [] (double f) { return 1.0 - onePole (f, 1000); } },
        { FilterType::highpass,      1, [] (double f) { return highpass (f, 1000, q); } },
        { FilterType::highpass,      2, [] (double f) { return highpass (f, 1000, q) * (1.0 - onePole (f, 1000)); } },
        { FilterType::highpass,      3, [] (double f) { return std::pow (highpass (f, 1000, q), 2); } },
        { FilterType::bandpass,      0, [] (double f) { return section (f, 1000, 0.4 * q, 0, 1, 0); } },
        { FilterType::bandpass,      3, [] (double f) { return section (f, 1000, 20, 0, 1, 0); } },
        { FilterType::notch,         1, [] (double f) { return section (f, 1000, q, 1, 0, 1); } },
        { FilterType::allpass,       1, [] (double f) { return allpass (f, 1000, q); } },
        { FilterType::combPlus,      1, [] (double f) { return comb (f, 1, 1); } },
        { FilterType::combMinus,     1, [] (double f) { return comb (f, 1, -1); } },
        { FilterType::flangerPlus,   1, [] (double f) { return comb (f, 0.5, 1); } },
        { FilterType::flangerMinus,  1, [] (double f) { return comb (f, 0.5, -1); } },
        { FilterType::phaserPlus,    1, [] (double f) { return phaser (f, 1); } },
        { FilterType::phaserMinus,   1, [] (double f) { return phaser (f, -1); } },
        { FilterType::resonator,     1, [] (double f) { return 1.0 / (1.0 - 0.635 * delayOf (48, f)); } },
        { FilterType::formant,       1, formant },
        { FilterType::resonatorEven, 1, [] (double f) { return harmonics (f, 1000, { 1, 2, 4, 8 }) * peak (f, 16000, 3.087, 8); } },
        { FilterType::resonatorOdd,  1, [] (double f) { return harmonics (f, 1000, { 1, 3, 5, 7 }) * peak (f, 9000, 3.087, 8); } },
    };
    // clang-format on

    // Half wet, so that the phase counts too.
    Patch patch = filter (FilterType::bypass).set (Param::filterRange, 1).set (Param::wet, 50);

    // One patch serves the whole table, so type and slope are set anew in each turn, while range
    // and wet mix stay as set above.
    for (const auto& [type, slope, response] : cases)
    {
        SCOPED_TRACE (testing::Message() << nameOf (type) << ", slope " << slope);
        patch.module (0, type).set (Param::filterSlope, slope).rate (testRate);
        // A second-order all-pass has magnitude 1 at every frequency and would look like a bypass
        // on its own. Mixed half and half, it cancels the dry signal at its centre, where it turns
        // the phase by 180 degrees.
        expectResponse (patch, [&] (double hz) { return 0.5 + 0.5 * response (hz); });
    }
}

TEST (Filter, PeakRunsFromCutToBoostAndStacks)
{
    Patch patch = filter (FilterType::peak).set (Param::filterSlope, 2);

    for (const auto& [resonance, gainDb] : { std::pair { 0.0, -18.0 }, { 0.5, 0.0 }, { 1.0, 18.0 } })
        expectResponse (patch.set (Param::filterReso, resonance),
                        [db = gainDb] (double hz) { return peak (hz, 1000, db, 3.08); });

    // Resonance is still 1 from the last turn of the loop, so three passes of 18 dB make 54 dB at
    // the centre.
    expectResponse (patch.set (Param::stack, 3), [] (double hz) { return std::pow (peak (hz, 1000, 18, 3.08), 3); });
}

TEST (Filter, DriveSaturatesEachPassAndTheDiodeIsLopsided)
{
    // Drive at 50 is half shaped and half dry. The shaped part is scaled so that 1 stays 1. The
    // first pass takes 0.2 to about 0.37 and the second takes that to about 0.59, which a single
    // drive ahead of the stack would not reach.
    const auto drive = [] (double x) { return 0.5 * std::tanh (3 * x) / std::tanh (3.0) + 0.5 * x; };
    Patch patch = filter (FilterType::bypass).set (Param::filterDrive, 50).set (Param::stack, 2);
    EXPECT_NEAR (patch.settle (0.2f, 1), drive (drive (0.2)), 1e-6);

    // Drive and stack go back to neutral, as the patch would otherwise carry them over into the
    // diode's numbers.
    patch.module (0, FilterType::diodeLp).set (Param::filterDrive, 0).set (Param::stack, 1);
    // The two sides settle at about 0.353 and -0.358. A symmetrical curve would fail one of the
    // two checks.
    EXPECT_NEAR (patch.settle (0.4f), 0.7 * std::tanh (1.2) / 2.5 + 0.12, 1e-5);
    EXPECT_NEAR (patch.settle (-0.4f), -0.7 * 0.85 / 2.5 - 0.12, 1e-5);
}

TEST (Filter, AmPutsTheCutoffOnTheSignal)
{
    // At 100 Hz a cycle takes 480 frames, so frames 0, 120 and 360 are the middle, the top and the
    // bottom of the sine. A depth of 0.8 makes the gain swing by 0.4 around 0.6, never above 1.
    const auto output = filter (FilterType::am, 100, 0.8f).render (steady (1.0f, 481)).left();

    EXPECT_NEAR (output[0], 0.6f, 1e-5f);
    EXPECT_NEAR (output[120], 1.0f, 1e-5f);
    EXPECT_NEAR (output[360], 0.2f, 1e-5f);
}

TEST (Filter, ChorusRunsOnceWithTheRightChannelAQuarterAhead)
{
    // A ramp comes out lower by exactly the delay.
    constexpr float step = 0x1p-13f;
    // The step is a power of two, so the ramp's values are exact in float, and 7200 of them stay
    // below 1.
    auto ramp = silence (7200);
    std::ranges::generate (ramp, [frame = 0.0f]() mutable { return step * frame++; });
    const auto output = filter (FilterType::chorus, 20000, 0.5f).set (Param::stack, 16).render (ramp);

    // The delay swings between 8 and 16 ms, 384 to 768 frames, so by frame 1200 the delay line
    // holds nothing but ramp. There the left sine is at its top with 768 frames and the right is
    // at 576. Were the chorus repeated for each of the 16 passes, the delays would add up.
    for (const size_t frame : { 1200u, 2000u, 3600u, 7000u })
    {
        const auto angle = 2 * std::numbers::pi * 10 * (double) frame / testRate;
        EXPECT_NEAR ((ramp[frame] - output.left()[frame]) / step, 48 * (12 + 4 * std::sin (angle)), 0.01);
        EXPECT_NEAR ((ramp[frame] - output.right()[frame]) / step, 48 * (12 + 4 * std::cos (angle)), 0.01);
    }
}

TEST (Filter, SampleAndHoldStepsItsCutoffAtTheRateOfTheDrive)
{
    constexpr size_t hold = 2400; // 20 Hz
    Patch patch = filter (FilterType::sampleHold, 2000, 0).set (Param::filterDrive, 100);
    const auto output = patch.render (sine (2000, 0.5f, 8 * hold)).left();
    std::set<int> levels;

    for (size_t start = 0; start < output.size(); start += hold)
    {
        // The first 480 frames of a hold are left out while the filter settles on its new cutoff.
        // The 480 measured frames hold 20 whole cycles of 2 kHz. The window at the end of the hold
        // must show the same level, or the cutoff moved in between.
        const auto level = amplitudeAt (std::span (output).subspan (start + 480, 480), 2000);
        EXPECT_NEAR (amplitudeAt (std::span (output).subspan (start + hold - 480, 480), 2000), level, 1e-4);
        // The cutoff may land two octaves to either side of 2000 Hz, from 500 to 8000.
        EXPECT_GE (level, 0.5 * std::abs (lowpass (2000, 500, 0.5)));
        EXPECT_LE (level, 0.5 * std::abs (lowpass (2000, 8000, 0.5)));
        levels.insert ((int) (level * 1000));
    }

    // Levels are compared in whole thousandths, and two of the eight holds may coincide with
    // others.
    EXPECT_GE (levels.size(), 6u);
}

TEST (Filter, NoteOnEmptiesTheCascadesButNotTheOtherTypes)
{
    Patch patch = filter (FilterType::bypass, 100, 1).set (Param::stack, 2);

    for (const auto type :
         { FilterType::combPlus, FilterType::flangerMinus, FilterType::phaserPlus, FilterType::lowpass })
    {
        const auto output = patch.module (0, type).noteOn (100).render (impulse (200, 0.01f)).left();
        EXPECT_NE (output[99], 0.0f);
        // The impulse comes at frame 0 and the note at frame 100. Frame 99 proves that the filter
        // was still ringing, so silence afterwards can only come from the note. For the low-pass
        // the expectation is turned round: its tail has to go on.
        EXPECT_EQ (peakOf (std::span (output).subspan (100)) == 0.0f, type != FilterType::lowpass) << nameOf (type);
    }
}

TEST (Filter, EveryTypeStaysStableAtTheEndsOfItsRanges)
{
    Patch patch = filter (FilterType::bypass).set (Param::filterRange, 7).set (Param::filterSlope, 3);

    // Counting up to numChoices takes in new filter types without a change here, as long as the
    // enum's values run from 0 without gaps.
    for (const auto rate : { 44100.0, 48000.0, 192000.0 })
        for (int type = 0; type < numChoices<FilterType>; ++type)
            for (const auto& [cutoff, resonance] : { std::pair { 20, 0 }, { 20, 1 }, { 20000, 0 }, { 20000, 1 } })
            {
                patch.module (0, FilterType (type))
                    .set (Param::filterCutoff, cutoff)
                    .set (Param::filterReso, resonance);
                // The upper bound allows a gain of 60 dB over the impulse, and the lower one
                // catches a filter that falls silent.
                const auto output = patch.rate (rate).render (impulse (5000, 1e-6f)).left();

                // So quiet an impulse reaches neither the clamp nor the guards unless the filter runs away.
                EXPECT_THAT (peakOf (output), testing::AllOf (testing::Gt (0.0f), testing::Lt (1e-3f)))
                    << nameOf (FilterType (type)) << " at " << cutoff << " Hz, " << resonance << ", rate " << rate;
            }
}
} // namespace
} // namespace Thudmesh
