/*
 * Checks the EQ in two ways. First, the measured frequency response of a patch is compared with
 * one built from textbook filters, for each band type, the easy mode and the settings that act on
 * all bands. Second, the same sound is played twice, once as it is and once with a modulation
 * route of amount 0 that forces the EQ to work frame by frame, and both must agree. The rest
 * covers the analyser's rings, precision at low frequencies and stability at the ends of the
 * ranges.
 */
#include "tests/engine/EveryTarget.h"
#include "tests/engine/Responses.h"

namespace Thudmesh
{
namespace
{
using namespace Textbook;
using Band = EqBandType;

// The Q of the sections that a steep cut adds to the one that follows the band's own Q.
constexpr auto butterworthQ = 1 / std::numbers::sqrt2;

// Only the band count, the mode and the first frequency are set; the tests that need a certain
// type, gain or Q set it themselves.
Patch oneBand()
{
    return Patch::single (EqMode::full).set (Param::eqBandCount, 1).set (Param::eqFreq1, 1000);
}

/** The level of a Butterworth shelf of `order` poles. */
Complex shelf (double hz, double corner, double gainDb, int order, bool isHigh)
{
    // Where w is 1 the power lies midway between its two ends; far from the corner the level tends
    // to 1 on one side and to the full gain on the other. The result is real, so it stands for a
    // level without phase.
    const auto power = std::pow (10.0, gainDb / 10), w = std::pow (warped (hz, corner), 2 * order);
    return std::sqrt ((isHigh ? 1 + power * w : power + w) / (1 + w));
}

/** The ratio of the upper edge of a band to its centre. */
double edgeRatio (double q)
{
    // Both edges lie at this ratio from the centre, one above and one below, and the ratio less
    // its inverse is 1 / q. A q of 1 gives 1.618, so the edges of a band at 1000 Hz are 618 and
    // 1618 Hz.
    return 1 / (2 * q) + std::sqrt (1 + 1 / (4 * q * q));
}

// One high shelf raises everything from the lower edge up, and a second with the opposite gain
// takes it back from the upper edge on, which leaves a plateau between them.
Complex flatTop (double hz, double gainDb, double q, int order)
{
    // A shelf reaches half its gain in dB a little off its corner, where w is 10^(-gainDb / 20).
    // Moving the corners by this factor puts that point about at the band's edges. For 12 dB and
    // order 8 the factor is 1.09, so both corners move inwards.
    const auto shift = std::pow (10.0, gainDb / (40 * order));
    return shelf (hz, 1000 / edgeRatio (q) * shift, gainDb, order, true)
           * shelf (hz, 1000 * edgeRatio (q) / shift, -gainDb, order, true);
}

// A bell between a plain peak and a flat top is both in series, and their gains in dB add up to
// the full 6.
Complex blendedBell (double hz)
{
    // The width in octaves is set against the gain: 0.694 / 0.498 - 1 makes t about 0.393. The
    // smooth step then gives a flatness of 0.342, so the peak takes 3.95 dB and the flat top 2.05
    // dB.
    const auto t = std::log2 (edgeRatio (1)) / (6 * 0.0830482) - 1;
    const auto flatness = t * t * (3 - 2 * t);
    return peak (hz, 1000, 6 * (1 - flatness), 1) * flatTop (hz, 6 * flatness, 1, 2);
}

// Two boosts at the edges for a q of 1, 618 and 1618 Hz, stand between two cuts at the wider edges
// for a q of 0.5, 414 and 2414 Hz.
Complex mShape (double hz)
{
    return peak (hz, 1000 / edgeRatio (0.5), -6, 2.4) * peak (hz, 1000 / edgeRatio (1), 6, 2.4)
           * peak (hz, 1000 * edgeRatio (1), 6, 2.4) * peak (hz, 1000 * edgeRatio (0.5), -6, 2.4);
}

TEST (Eq, EveryBandTypeHasItsResponse)
{
    struct Case
    {
        Band type;
        float gainDb, q;
        // For cuts the number of poles is the slope plus one: 0 gives a single pole, 4 gives five,
        // 15 gives sixteen. Shelves round that up to an even number, so slope 0 gives two and
        // slope 4 gives six. A narrow bell has no more poles but a higher Q: at slope 3 a Q of 10
        // acts as 24.
        int slope;
        Response response;
    };

    // clang-format off
    const Case cases[] {
        { Band::bell,      0,   1,    1,  [] (double) { return 1.0; } },
        { Band::bell,      12,  10,   1,  [] (double f) { return peak (f, 1000, 12, 10); } },
        { Band::bell,      -12, 10,   3,  [] (double f) { return peak (f, 1000, -12, 24); } },
        { Band::bell,      12,  0.2f, 7,  [] (double f) { return flatTop (f, 12, 0.2, 8); } },
        { Band::bell,      6,   1,    1,  blendedBell },
        { Band::lowShelf,  -9,  1,    0,  [] (double f) { return shelf (f, 1000, -9, 2, false); } },
        { Band::lowShelf,  9,   1,    4,  [] (double f) { return shelf (f, 1000, 9, 6, false); } },
        { Band::highShelf, 30,  1,    15, [] (double f) { return shelf (f, 1000, 30, 16, true); } },
        { Band::lowPass,   9,   2,    0,  [] (double f) { return onePole (f, 1000); } },
        { Band::lowPass,   9,   2,    2,  [] (double f) { return lowpass (f, 1000, 2) * onePole (f, 1000); } },
        { Band::lowPass,   9,   2,    15, [] (double f) { return lowpass (f, 1000, 2) * std::pow (lowpass (f, 1000, butterworthQ), 7); } },
        { Band::highPass,  9,   2,    4,  [] (double f) { return highpass (f, 1000, 2) * highpass (f, 1000, butterworthQ) * (1.0 - onePole (f, 1000)); } },
        { Band::mShape,    20,  1,    3,  mShape },
    };
    // clang-format on

    Patch patch = oneBand();

    for (const auto& [type, gainDb, q, slope, response] : cases)
    {
        SCOPED_TRACE (testing::Message() << nameOf (type) << ", " << gainDb << " dB, slope " << slope);
        // The patch is shared by all cases, so each one sets all four values, even those its type
        // ignores, such as the gain of a cut.
        patch.set (Param::eqType1, type).set (Param::eqGain1, gainDb).set (Param::eqQ1, q).set (Param::eqSlope1, slope);
        expectResponse (patch, response);
    }
}

TEST (Eq, MResonatorSpacesItsPartialsByMode)
{
    // A reach of -30 dB is no partial, and each 60/7 dB opens one more.
    Patch patch = oneBand().set (Param::eqType1, Band::mResonator).set (Param::eqGain1, 10).set (Param::eqQ1, 4);
    // The lower side opens exactly one partial. The upper side opens one and a half, so its second
    // partial sounds at half its gain.
    patch.set (Param::eqLowGain1, -30 + 60.0 / 7).set (Param::eqHighGain1, -30 + 90.0 / 7);

    const std::tuple<EqResonatorMode, double, double> modes[] { { EqResonatorMode::regular, 2, 3 },
                                                                { EqResonatorMode::even, 2, 4 },
                                                                { EqResonatorMode::odd, 3, 5 } };

    for (const auto& [mode, first, second] : modes)
        expectResponse (patch.set (Param::eqResMode1, mode),
                        [a = first, b = second] (double hz)
                        {
                            // Each partial has 0.82 of the gain in dB of the one before it: 10,
                            // 8.2, 6.724. The half-open second partial above gets half of the
                            // last, 3.362 dB.
                            return peak (hz, 1000, 10, 4) * peak (hz, 1000 / a, 8.2, 4) * peak (hz, 1000 * a, 8.2, 4)
                                   * peak (hz, 1000 * b, 3.362, 4);
                        });

    // The first partial above 11 kHz would lie beyond 21 kHz.
    patch.set (Param::eqFreq1, 11000).set (Param::eqLowGain1, -30).set (Param::eqHighGain1, 30);
    // The odd mode is still set from the loop, so the next partial would be at 33 kHz. With the
    // lower side closed as well, only the main peak is left.
    expectResponse (patch, [] (double hz) { return peak (hz, 11000, 10, 4); });
}

TEST (Eq, OffsetsStackBypassAndCountActOnAllBands)
{
    Patch patch = oneBand().set (Param::eqBandCount, 3).set (Param::eqType1, Band::lowShelf).set (Param::eqGain1, 2);
    // The second band keeps its default frequency of 240 Hz, which the offset of twelve semitones
    // turns into 480. The third band counts but is bypassed, so it must leave no trace.
    patch.set (eqParam (Param::eqType1, 1), Band::highPass).set (eqParam (Param::eqBypass1, 2), true);
    patch.set (Param::eqOffset, 3).set (Param::eqFreqOffset, 12).set (Param::eqGainOut, -20).set (Param::stack, 2);

    // The gain offset makes the shelf 2 + 3 = 5 dB. Both passes of the stack square the bands, but
    // the output gain of -20 dB, a factor of 0.1, applies only once.
    expectResponse (patch, [] (double hz)
                    { return 0.1 * std::pow (shelf (hz, 2000, 5, 2, false) * highpass (hz, 480, 1), 2); });
}

TEST (Eq, EasyModeHasThreeBandsOfFixedRoles)
{
    // Easy mode must ignore the band count, or a count of 0 would silence all three bands' effect.
    Patch patch = Patch::single (EqMode::easy).set (Param::eqBandCount, 0).set (eqParam (Param::eqQ1, 1), 10);

    // A fourth band is set too, and must not be heard.
    for (int band = 0; band < 4; ++band)
        patch.set (eqParam (Param::eqType1, band), Band::highPass).set (eqParam (Param::eqGain1, band), 6);

    // Only the first band may become a high pass. The middle one stays a bell whatever its type,
    // and the third falls back to a high shelf.
    expectResponse (patch, [] (double hz)
                    { return highpass (hz, 80, 1) * peak (hz, 240, 6, 10) * shelf (hz, 750, 6, 2, true); });

    for (int band = 0; band < 4; ++band)
        patch.set (eqParam (Param::eqType1, band), Band::lowPass);

    // The mirror image: now only the third band takes the requested type, and the first falls back
    // to a low shelf.
    expectResponse (patch, [] (double hz)
                    { return shelf (hz, 80, 6, 2, false) * peak (hz, 240, 6, 10) * lowpass (hz, 750, 1); });
}

TEST (Eq, AnalyserSeesInputAndOutputUntilTheNextPrepare)
{
    // With no bands the EQ is just a gain of 10. The output ring must show 0.02 * 10 = 0.2 even at
    // a wet mix of 0, so it is filled before the mix.
    Patch patch = oneBand().set (Param::eqBandCount, 0).set (Param::eqGainOut, 20).set (Param::wet, 0);
    const auto& rings = patch.processor.engine.slotDisplay (0).eqAnalysisRings;
    patch.render ({ { 0.01f }, { 0.02f } });

    EXPECT_FLOAT_EQ (rings.input[0][0], 0.01f);
    EXPECT_FLOAT_EQ (rings.output[1][0], 0.2f);

    // Rendering no frames makes sure that preparing cleared the ring, not silence written over it.
    patch.rate (testRate).render (silence (0));
    EXPECT_EQ (rings.input[0][0], 0.0f);
}

/** The output and what the analyser saw. */
std::array<std::vector<float>, 6> playAndWatch (Patch& patch, const Audio& input)
{
    const auto output = patch.render (input);
    const auto& rings = patch.processor.engine.slotDisplay (0).eqAnalysisRings;
    // The order is output left and right, then the input ring's two channels, then the output
    // ring's two.
    std::array<std::vector<float>, 6> heard { output.left(), output.right() };

    for (std::size_t i = 0; i < 4; ++i)
    {
        // The size of the vector decides how many of the latest frames are copied, here the whole
        // block just rendered.
        heard[2 + i].resize ((std::size_t) input.size());
        (i < 2 ? rings.input : rings.output)[i % 2].copyLatest (heard[2 + i]);
    }

    return heard;
}

TEST (Eq, MovingBandsSoundAsFrameByFrame)
{
    const auto bells = [] (int count, float q)
    {
        // At 20 Hz the first LFO makes about one and two thirds cycles in the 4000 frames of
        // input, so a swept band moves both ways.
        Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, count).set (Global::lfo1Rate, 20);

        for (int band = 0; band < count; ++band)
            patch.set (eqParam (Param::eqGain1, band), band % 2 ? -9 : 9).set (eqParam (Param::eqQ1, band), q);

        return patch;
    };

