/*
 * Paints the small response curves of the module cards into a transparent image and reads the
 * pixels back as levels in dB. A test sets up a one-module patch, renders a few samples where
 * modulation has to take effect, constructs a PaintedFace and probes it by frequency and level.
 * The probes invert the scale of the face, so they must change together with it. Painting happens
 * once, in the constructor; a later change to the patch needs a new PaintedFace.
 */
#include "tests/support/Patch.h"
#include "ui/canvas/cards/faces/FaceCache.h"
#include "ui/canvas/cards/faces/Faces.h"
#include "ui/common/Theme.h"

#include <gmock/gmock.h>

#include <ranges>

namespace Thudmesh
{
namespace
{
/** The face of slot 0 on a clear background, and what it read. */
struct PaintedFace
{
    // The members below are initialised before this body runs, so image, cache and inputs are
    // ready for the painter. Many tests pass a temporary Patch and then read pixels alone;
    // inputs.haveChanged() is asked only where the patch is still alive.
    explicit PaintedFace (const Patch& patch, const CardState& card = {})
    {
        juce::Graphics g (image);
        facePainterOf (patch.processor.params.moduleTypeOf (0)) (g, { patch.processor, 0, card, {}, cache, inputs });
    }

    // 20 Hz to 20 kHz is three decades, spread logarithmically over 232 px from x = 4. For 1000
    // Hz: 4 + 232 * 1.699 / 3 gives column 135.
    static int xOf (double hz) { return (int) (4 + 232 * std::log10 (hz / 20) / 3); }

    /** The level of the most opaque row over a frequency, good to a pixel. */
    float levelAt (double hz) const
    {
        const auto alphaAt = [&] (int y) { return image.getPixelAt (xOf (hz), y).getAlpha(); };
        // 0 dB lies at y = 70 and a pixel is 0.75 dB, measured from the middle of a row: row 46
        // gives 23.5 * 0.75 = 17.6 dB. The first of equal rows wins, so an empty column reads as
        // 31.1 dB and cannot pass for a flat curve.
        return (69.5f - (float) std::ranges::max (std::views::iota (28, 112), {}, alphaAt)) * 0.75f;
    }

    // The inverse of levelAt: 18 dB is 24 px above the zero line, row 46.
    juce::Colour colourAt (double hz, float db) const { return image.getPixelAt (xOf (hz), (int) (70 - db / 0.75f)); }

    /** The columns of a stretch of rows in which anything is drawn. */
    int inkedColumns (int top, int bottom) const
    {
        const auto isInked = [&] (int x)
        {
            return std::ranges::any_of (std::views::iota (top, bottom),
                                        [&] (int y) { return ! image.getPixelAt (x, y).isTransparent(); });
        };

        return (int) std::ranges::count_if (std::views::iota (0, image.getWidth()), isInked);
    }

    // The caption stands in rows 96 to 109. A curve that fell to about -20 dB would count as text
    // too, so this suits faces whose curve stays higher.
    bool hasText() const { return inkedColumns (96, 110) > 0; }
    // Rows 69 and 70 may hold ink, but faint: a flat curve drawn over the zero line would be more
    // opaque there, which is how a bypass differs from a type without a curve.
    bool isOnlyTheZeroLine() const
    {
        return inkedColumns (0, 69) + inkedColumns (71, 120) == 0 && colourAt (1000, 0).getAlpha() < 30;
    }

