/*
 * Feeds steady levels, noise and sines to the dynamics modules and checks both the output and the
 * meters that displayOf() reads. Most expected values come from one-pole envelopes: after one
 * attack or release time, 10 ms being 480 frames, the envelope has covered 1 - 1/e of the way.
 * Envelopes live on between calls on the same patch, so a later settle() or render() starts from
 * the level the previous one left, and the calls cannot be reordered.
 */
#include "engine/dsp/CompressorCurve.h"
#include "tests/engine/modules/ModuleTesting.h"

namespace Thudmesh
{
namespace
{
using enum Param;

TEST (Compressor, CurveHasASoftKneeAroundTheThreshold)
{
    EXPECT_EQ (compressorGainReductionDb (-30, -20, 4, 0), 0.0f);
    EXPECT_EQ (compressorGainReductionDb (-20, -20, 4, 0), 0.0f);
    // 20 dB over the threshold at a ratio of 4 leaves 5, so 15 are taken away.
    EXPECT_EQ (compressorGainReductionDb (0, -20, 4, 0), -15.0f);
    // Inside the knee the reduction grows with the square: 0.75 * 3 * 3 / (2 * 6) = 0.5625. At
    // -17, the upper edge, it gives 0.75 * 36 / 12 = 2.25 and meets the straight line.
    EXPECT_EQ (compressorGainReductionDb (-20, -20, 4, 6), -0.5625f);
    EXPECT_EQ (compressorGainReductionDb (-17, -20, 4, 6), -2.25f);
    // A ratio below 1 must not turn into a boost.
    EXPECT_EQ (compressorGainReductionDb (0, -20, 0.5f, 6), 0.0f);
}

TEST (Compressor, EasyReducesEachChannelOnItsOwnAndHasNoKnee)
{
    Patch patch =
        Patch::single (DynamicsType::easyCompressor).set (dynThreshold, -20).set (dynMakeup, 6).set (dynAdvKnee, 24);
    // 0.09 is about -20.9 dB, just under the threshold. If the knee of 24 dB counted, it would
    // lose nearly 2 dB there; instead it receives the makeup gain alone.
    const auto out = patch.render ({ steady (1.0f, 9600), steady (0.09f, 9600) });

    EXPECT_NEAR (toDb (out.left().back()), -15 + 6, 0.01);
    EXPECT_NEAR (toDb (out.right().back() / 0.09), 6, 0.001);
    // The meter leaves out the makeup gain and shows the channel that is reduced more.
    EXPECT_NEAR (displayOf (patch).gainChangeDb, -15, 0.01);
}

TEST (Compressor, DetectorKeepsItsTimesAndRunsOnWhenTheTypeChanges)
{
    Patch patch = Patch::single (DynamicsType::easyCompressor).set (dynAttack, 10).set (dynRelease, 100);

    patch.render (steady (1.0f, 480));
    EXPECT_NEAR (displayOf (patch).compressorInputLevel, oneTimeConstant, 1e-3);

    // The new type takes over the running detector, so the release starts from 0.632 and falls to
    // about 0.233 in its 4800 frames.
    patch.module (0, DynamicsType::advancedCompressor).render (silence (4800));
    EXPECT_NEAR (displayOf (patch).compressorInputLevel, oneTimeConstant * std::exp (-1.0), 1e-3);
}

TEST (Compressor, RmsModeShowsTheRootAndRecordsItsHistories)
{
    Patch patch = Patch::single (DynamicsType::advancedCompressor).set (dynAdvDetect, AdvCompressorDetector::rms);
    patch.set (dynThreshold, -20).set (dynAttack, 100).set (dynRelease, 100);

    // The amplitude is chosen for an RMS of 0.1, exactly the threshold of -20 dB. There the
    // default knee takes 0.5625 dB, as in the curve test. The meter has to show 0.1 and not the
    // mean square of 0.01.
    const auto in = sine (1000, 0.1f * std::numbers::sqrt2_v<float>, oneSecond);
    const auto out = patch.render (in);
    const auto& display = displayOf (patch);

    EXPECT_NEAR (display.compressorInputLevel, 0.1, 2e-4);
    EXPECT_NEAR (toDb (rmsOf (lastOf (out.left(), 4800)) / 0.1), -0.5625, 0.01);
    // writeIndex stands one past the newest entry.
    EXPECT_EQ (display.compressorInHistory[1][display.compressorInHistory[1].writeIndex - 1], in.back());
    EXPECT_EQ (display.compressorOutHistory[1][display.compressorOutHistory[1].writeIndex - 1], out.right().back());
}

TEST (Compressor, OttPressesEachBandTowardsOneLevelFromBothSides)
{
    // A steady level lies wholly in the low band.
    const auto settleDb = [] (double inputDb, float depth, float lowGainDb)
    {
        Patch patch = Patch::single (DynamicsType::advancedCompressor).set (dynAdvMode, AdvCompressorMode::ott);
        // Turning the other two bands down by 24 dB keeps them from adding to the level measured
        // for the low band.
        patch.set (dynOttDepth, depth)
            .set (dynOttLowGain, lowGainDb)
            .set (dynOttMidGain, -24)
            .set (dynOttHighGain, -24);
        const auto level = patch.settle ((float) fromDb (inputDb), oneSecond);
        return std::tuple (toDb (level), displayOf (patch).downGainDb[0].load(), displayOf (patch).upGainDb[0].load());
    };

    const auto isNear = [] (double output, float down, float up)
    {
        return testing::FieldsAre (testing::DoubleNear (output, 0.1), testing::FloatNear (down, 0.1f),
                                   testing::FloatNear (up, 0.1f));
    };

    EXPECT_THAT (settleDb (0, 100, 0), isNear (-15, -15, 0));
    // From -42 dB the band is raised by 20 to -22, and its own gain of 3 dB comes on top without
    // showing in the meter.
    EXPECT_THAT (settleDb (-42, 100, 3), isNear (-22 + 3, 0, 20));
    // A depth of zero leaves the sound alone, yet the meter still shows the gain that the band
    // would get.
    EXPECT_THAT (settleDb (-42, 0, 0), isNear (-42, 0, 20));
}

TEST (Compressor, SilenceClearsItsMeterEvenWhileItIsBypassed)
{
    constexpr int rate = 4000;
    Patch patch = Patch::single (DynamicsType::easyCompressor).rate (rate);

    patch.settle (1.0f);
    EXPECT_LT (displayOf (patch).gainChangeDb, -10.0f);

    // Three seconds of silence have to bring the meter to exactly zero although the bypassed
    // module shapes no sound.
    patch.bypassed ({ 0 }).render (silence (3 * rate));
    EXPECT_EQ (displayOf (patch).gainChangeDb, 0.0f);
}

TEST (TransientShaper, GivesAttackAndSustainTheirOwnGains)
{
    for (const auto amount : { 100.0f, -100.0f })
    {
        Patch patch = Patch::single (DynamicsType::transientShaper).set (dynAmount, amount).set (dynSustain, -6);
        const auto out = patch.render (steady (0.5f, 9600)).left();

        // 1 ms in, the fast envelope is far more than twice the slow one.
        const auto transientShare = 1.0 - (1.0 - std::exp (-0.1)) / (1.0 - std::exp (-1.0 / 0.3));
        // Frame 47 completes the first millisecond. The share is about 0.90, so an amount of 100
        // gives a gain near 1.85, between 0.50 for the sustain and 2 for the attack.
        EXPECT_NEAR (out[47], 0.5 * std::lerp (fromDb (-6), 1.0 + amount / 100.0, transientShare), 1e-3);
        // By now both envelopes have met, the share is zero and the sustain gain is left.
        EXPECT_NEAR (out.back(), 0.5 * fromDb (-6), 1e-3);
        EXPECT_NEAR (displayOf (patch).fastEnvelope, 0.5, 1e-3);
    }
}

TEST (TransientShaper, ANoteFindsTheAttackAfreshOnlyWithRetrigger)
{
    for (const auto retrigger : { true, false })
    {
        Patch patch = Patch::single (DynamicsType::transientShaper).set (dynNoteRetrig, retrigger).noteOn (9600);
        const auto out = patch.render (steady (0.5f, 9700)).left();
        // 9647 lies as far behind the note as 47 does behind the start, so a retrigger must repeat
        // that value; without one the settled level goes on.
        EXPECT_NEAR (out[9647], retrigger ? out[47] : 0.5f, 1e-4);
    }
}

TEST (Limiter, NeverPassesItsCeilingAndThenLetsGo)
{
    Patch patch = Patch::single (DynamicsType::limiter).set (dynCeiling, -6).set (dynRelease, 100);
    EXPECT_NEAR (peakOf (patch.render (noise (4.0f, 4800)).left()), fromDb (-6), 1e-6);

    patch.settle (2.0f, oneSecond);
    // An input of 2 needs a gain of about 0.251 to stay at the ceiling. The quiet input after it
    // needs none, so in one release time the gain climbs to about 0.724.
    const auto reduced = fromDb (-6) / 2.0;
    EXPECT_NEAR (displayOf (patch).limiterGain, reduced, 1e-3);
    EXPECT_NEAR (patch.settle (0.1f, 4800), 0.1 * std::lerp (reduced, 1.0, oneTimeConstant), 1e-4);
}

TEST (Gate, OpensWithItsAttackAndClosesWithItsRelease)
{
    Patch patch = Patch::single (DynamicsType::gate).set (dynThreshold, -40).set (dynAttack, 10).set (dynRelease, 100);

    // The threshold of -40 dB is a level of 0.01, so 0.009 keeps the gate shut. The -0.5 that
    // follows opens it by its magnitude.
    EXPECT_EQ (patch.settle (0.009f), 0.0f);
    EXPECT_NEAR (patch.settle (-0.5f, 480), -0.5 * oneTimeConstant, 1e-3);
    patch.settle (0.001f, 4800);
    EXPECT_NEAR (displayOf (patch).gateGain, oneTimeConstant * std::exp (-1.0), 1e-3);
}

TEST (Clipper, ShapesTheDrivenSignalAtItsCeiling)
{
    const auto drive = fromDb (6), ceiling = fromDb (-6);
    const std::tuple<ClipperType, float, double> cases[] {
        { ClipperType::hard, 0.1f, 0.1 * drive },
        { ClipperType::hard, -0.8f, -ceiling },
        { ClipperType::soft, 0.2f, ceiling * std::tanh (0.2 * drive / ceiling) },
        { ClipperType::saturate, 2.0f, 0.555 * ceiling },
        { ClipperType::saturate, -2.0f, -0.195 * ceiling },
    };

    // One frame per case is enough, as the curve answers at once. Saturation is lopsided: 2 and -2
    // come out at about 0.278 and -0.098.
    Patch patch = Patch::single (DynamicsType::clipper).set (dynMakeup, 6).set (dynCeiling, -6);

    for (const auto& [type, input, expected] : cases)
        EXPECT_NEAR (patch.set (dynClipperType, type).settle (input, 1), expected, 1e-5) << nameOf (type) << input;
}
} // namespace
} // namespace Thudmesh