    const std::pair<const char*, std::function<Patch()>> cases[] {
        { "a swept bell, stacked, with the wet mix swept too",
          [=]
          {
              Patch patch = bells (16, 2).set (Param::stack, 3).set (Param::wet, 60);
              return patch.modulate (ModSource::lfo1, { 0, Param::eqFreq1 }, 100)
                  .modulate (ModSource::lfo2, { 0, Param::wet }, 80);
          } },
        { "two bells swept apart by two LFOs",
          [=]
          {
              // The swept bands are the second and fifth of eight, which leaves still bands
              // before, between and after them.
              return bells (8, 2)
                  .modulate (ModSource::lfo1, { 0, eqParam (Param::eqFreq1, 1) }, 90)
                  .modulate (ModSource::lfo2, { 0, eqParam (Param::eqFreq1, 4) }, -70);
          } },
        { "a bell whose gain takes it through peak, blend and flat top",
          [=] {
              // The gain starts from 0 dB, so the sweep also passes levels where the band does
              // nearly nothing.
              return bells (8, 1).set (Param::eqGain1, 0).modulate (ModSource::lfo1, { 0, Param::eqGain1 }, 100);
          } },
        { "a steep shelf and cut moving behind a bypassed band",
          [=]
          {
              Patch patch = bells (6, 2).set (eqParam (Param::eqBypass1, 1), true);
              patch.set (eqParam (Param::eqType1, 2), EqBandType::highShelf).set (eqParam (Param::eqSlope1, 2), 9);
              patch.set (eqParam (Param::eqType1, 4), EqBandType::lowPass).set (eqParam (Param::eqSlope1, 4), 6);
              return patch.modulate (ModSource::lfo1, { 0, eqParam (Param::eqFreq1, 2) }, 70)
                  .modulate (ModSource::lfo2, { 0, eqParam (Param::eqQ1, 4) }, -60);
          } },
        { "M-Resonators whose harmonics come and go",
          [=]
          {
              Patch patch = bells (6, 4);

              for (int band = 0; band < 6; ++band)
              {
                  patch.set (eqParam (Param::eqType1, band), EqBandType::mResonator);
                  // By the rule of 60/7 dB for each partial, 30 dB opens seven on each side. As
                  // the frequency sweeps, the upper ones cross the limit near 21 kHz and drop out
                  // or return.
                  patch.set (eqParam (Param::eqLowGain1, band), 30).set (eqParam (Param::eqHighGain1, band), 30);
                  patch.modulate (ModSource::lfo1, { 0, eqParam (Param::eqFreq1, band) }, 90);
              }

              return patch;
          } },
    };

