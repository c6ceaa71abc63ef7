/*
 * Checks the two filter modules that combine several stages, mostly against something simpler.
 * Where a type also exists as a module of the Filter or Distortion kind, the same noise goes
 * through both and the results must agree closely; elsewhere a steady level or a response at one
 * frequency is compared with a formula. The helpers switch off whatever is not under test, so that
 * one stage is heard at a time. Resonance is given here in percent, while the Filter kind takes 0
 * to 1.
 */
#include "tests/engine/modules/ModuleTesting.h"

namespace Thudmesh
{
namespace
{
using enum Param;

const auto testNoise = noise (0.3f, 4800);

/** The Filter kind's type of the same name, at 700 Hz with 24 stages. */
Patch filterNamed (std::string_view name, float resonance, float drive, int slope)
{
    // The position of a name in the list is the value of its type, so the name must occur there;
    // one that is missing would give an index past the end.
    const auto& names = choiceNames<FilterType>;
    Patch patch = Patch::single (FilterType (std::ranges::find (names, name) - names.begin()));
    return patch.set (filterCutoff, 700)
        .set (filterReso, resonance)
        .set (filterDrive, drive)
        .set (filterSlope, slope)
        .set (filterRange, 1);
}

void expectSameSound (Patch& patch, const std::vector<float>& expected)
{
    // Allows a difference of 0.2 % of the expected peak. The comparison is strict, so an expected
    // silence fails.
    EXPECT_LT (largestDifference (patch.render (testNoise).left(), expected), 2e-3f * peakOf (expected));
}

TEST (DualFilter, EitherFilterSoundsAsTheFilterOfItsName)
{
    for (int type = 0; type < numChoices<DualFilterType>; ++type)
    {
        SCOPED_TRACE (nameOf (DualFilterType (type)));
        const auto expected = filterNamed (nameOf (DualFilterType (type)), 0.25f, 30, 2).render (testNoise).left();

        // With the mix of B at zero, A is heard alone.
        Patch a = Patch::single (UtilityType::dualFilter)
                      .set (dualFilterBMix, 0)
                      .set (dualFilterAType, type)
                      .set (dualFilterACutoff, 700);
        expectSameSound (
            a.set (dualFilterAReso, 25).set (dualFilterADrive, 30).set (dualFilterAWidth, 2).set (dualFilterARange, 1),
            expected);

        // The same patch now swaps the roles. rate() comes first so that B starts without the
        // sound of the previous render, and A keeps its settings but is mixed out.
        a.rate (testRate)
            .set (dualFilterAMix, 0)
            .set (dualFilterBMix, 100)
            .set (dualFilterBType, type)
            .set (dualFilterBCutoff, 700);
        expectSameSound (
            a.set (dualFilterBReso, 25).set (dualFilterBDrive, 30).set (dualFilterBWidth, 2).set (dualFilterBRange, 1),
            expected);
    }
}

TEST (DualFilter, MultipliesInSeriesAndAveragesInParallel)
{
    // Two peaks at one frequency, of +9 and +18 dB
    const auto a = fromDb (9), b = fromDb (18);
    Patch patch = Patch::single (UtilityType::dualFilter)
                      .set (dualFilterAType, DualFilterType::peak)
                      .set (dualFilterBType, DualFilterType::peak);
    // The cutoff of A is left at its default, which has to be 1200 Hz for the two peaks to
    // coincide.
    patch.set (dualFilterBCutoff, 1200).set (dualFilterAReso, 75).set (dualFilterBReso, 100);

    // In series the decibels add up to 27.
    EXPECT_NEAR (responseDb (patch, 1200), toDb (a * b), 0.01);
    // In parallel the gains are averaged: (2.82 + 7.94) / 2 = 5.38, about 14.6 dB.
    EXPECT_NEAR (responseDb (patch.set (dualFilterRouting, DualFilterRouting::parallel), 1200), toDb ((a + b) / 2),
                 0.01);
    // Half dry and half wet give 0.5 + 2.69 = 3.19, about 10.1 dB, and a stack of two passes
    // through it twice.
    EXPECT_NEAR (responseDb (patch.set (dualFilterMix, 50).set (stack, 2), 1200), 2 * toDb (0.5 + (a + b) / 4), 0.01);
}

/** A PhatFilter with every stage out of the way. */
Patch barePhat()
{
    return Patch::single (UtilityType::phatFilter)
        .set (utilDonkeyDist1Amount, 0)
        .set (utilDonkeyFilterMix, 0)
        .set (utilDonkeyEnhance, 0);
}

Patch phatFilterStage (PhatFilterType type, int resonance, int drive)
{
    // Builds on the bare patch, so the filter stage is fully wet and the sole one at work. The
    // range of 1 is the same as in filterNamed().
    Patch patch =
        barePhat().set (utilDonkeyFilterMix, 100).set (utilDonkeyFilterType, type).set (utilDonkeyCutoff, 700);
    return patch.set (utilDonkeyReso, resonance).set (utilDonkeyFilterDrive, drive).set (utilDonkeyFilterRange, 1);
}

TEST (FilterUtilities, ANoteEmptiesWhatWouldRingOn)
{
    // Functions instead of patches, because each render below needs a new one with nothing ringing
    // in it.
    const std::function<Patch()> patches[] {
        []
        {
            return Patch::single (UtilityType::dualFilter)
                .set (dualFilterAType, DualFilterType::combPlus)
                .set (dualFilterBType, DualFilterType::phaserPlus)
                .set (stack, 2);
        },
        [] { return phatFilterStage (PhatFilterType::flangerPlus, 50, 0); },
        [] { return phatFilterStage (PhatFilterType::resonator, 50, 0); },
        [] {
            return barePhat()
                .set (utilDonkeyDist3Type, PhatDistortionType::resonatorOdd)
                .set (utilDonkeyDist3Amount, 50);
        },
    };

    for (const auto& make : patches)
    {
        // The impulse sounds at frame 0 and the note arrives at 20, so the last 480 of 500 frames
        // begin exactly at the note and must be all zero.
        const auto out = make().noteOn (20).render (impulse (500)).left();
        EXPECT_EQ (peakOf (lastOf (out, 480)), 0.0f);
        // Without the note the same patch still rings, which shows that the silence above is the
        // work of the note.
        EXPECT_GT (peakOf (lastOf (make().render (impulse (500)).left(), 480)), 0.01f);
    }
}

TEST (PhatFilter, BandpassSortsItsEdgesAndScalesItsQ)
{
    // Exact equality: with its stages turned off the module must not alter a single bit.
    EXPECT_EQ (barePhat().render (testNoise).left(), testNoise);

    // At its cutoff a highpass has the gain Q, which is 5.375 at half resonance, and leads by 90 degrees.
    const std::pair<PhatBandpassType, double> cases[] { { PhatBandpassType::classic, 5.375 },
                                                        { PhatBandpassType::clean, 0.55 * 5.375 },
                                                        { PhatBandpassType::sharp, 1.9 * 5.375 },
                                                        { PhatBandpassType::fat, std::hypot (0.09, 5.375 - 0.09) } };

    // The edges are given the wrong way round. Sorted, the highpass lies at 100 Hz and the lowpass
    // at 20000, too far up to affect the gain measured at 100.
    Patch patch = barePhat()
                      .set (utilDonkeyBpOn, true)
                      .set (utilDonkeyBpLow, 20000)
                      .set (utilDonkeyBpHigh, 100)
                      .set (utilDonkeyBpLowRes, 50);

    for (const auto& [type, gain] : cases)
        EXPECT_NEAR (responseDb (patch.set (utilDonkeyBpType, type), 100), toDb (gain), 0.02) << nameOf (type);
}

TEST (PhatFilter, EachDistortionStageAppliesTheCurveOfItsType)
{
    // An amount of 50 % drives 0.25 to 1.375.
    constexpr double v = 1.375;
    // Indexed by the value of PhatDistortionType, so the entries must keep the order of its
    // enumerators. The drive is 5.5, as 0.25 * 5.5 = 1.375. Entries of 1 are curves that have
    // reached their limit, 2 - v = 0.625 folds the excess back, and the last entry is the input
    // unchanged.
    const double expected[] { std::tanh (v),
                              1,
                              2 - v,
                              v - 2,
                              0.5 * v * v,
                              1,
                              1,
                              std::tanh (v),
                              std::tanh (v) * (0.3 / (0.25 * v * v + 1) + 0.7),
                              std::tanh (1.5 * v),
                              std::tanh (1.2 * v),
                              1,
                              std::sin (v),
                              1,
                              std::tanh (v) / std::tanh (5.5),
                              1,
                              0.25 };

    // The second stage gets its turn in the next test.
    for (const auto& [typeParam, amountParam] : { std::pair (utilDonkeyDist1Type, utilDonkeyDist1Amount),
                                                  std::pair (utilDonkeyDist3Type, utilDonkeyDist3Amount) })
    {
        Patch patch = barePhat().set (amountParam, 50);

        for (int type = 0; type < (int) std::size (expected); ++type)
            EXPECT_NEAR (patch.set (typeParam, type).settle (0.25f, 100), expected[type], 1e-4)
                << nameOf (PhatDistortionType (type));
    }
}

TEST (PhatFilter, StatefulDistortionsSoundAsThoseOfTheDistortionKind)
{
    // An amount of 50 % means a drive of 5.5. For the three resonators it also acts as the mix,
    // and their tone of 80 matches the range set on the PhatFilter below.
    const std::tuple<PhatDistortionType, DistCurveType, int, int> cases[] {
        { PhatDistortionType::clipDistortion, DistCurveType::clipDistortion, 100, 50 },
        { PhatDistortionType::decimator, DistCurveType::decimator, 100, 50 },
        { PhatDistortionType::warble, DistCurveType::warble, 100, 50 },
        { PhatDistortionType::resonator, DistCurveType::resonator, 50, 80 },
        { PhatDistortionType::resonatorEven, DistCurveType::resonatorEven, 50, 80 },
        { PhatDistortionType::resonatorOdd, DistCurveType::resonatorOdd, 50, 80 },
    };

    for (const auto& [type, curve, mix, tone] : cases)
    {
        SCOPED_TRACE (nameOf (type));
        Patch patch = Patch::single (curve)
                          .set (distDrive, 5.5)
                          .set (distBias, 0)
                          .set (distMix, mix)
                          .set (distTone, tone)
                          .set (distFreq, 400);
        // The reference is rendered once per type by the Distortion kind; the second stage of the
        // PhatFilter then has to reproduce it.
        const auto expected = patch.render (testNoise).left();

        expectSameSound (barePhat()
                             .set (utilDonkeyDist2Type, type)
                             .set (utilDonkeyDist2Amount, 50)
                             .set (utilDonkeyDist2Range, 80)
                             .set (utilDonkeyDist2Freq, 400),
                         expected);
    }
}

TEST (PhatFilter, BorrowedFilterTypesSoundAsTheFilterOfTheirName)
{
    using enum PhatFilterType;

    const auto expectAsFilter = [] (std::initializer_list<PhatFilterType> types, float resonance, float drive)
    {
        for (const auto type : types)
        {
            SCOPED_TRACE (nameOf (type));
            const auto expected = filterNamed (nameOf (type), resonance, drive, 1).render (testNoise).left();
            // Resonance 25 and drive 30 stay the same for all types. What changes between the
            // groups is the reference they are compared with.
            Patch patch = phatFilterStage (type, 25, 30);
            expectSameSound (patch, expected);
        }
    };

    // These four use the drive, so the reference has it too.
    expectAsFilter ({ lowpass, bandpass, highpass, sampleHold }, 0.25f, 30);
    // For these the reference has no drive: they must sound the same although the stage is set to
    // 30.
    expectAsFilter (
        { notch, allpass, formant, am, diodeLp, phaserPlus, phaserMinus, flangerPlus, flangerMinus, chorus }, 0.25f, 0);
    // Eight ranges are numbered 0 to 7 across the resonance, which puts the second at 1/7.
    expectAsFilter ({ resonator, resonatorEven, resonatorOdd }, 1.0f / 7.0f, 0); // the second of the eight ranges
}

TEST (PhatFilter, HasItsOwnPeakCombsAndRingModulator)
{
    // Full drive widens the peak to a Q of 0.5, which puts half of its gain at (1 + root 2) times the frequency.
    Patch peak = phatFilterStage (PhatFilterType::peak, 100, 100);
    EXPECT_NEAR (responseDb (peak, 700), 18, 0.01);
    EXPECT_NEAR (responseDb (peak, 700 * (1 + std::numbers::sqrt2)), 9, 0.1);

    // For a steady level a comb is a plain feedback loop. At half resonance 0.485 returns: added,
    // it raises 0.1 to about 0.194; subtracted, it lowers it to about 0.067.
    EXPECT_NEAR (phatFilterStage (PhatFilterType::combPlus, 50, 0).settle (0.1f), 0.1 / (1 - 0.485), 1e-4);
    EXPECT_NEAR (phatFilterStage (PhatFilterType::combMinus, 50, 0).settle (0.1f), 0.1 / (1 + 0.485), 1e-4);

    // With no resonance the full drive is what shapes the response, and it is 3 dB down at 200 Hz.
    Patch damped = phatFilterStage (PhatFilterType::combPlus, 0, 100);
    EXPECT_NEAR (responseDb (damped, 200), -3, 0.05);

    // Multiplying by a constant 1 exposes the modulator itself, a sine that starts at phase zero.
    EXPECT_LT (largestDifference (phatFilterStage (PhatFilterType::ringMod, 0, 0).render (steady (1.0f, 480)).left(),
                                  sine (700, 1.0f, 480)),
               1e-4f);
    // On the first frame that sine is zero, so the 0.5 is due to the resonance.
    EXPECT_EQ (phatFilterStage (PhatFilterType::ringMod, 100, 0).settle (1.0f, 1), 0.5f);
}

TEST (PhatFilter, EndsInABassEnhancerAndACompressor)
{
    Patch enhanced = barePhat().set (utilDonkeyEnhance, 50);
    // A steady 0.4 counts wholly as bass. The default type adds 0.3 * tanh (2.5 * 0.4), about
    // 0.228.
    EXPECT_NEAR (enhanced.settle (0.4f), 0.4 + 0.3 * std::tanh (1.0), 1e-4);
    // The clean type adds twice the level without bending it: 0.3 * 0.8 = 0.24.
    EXPECT_NEAR (enhanced.set (utilDonkeyEnhanceType, PhatEnhancerType::clean).settle (0.4f), 0.4 + 0.3 * 0.8, 1e-4);

    // At an amount of 50 the threshold is -15 dB and the makeup 3 dB. A level of 0 dB is thus 15
    // over: with a ratio of 2.5 the excess shrinks to 6, and -15 + 6 + 3 gives -6 dB.
    for (const auto& [type, ratio] :
         { std::pair (PhatCompressorType::fet, 5.5), std::pair (PhatCompressorType::vca, 3.5),
           std::pair (PhatCompressorType::opto, 2.5) })
        EXPECT_NEAR (
            toDb (barePhat().set (utilDonkeyCompType, type).set (utilDonkeyCompAmount, 50).settle (1.0f, 12000)),
            -15 + 15 / ratio + 3, 0.01);
}
} // namespace
} // namespace Thudmesh