    juce::Image image { juce::Image::ARGB, 240, 120, true };
    FaceCache cache;
    WatchedInputs inputs;
};

// Slightly more than the 0.75 dB of one pixel, so a curve may be off by one row.
constexpr float onePixelDb = 0.8f;
} // namespace

TEST (FilterFace, DrawsACurveAndACaptionOnlyWhereTheTypeHasThem)
{
    for (const auto type : { FilterType::am, FilterType::chorus, FilterType::sampleHold })
        EXPECT_TRUE (PaintedFace (Patch::single (type)).isOnlyTheZeroLine()) << nameOf (type);

    const PaintedFace bypass (Patch::single (FilterType::bypass));
    EXPECT_NEAR (bypass.levelAt (10000), 0, onePixelDb);
    EXPECT_FALSE (bypass.hasText());

    // The drive lifts the whole curve, and an allpass is flat, so the reading at 100 Hz is the
    // lift alone.
    EXPECT_NEAR (PaintedFace (Patch::single (FilterType::allpass).set (Param::filterDrive, 100)).levelAt (100), 14,
                 onePixelDb);
    EXPECT_TRUE (PaintedFace (Patch::single (FilterType::combPlus)).hasText());
}

TEST (FilterFace, FollowsTheModulatedCutoff)
{
    auto patch = Patch::single (FilterType::peak);
    patch.set (Param::filterCutoff, 1000).set (Param::filterReso, 1).set (Param::filterSlope, 0).render (silence (64));

    const PaintedFace still (patch);
    EXPECT_NEAR (still.levelAt (1000), 18, onePixelDb);

    // The face records what it reads while painting. Neither the pad nor an EQ gain is among that,
    // so changing them must not call for a repaint.
    patch.set (Global::padX, 0.25f).set (Param::eqGain1, 5);
    EXPECT_FALSE (still.inputs.haveChanged()) << "nothing that the face shows";

    patch.modulate (ModSource::macro1, { 0, Param::filterCutoff }, -50)
        .set (Global::macro1, specOf (Global::macro1).range.end)
        .render (silence (64));
    EXPECT_TRUE (still.inputs.haveChanged());
    // A new face is needed, since the old one still holds the picture of the peak at 1000 Hz.
    EXPECT_NEAR (PaintedFace (patch).levelAt (117), 18, onePixelDb);
}

TEST (EqFace, DotsShowTheTypeTheBypassAndTheDrag)
{
    auto patch = Patch::single (EqMode::full);
    patch.set (Param::eqOffset, 6).set (Param::eqFreqOffset, 12).set (Param::eqBandCount, 3);

    // Bands 0 and 2 are bypassed and band 1 is active. Each gain of 12 dB is raised by the offset
    // of 6, hence the dots at 18 dB; the frequency offset of 12 moves them up an octave.
    for (int band = 0; band < 3; ++band)
        patch.set (eqParam (Param::eqGain1, band), 12).set (eqParam (Param::eqBypass1, band), band != 1);

    patch.set (eqParam (Param::eqType1, 1), EqBandType::highShelf)
        .set (eqParam (Param::eqType1, 2), EqBandType::lowPass);

    const PaintedFace face (patch);
    EXPECT_NEAR (face.colourAt (160, 18).getFloatAlpha(), 0.3f, 0.01f);
    EXPECT_EQ (face.colourAt (480, 18), ThemeColours::eqBand3);
    // A low-pass has no gain to show, so its dot stays on the zero line in spite of the 12 dB. Row
    // 68 looks through the hollow middle, and row 66 meets the rim.
    EXPECT_TRUE (face.colourAt (1500, 1.5f).isTransparent()) << "a ring";
    EXPECT_FALSE (face.colourAt (1500, 2.6f).isTransparent()) << "on the zero line";
    EXPECT_NEAR (face.levelAt (10000), 18, onePixelDb) << "only the shelf is in the curve";

    CardState dragging;
    dragging.dragEqBand = 1;
    EXPECT_EQ (PaintedFace (patch, dragging).colourAt (480, 18), white());
}

TEST (EqFace, ShowsModulationAsAShareOfTheWayToTheEnd)
{
    auto patch = Patch::single (EqMode::full);
    patch.set (Param::eqBandCount, 1).set (Param::eqGain1, -18).set (Global::macro1, specOf (Global::macro1).range.end);
    patch.modulate (ModSource::macro1, { 0, Param::eqGain1 }, 50).render (silence (64));

    // The macro is at its end and the amount is 50, so the dot stands at -18 + 0.5 * 48 = 6 dB. It
    // must show the modulated gain, not the one set.
    EXPECT_EQ (PaintedFace (patch).colourAt (80, 6), ThemeColours::eqBand1) << "halfway from -18 to +30 dB";
}

TEST (DualFilterFace, DrawsEachFilterFromItsOwnParameters)
{
    auto patch = Patch::single (UtilityType::dualFilter);
    patch.set (Param::dualFilterAType, DualFilterType::allpass).set (Param::dualFilterADrive, 100);
    patch.set (Param::dualFilterBType, DualFilterType::allpass).set (Param::dualFilterBDrive, 50);

    const PaintedFace both (patch);
    EXPECT_NEAR (both.levelAt (100), 14, onePixelDb);
    // Rows 58 to 63 cover about 5 to 8.6 dB, where the curve of B runs and that of A, at 14 dB,
    // does not. A solid line would ink some 232 columns, so a count below 225 proves gaps.
    EXPECT_GT (both.inkedColumns (58, 64), 100) << "B at 7 dB";
    EXPECT_LT (both.inkedColumns (58, 64), 225) << "dashed";

    // This changes the patch itself, which is fine because the first face has already been painted
    // and read.
    const PaintedFace onlyA (patch.set (Param::dualFilterBType, DualFilterType::chorus));
    EXPECT_EQ (onlyA.inkedColumns (58, 64), 0);
    EXPECT_TRUE (onlyA.hasText());
}

TEST (PhatFilterFace, DrawsItsOwnPeakCombsAndResonators)
{
    // One of the face's 33 points, which lie 1000^(1/32) apart.
    const auto cutoff = 20 * std::sqrt (1000.0);

    const auto faceOf = [&] (PhatFilterType type, float resonance, int range = 0)
    {
        return std::make_unique<PaintedFace> (Patch::single (UtilityType::phatFilter)
                                                  .set (Param::utilDonkeyFilterType, type)
                                                  .set (Param::utilDonkeyCutoff, cutoff)
                                                  .set (Param::utilDonkeyReso, resonance)
                                                  .set (Param::utilDonkeyFilterDrive, 100)
                                                  .set (Param::utilDonkeyFilterRange, range));
    };

    EXPECT_TRUE (faceOf (PhatFilterType::ringMod, 50)->isOnlyTheZeroLine());
    EXPECT_NEAR (faceOf (PhatFilterType::peak, 100)->levelAt (cutoff), 18, onePixelDb) << "not lifted by the drive";
    EXPECT_NEAR (faceOf (PhatFilterType::combMinus, 100)->levelAt (cutoff), -5.9f, onePixelDb);

    // A feedback of 0.3 peaks at 3.1 dB, whatever the resonance; the second octave opens with the range alone.
    EXPECT_NEAR (faceOf (PhatFilterType::resonator, 100)->levelAt (cutoff), 3.1f, onePixelDb);
    EXPECT_NEAR (faceOf (PhatFilterType::resonatorEven, 100)->levelAt (cutoff * 3.65), 0, onePixelDb);
    EXPECT_GT (faceOf (PhatFilterType::resonatorOdd, 0, 7)->levelAt (cutoff * 2.94), 10);
}

TEST (AutoFilterFace, TheBrightCurveAndTheMarkerFollowTheSweep)
{
    auto patch = Patch::single (UtilityType::autoFilter);
    patch.set (Param::utilAutoFilterType, AutoFilterType::peak)
        .set (Param::utilAutoFilterReso, 100)
        .set (Param::utilAutoFilterSlope, 0);
    // With the envelope at 0, only the LFO moves the cutoff. The pulse is at its high level in
    // these first 64 samples, which gives the full sweep: 250 * 2^4 = 4000 Hz.
    patch.set (Param::utilAutoFilterCutoff, 250)
        .set (Param::utilAutoFilterEnvAmount, 0)
        .set (Param::utilAutoFilterLfoAmount, 100);
    patch.set (Param::utilAutoFilterLfoWave, AutoFilterLfoWave::pulse).render (silence (64));

    const PaintedFace face (patch);
    // Read slightly below 4000 Hz, beside the marker, whose vertical line is probed on its own at
    // 4050 Hz and -10 dB, well away from the curve's peak.
    EXPECT_NEAR (face.levelAt (3800), 18, onePixelDb) << "four octaves up";
    EXPECT_NEAR (face.colourAt (4050, -10).getFloatAlpha(), 0.5f, 0.01f);
    EXPECT_NEAR (face.colourAt (250, 18).getFloatAlpha(), 0.2f, 0.1f) << "the faint curve stays";
}

} // namespace Thudmesh