    auto input = noise (0.5f, 4000);
    // One huge sample leaves the filters ringing far above full scale, where expectSameSound
    // allows an error relative to the sample.
    input[2345] = std::numeric_limits<float>::max();

    for (const auto& [name, makePatch] : cases)
    {
        const auto play = [&] (bool wholeMoves)
        {
            // A new patch for each run starts the LFOs and filter memories from the same state,
            // without which the two could not be compared.
            Patch patch = makePatch();

            // A route of amount 0 moves the whole EQ, which then goes frame by frame.
            if (wholeMoves)
                patch.modulate (ModSource::lfo1, { 0, Param::eqGainOut }, 0);

            return playAndWatch (patch, { input, input });
        };

        const auto byRuns = play (false);
        // Two silent outputs would agree as well, so the end of the block must still carry sound.
        EXPECT_GT (rmsOf (std::span (byRuns[0]).last (500)), 0.01f) << name;
        SCOPED_TRACE (name);
        expectSameSound (byRuns, play (true));
    }
}

TEST (Eq, HearsEveryValueThatChangesBetweenBlocks)
{
    // Between two blocks, as a host's automation does, one value of the whole or of the last band changes.
    const std::pair<ParamRef, float> changes[] {
        { { 0, Param::eqMode }, 1 },
        { { 0, Param::eqBandCount }, 5 },
        { { 0, Param::eqOffset }, 4 },
        { { 0, Param::eqFreqOffset }, -7 },
        { { 0, Param::eqGainOut }, -3 },
        { { 0, Param::stack }, 2 },
        { { 0, eqParam (Param::eqType1, 15) }, (float) EqBandType::highShelf },
        { { 0, eqParam (Param::eqResMode1, 15) }, 2 },
        { { 0, eqParam (Param::eqFreq1, 15) }, 3000 },
        { { 0, eqParam (Param::eqGain1, 15) }, 12 },
        { { 0, eqParam (Param::eqQ1, 15) }, 4 },
        { { 0, eqParam (Param::eqSlope1, 15) }, 5 },
        { { 0, eqParam (Param::eqLowGain1, 15) }, 20 },
        { { 0, eqParam (Param::eqHighGain1, 15) }, 25 },
        { { 0, eqParam (Param::eqBypass1, 15) }, 1 },
    };
    const auto input = noise (0.5f, 2000);

    for (const auto& [ref, value] : changes)
    {
        // A route of amount 0 moves the whole EQ, which then reads every value in every block.
        const auto play = [&] (bool isRouted)
        {
            Patch patch = Patch::single (EqMode::full).set (Param::eqBandCount, numEqBands);
            // Low enough for partials above it.
            patch.set (eqParam (Param::eqType1, 15), EqBandType::mResonator).set (eqParam (Param::eqFreq1, 15), 1000);

            for (int band = 0; band < numEqBands; ++band)
                patch.set (eqParam (Param::eqGain1, band), band % 2 ? -6 : 6);

            if (isRouted)
                patch.modulate (ModSource::lfo1, { 0, Param::eqGainOut }, 0);

            auto heard = patch
                             .render ({ std::vector (input.begin(), input.begin() + 1000),
                                        std::vector (input.begin(), input.begin() + 1000) })
                             .left();
            // The same patch plays on without a new prepare, so the filters keep their memory and
            // only the changed value can alter the sound. If the unrouted EQ missed the change,
            // its second half would differ from the routed one.
            const auto after = patch.set (ref, value)
                                   .render ({ std::vector (input.begin() + 1000, input.end()),
                                              std::vector (input.begin() + 1000, input.end()) });
            heard.insert (heard.end(), after.left().begin(), after.left().end());
            return heard;
        };

        SCOPED_TRACE (ref.index());
        const auto unrouted = play (false);
        EXPECT_GT (rmsOf (std::span (unrouted).last (500)), 0.01f);
        expectSameSound (unrouted, play (true));
    }
}

TEST (Eq, BassBandKeepsItsGainAtAHighRate)
{
    // With float coefficients this is off by decibels.
    Patch patch = oneBand().set (Param::eqType1, Band::lowShelf).set (Param::eqFreq1, 20).set (Param::eqGain1, 20);
    // 20 dB turns 0.01 into 0.1. The 48000 frames are a quarter of a second at this rate, five
    // cycles of the 20 Hz corner, which gives the shelf time to settle.
    EXPECT_NEAR (patch.rate (192000).settle (0.01f, 48000), 0.1f, 1e-4f);
}

TEST (Eq, EveryBandTypeStaysStableAtTheEndsOfItsRanges)
{
    Patch patch = oneBand().set (Param::eqSlope1, 15).set (Param::eqLowGain1, -15).set (Param::eqHighGain1, -15);

    for (const auto rate : { 44100.0, 48000.0, 192000.0 })
        for (int type = 0; type < numChoices<Band>; ++type)
            for (int corner = 0; corner < 8; ++corner)
            {
                // The three bits of corner choose low or high frequency, gain and Q, so eight
                // values cover every combination. Corner 5, for example, is 20000 Hz, -30 dB and a
                // Q of 100.
                patch.set (Param::eqType1, type).set (Param::eqFreq1, corner & 1 ? 20000 : 20);
                patch.set (Param::eqGain1, corner & 2 ? 30 : -30).set (Param::eqQ1, corner & 4 ? 100 : 0.1);
                const auto output = patch.rate (rate).render (impulse (5000, 1e-6f)).left();

                // The bound lets the impulse of 1e-6 grow up to ten thousandfold, room for high
                // gain and resonance, while a filter that runs away within 5000 frames would pass
                // it.
                EXPECT_THAT (peakOf (output), testing::AllOf (testing::Gt (0.0f), testing::Lt (1e-2f)))
                    << nameOf (Band (type)) << ", corner " << corner << ", rate " << rate;
            }
}
} // namespace
} // namespace Thudmesh
