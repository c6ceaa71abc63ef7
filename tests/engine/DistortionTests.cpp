/*
 * Compares the output of a single distortion module with values worked out by hand from each
 * curve's formula. Static curves are read off one settled level at a time, while those with memory
 * (tone smoothing, decimator, warble, resonators) are judged by their course over time or by their
 * frequency response. The last test runs each curve at extreme settings and asks only that sound
 * comes out.
 */
#include "engine/dsp/DistortionCurves.h"
#include "tests/engine/Responses.h"

namespace Thudmesh
{
namespace
{
using Curve = DistCurveType;
using testing::ElementsAre;
using testing::FloatNear;

// The mix of 100 leaves no dry signal, so a test sees the curve alone unless it sets the mix
// itself.
Patch distortion (Curve curve, float drive, float bias = 0)
{
    return Patch::single (curve).set (Param::distDrive, drive).set (Param::distBias, bias).set (Param::distMix, 100);
}

TEST (Distortion, EveryStaticCurveHasItsShape)
{
    // The bit depth falls by 0.7 for each unit of driven level. At 0.5 it is 15.65 bits; at 18 it
    // is 3.4 bits, or 10.56 levels, and full scale rounds to 11 of them, a little above 1.
    const auto levels = std::exp2 (16 - 0.7 * 0.5);

    const std::tuple<Curve, float, double> points[] {
        { Curve::softClip, -0.7f, std::tanh (-0.7) },
        { Curve::hardClip, 0.7f, 0.7 },
        { Curve::hardClip, -3.0f, -1 },
        { Curve::tubeAmp, 1.0f, std::tanh (1.0) },
        { Curve::tubeAmp, -1.0f, std::tanh (-0.75) },
        { Curve::foldback, 3.5f, -0.5 },
        { Curve::foldback, -1.25f, -0.75 },
        { Curve::wavewrap, 2.5f, 0.5 },
        { Curve::wavewrap, -1.25f, 0.75 },
        { Curve::square, -1.2f, -0.72 },
        { Curve::square, 2.0f, 1 },
        { Curve::cubic, -1.0f, -0.4 },
        { Curve::cubic, 1.5f, 1 },
        { Curve::bitcrush, 0.5f, std::round (0.5 * levels) / levels },
        { Curve::bitcrush, 18.0f, 11 / std::exp2 (3.4) },
        { Curve::presence, 2.0f, 0.85 * std::tanh (2.0) },
        { Curve::rectify, 1.0f, std::tanh (1.5) },
        { Curve::rectify, -1.0f, std::tanh (-0.225) },
        { Curve::diode, 1.0f, std::tanh (1.2) },
        { Curve::diode, -0.25f, -0.4675 },
        { Curve::fuzz, 0.05f, 0 },
        { Curve::fuzz, -0.2f, -0.72 },
        { Curve::zeroSquare, 0.1f, 0 },
        { Curve::zeroSquare, -0.19f, std::tanh (-0.8) },
    };

    Patch patch = distortion (Curve::softClip, 4);

    // The drive of 4 undoes the division by 4, so the curve itself sees x.
    for (const auto& [curve, x, y] : points)
        EXPECT_NEAR (patch.module (0, curve).settle (x / 4, 1), y, 2e-6) << nameOf (curve) << " of " << x;

    // Eight rounds, and no more.
    EXPECT_EQ (applyDistortionCurve (100.0f, Curve::foldback), 68.0f);
    // Each wrap takes off 2, so eight leave 100 - 16 = 84. A foldback round that reflects at 1 and
    // then at -1 takes off 4, which leaves 100 - 32 = 68.
    EXPECT_EQ (applyDistortionCurve (100.0f, Curve::wavewrap), 84.0f);
}

TEST (Distortion, BiasLeavesSilenceSilentAndEachPassHasItsMix)
{
    // One pass at a mix of 25. The bias is added after the drive, and the curve's value at the
    // bias is taken off again, so an input of 0 gives exactly 0.
    const auto pass = [] (double x) { return 0.75 * x + 0.25 * (std::tanh (3 * x + 0.5) - std::tanh (0.5)); };
    Patch patch = distortion (Curve::softClip, 3, 0.5f).set (Param::distMix, 25).set (Param::stack, 3);

    EXPECT_EQ (patch.settle (0.0f, 1), 0.0f);
    EXPECT_NEAR (patch.settle (-0.2f, 1), pass (pass (pass (-0.2))), 1e-6);

    // With no wet signal the input must come back bit for bit, even from curves with memory and
    // through three passes.
    for (int curve = 0; curve < numChoices<Curve>; ++curve)
        EXPECT_EQ (patch.module (0, Curve (curve)).set (Param::distMix, 0).settle (0.3f, 9), 0.3f) << curve;
}

TEST (Distortion, ToneSmoothsTheSaturatorAndTheClipper)
{
    // The saturator's 0.95 is the input of 0.5 times 1.9, with no trace of the bias. The clipper's
    // 0.75 is its ceiling of 1 less the bias of 0.25.
    const std::pair<Curve, double> steadyLevels[] { { Curve::saturator, std::tanh (0.95) / std::tanh (1.9) },
                                                    { Curve::clipDistortion, 0.75 } };

    for (const auto& [curve, level] : steadyLevels)
    {
        const auto output = distortion (curve, 10, 0.25f).set (Param::distTone, 20).render (steady (0.5f, 100)).left();
        // A tone of 20 passes a fifth directly and the rest through a smoother that covers 0.35 of
        // the way in each frame. The first frame thus reaches 0.2 + 0.28 = 0.48 of the level, and
        // after 100 frames the smoother has caught up.
        EXPECT_NEAR (output.front(), level * (0.2 + 0.8 * 0.35), 1e-6);
        EXPECT_NEAR (output.back(), level, 1e-6);
    }
}

TEST (Distortion, DecimatorHoldsLongerWithDrive)
{
    EXPECT_THAT (distortion (Curve::decimator, 1).render ({ { 1, 2, 3, 4, 5 } }).left(), ElementsAre (0, 2, 2, 4, 4));

    auto held = distortion (Curve::decimator, 20).rate (44100).render (noise (1.0f, 192 * 10 + 96)).left();
    // Dropping repeated neighbours leaves one value for each hold. With holds of 192 frames these
    // are the initial 0 and ten samples; the 96 extra frames keep the count half a hold away from
    // changing.
    held.erase (std::unique (held.begin(), held.end()), held.end());
    EXPECT_EQ (held.size(), 11u);
}

TEST (Distortion, WarbleSwingsItsDriveFiveTimesASecond)
{
    // The driven level is 0.5 and swings by a fifth. At 48 kHz a cycle lasts 9600 frames, so the
    // peak of 0.6 falls at 2400 and the trough of 0.4 at 7200.
    const auto output = distortion (Curve::warble, 2).render (steady (0.25f, 9600)).left();

    EXPECT_NEAR (output[0], std::sin (0.5), 1e-5);
    EXPECT_NEAR (output[2400], std::sin (0.6), 1e-5);
    EXPECT_NEAR (output[7200], std::sin (0.4), 1e-5);
}

TEST (Distortion, WaveshapeReadsTheDrawnCurveAndShowsItsInput)
{
    Patch patch = distortion (Curve::waveshape, 2, 0.25f);
    // 3 * 2 + 0.25 lies far past the end of the curve, so it is read at 1.
    EXPECT_NEAR (patch.settle (3.0f, 1), std::sin (1.0), 1e-6);

    CurveTable falling {};
    std::ranges::generate (falling, [i = 0.0f]() mutable { return 1.0f - i++ / 64; });
    patch.processor.setDistCurve (0, falling);
    // The table is the line y = -x. 0.1 * 2 + 0.25 = 0.45 gives -0.45, so here the bias is not
    // taken off again, and -3.75 is held to -1, which gives 1.
    EXPECT_THAT (patch.render ({ { 0.1f, -2.0f } }).left(), ElementsAre (FloatNear (-0.45f, 1e-4f), 1.0f));

    std::array<float, 3> shown {};
    patch.processor.engine.slotDisplay (0).curveInputRings[1].copyLatest (shown);
    // The display gets the input before drive, bias and limits, oldest first, and still has the 3
    // from the earlier render.
    EXPECT_THAT (shown, ElementsAre (3.0f, 0.1f, -2.0f));
}

TEST (Distortion, ResonatorsRingAtTheirFrequency)
{
    using namespace Textbook;
    Patch patch = distortion (Curve::resonator, 2).set (Param::distFreq, 1000).set (Param::distTone, 50);
    // 1000 Hz is a delay of 48 frames at 48 kHz. The drive of 2 scales the whole comb, whose
    // feedback at a tone of 50 is 0.635.
    expectResponse (patch, [] (double hz) { return 2.0 / (1.0 - 0.635 * delayOf (48, hz)); });

    patch.set (Param::distFreq, 100).set (Param::distTone, 100);
    expectResponse (patch.module (0, Curve::resonatorEven),
                    [] (double hz) {
                        // The partials of this mode are doublings, up to 12800 Hz, not all the
                        // even multiples.
                        return 2.0 * harmonics (hz, 100, { 1, 2, 4, 8, 16, 32, 64, 128 });
                    });
    expectResponse (patch.module (0, Curve::resonatorOdd),
                    [] (double hz) {
                        return 2.0 * harmonics (hz, 100, { 1, 3, 5, 7, 9, 11, 13, 15 });
                    });
}

TEST (Distortion, EveryCurveSoundsAtTheEndsOfItsRanges)
{
    Patch patch =
        distortion (Curve::softClip, 20).set (Param::stack, 16).set (Param::distTone, 100).set (Param::distMix, 99);

    for (const auto rate : { 44100.0, 48000.0, 192000.0 })
        for (int curve = 0; curve < numChoices<Curve>; ++curve)
            for (const auto& [bias, hz] : { std::pair { -1, 20 }, { 1, 20000 } })
            {
                patch.module (0, Curve (curve)).set (Param::distBias, bias).set (Param::distFreq, hz).rate (rate);
                EXPECT_GT (peakOf (patch.render (noise (4.0f, 400)).left()), 0.0f) << nameOf (Curve (curve));
            }
}
} // namespace
} // namespace Thudmesh
