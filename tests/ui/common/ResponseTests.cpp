/*
 * Checks that the curves drawn for equalisers and filters agree with what the engine plays. A
 * Patch is set up and renders an impulse, whose spectrum is compared with the drawn levels at a
 * fixed list of frequencies. Filter types that are drawn in a simplified way are held against
 * worked out numbers instead. The EqDots test covers finding a band's dot under a point.
 */
#include "tests/support/Patch.h"
#include "ui/common/EqShape.h"
#include "ui/common/FilterResponse.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
// expectCurveIsHeard pairs drawn levels with these points by index, so every curve given to it
// must be computed on this grid.
const ResponseGrid octaves ({ 62.5f, 125, 250, 500, 800, 1000, 1250, 2000, 4000, 8000, 16000 }, testRate);

/** Compares a drawn curve with the patch's impulse response, wherever it is high enough to be seen. */
void expectCurveIsHeard (Patch& patch, const Decibels& drawn)
{
    // The level is divided out again below, so a path that changes nothing measures 0 dB.
    constexpr float height = 1.0e-3f;
    const auto heard = patch.render (impulse (24000, height));

    for (size_t i = 0; i < drawn.size(); ++i)
    {
        const auto hz = octaves.points[i].hz;
        const auto measured = 20.0 * std::log10 (std::abs (spectrumAt (heard.left(), hz)) / height);
        // Both sides are raised to at least -60 dB, so a notch drawn at -90 and measured at -70
        // counts as equal, and so does a silent result, whose logarithm is minus infinity.
        EXPECT_NEAR (std::max (drawn[i], -60.0f), std::max (measured, -60.0), 0.1) << hz << " Hz";
    }
}

// Only for types that have a curve: value() throws when filterResponseDb returns nothing.
float levelAt (float hz, const FilterSettings& filter, double sampleRate = testRate)
{
    return filterResponseDb (ResponseGrid ({ hz }, sampleRate), filter).value()[0];
}

EqShape shapeOf (const Patch& patch)
{
    return EqShape::read ([&] (Param param) { return patch.processor.params.get ({ 0, param }); });
}
} // namespace

TEST (EqResponse, EveryBandTypeIsDrawnAsItSounds)
{
    for (int type = 0; type < numChoices<EqBandType>; ++type)
    {
        for (const auto& [slope, q] : { std::pair { 0, 0.3f }, { 2, 1.5f }, { 15, 6.0f } })
        {
            SCOPED_TRACE (testing::Message() << nameOf (EqBandType (type)) << ", slope " << slope);

            auto patch = Patch::single (EqMode::full);
            patch.set (Param::eqBandCount, 1)
                .set (Param::eqType1, type)
                .set (Param::eqSlope1, slope)
                .set (Param::eqQ1, q);
            // An offset of 12 semitones doubles 500 to 1000 Hz, which is a point of the grid. A
            // curve that ignored either offset would not match the sound.
            patch.set (Param::eqFreq1, 500)
                .set (Param::eqFreqOffset, 12)
                .set (Param::eqGain1, 9)
                .set (Param::eqOffset, 3);
            patch.set (Param::eqResMode1, slope % 3);

            expectCurveIsHeard (patch, shapeOf (patch).responseDb (octaves));
        }
    }
}

TEST (EqResponse, AnEasyEqIsThreeBandsInTheirRolesLessTheBypassedOne)
{
    auto patch = Patch::single (EqMode::easy);

    // The gains are 6, 7, 8 and 9, so mixed up bands would show. Every band is stored as mShape,
    // yet the first is expected as a low shelf: in this mode the stored type does not count.
    for (int band = 0; band < 4; ++band)
        patch.set (eqParam (Param::eqType1, band), EqBandType::mShape).set (eqParam (Param::eqGain1, band), 6 + band);

    patch.set (eqParam (Param::eqBypass1, 1), true);

    const auto eq = shapeOf (patch);
    ASSERT_EQ (eq.numBands(), 3);
    EXPECT_EQ (eq.bands[0].type, EqBandType::lowShelf);
    expectCurveIsHeard (patch, eq.responseDb (octaves));
}

TEST (EqDots, AreFoundWithinTheirRadiusLowestBandFirst)
{
    // 200 Hz lies at x = 200 and 0 dB at y = 110, so the first two dots are at y = 90 and 86.
    const ResponsePlot plot { { 100, 50, 300, 120 } }; // 100 px per decade, 2 px per dB

    EqShape eq;
    eq.bands = { { { .hz = 200, .gainDb = 10 } },
                 { { .hz = 200, .gainDb = 12 } },
                 { { .type = EqBandType::lowPass, .hz = 2000, .gainDb = 20 } },
                 { { .hz = 20, .gainDb = 45 } } };

    // The point is exactly on the second dot but only 4 px from the first, and the lower band wins
    // over the nearer one.
    EXPECT_EQ (eq.findDotAt (plot, { 200, 86 }, 10), 0);
    // Now the first dot is 14 px away and the second exactly 10, which still counts. One pixel
    // further, nothing is found.
    EXPECT_EQ (eq.findDotAt (plot, { 200, 76 }, 10), 1);
    EXPECT_EQ (eq.findDotAt (plot, { 200, 75 }, 10), std::nullopt);
    EXPECT_EQ (eq.findDotAt (plot, { 300, 110 }, 1), 2) << "a pass filter stays on the 0 dB line";
    // 45 dB is drawn at the top of the scale, 30 dB, which is y = 50.
    EXPECT_EQ (eq.findDotAt (plot, { 100, 50 }, 1), 3) << "a gain beyond the scale waits at its edge";
    EXPECT_EQ (eq.findDotAt (plot, { 99, 50 }, 10), std::nullopt) << "outside the plot";
}

TEST (FilterResponse, LinearTypesAreDrawnAsTheySound)
{
    using enum FilterType;

    for (const auto type : { bypass, lowpass, highpass, notch, allpass, peak, combPlus, combMinus, flangerPlus,
                             flangerMinus, phaserPlus, phaserMinus, resonator, resonatorEven, resonatorOdd })
    {
        // Lowpass, highpass and peak run through four slopes; the other types are checked with the
        // first one only.
        for (int slope = 0; slope < (type == lowpass || type == highpass || type == peak ? 4 : 1); ++slope)
        {
            SCOPED_TRACE (testing::Message() << nameOf (type) << ", slope " << slope);

            // A whole number of frames per period, which the Resonator's delay line reads without loss.
            auto patch = Patch::single (type);
            // The patch and the settings for the drawing must describe the same filter, so a
            // number changed here has to change below too. Range choice 1 corresponds to the 24
            // there.
            patch.set (Param::filterCutoff, 1200)
                .set (Param::filterReso, 0.3f)
                .set (Param::filterSlope, slope)
                .set (Param::filterRange, 1);

            expectCurveIsHeard (patch,
                                filterResponseDb (octaves, { type, 1200, 0.3f, 0, FilterSlope (slope), 24 }).value());
        }
    }
}

TEST (FilterResponse, TheOtherTypesAreStylised)
{
    EXPECT_NEAR (levelAt (1000, { FilterType::bandpass, 1000, 0.5f }), 0.0f, 0.01f);
    EXPECT_NEAR (levelAt (1000, { FilterType::diodeLp, 1000, 1.0f }), 26.02f, 0.01f) << "Q 20";
    EXPECT_NEAR (levelAt (270, { FilterType::formant, 20, 0.0f }), 12.0f - 20.0f, 0.05f);
    EXPECT_FLOAT_EQ (levelAt (1000, { FilterType::allpass, 1000, 0.5f, 100 }), 14.0f) << "full drive";

    // An octave off, 1 / (1 + (1.5 Q)^2): Q is 0.5 times the width, and held within 0.5 to 20.
    EXPECT_NEAR (levelAt (200, { FilterType::bandpass, 100, 0.0f, 0, FilterSlope::db6 }), -1.94f, 0.01f);
    // Q is 2.25 here: 1 + (1.5 * 2.25)^2 = 12.39, or 10.93 dB down. Full resonance reaches the
    // limit of 20, and 1 + 30^2 = 901 is 29.55 dB down.
    EXPECT_NEAR (levelAt (200, { FilterType::bandpass, 100, 0.0f, 0, FilterSlope::db24 }), -10.93f, 0.01f);
    EXPECT_NEAR (levelAt (200, { FilterType::bandpass, 100, 1.0f, 0, FilterSlope::db24 }), -29.55f, 0.01f);

    // These types have no curve at all, which is reported as an empty optional rather than a flat
    // line.
    for (const auto type : { FilterType::am, FilterType::chorus, FilterType::sampleHold })
        EXPECT_FALSE (filterResponseDb (octaves, { type }).has_value());
}

TEST (FilterResponse, ANarrowPeakInTheBassKeepsItsHeight)
{
    // At 192000 Hz, 25 Hz turns by only 0.0008 radians per frame. The cosine of that is about 3e-7
    // below 1, just a few steps of a float, so a calculation resting on it in single precision
    // would miss the height of so narrow a peak.
    const auto levels = peakingFilterResponseDb (ResponseGrid ({ 20, 25, 30 }, 192000), { 25, 18, 100 });

    EXPECT_NEAR (levels[0], 0.0f, 0.05f);
    EXPECT_NEAR (levels[1], 18.0f, 0.01f);
    EXPECT_NEAR (levels[2], 0.0f, 0.05f);
}

} // namespace Thudmesh
