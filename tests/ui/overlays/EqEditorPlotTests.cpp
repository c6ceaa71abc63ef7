/*
 * Plays mouse gestures on the plot and ruler of the EQ editor and checks the parameters they leave
 * behind, then checks the painted result by its pixels. Positions come from the fixture's pointAt,
 * so a test names the frequency and gain it aims at. The stored values differ from the aimed ones
 * wherever the drive or frequency offset is set, because dots are drawn with both offsets applied.
 * Two tests need no editor and check the readout text and the cached response picture directly.
 */
#include "tests/ui/overlays/EqEditorFixture.h"
#include "ui/common/Theme.h"
#include "ui/overlays/eq/EqPlotPainting.h"

namespace Thudmesh
{

// With an offset of 12 semitones and 6 dB of drive, the band stored as 100 Hz and 0 dB has its dot
// at 200 Hz and 6 dB. Dropping it at 2000 Hz and 18 dB must therefore store 1000 Hz and 12 dB.
TEST_F (EqEditor, ADotIsDraggedUnderTheOffsetsAndSlowlyWithShift)
{
    patch.set (Param::eqFreq1, 100).set (Param::eqFreqOffset, 12).set (Param::eqOffset, 6);
    const float onePixelDb = 60.0f / (float) editor.getPlotBounds().getHeight();

    // The press lands 9 px below the dot and each target is shifted by the same 9 px, so a dot
    // that jumped to the pointer would end about 1.4 dB too low.
    window.press (at (200, 6).moved (0, 9));
    window.dragTo (at (2000, 18).moved (0, 9));
    EXPECT_NEAR (valueOf (Param::eqFreq1), 1000, 1);
    EXPECT_NEAR (valueOf (Param::eqGain1), 12, onePixelDb);

    // Shift divides the movement by four: 24 dB of travel lowers the gain by 6 dB, from 12 to 6.
    window.dragTo (at (2000, -6).moved (0, 9), TestWindow::shift);
    window.release();
    EXPECT_NEAR (valueOf (Param::eqGain1), 6, onePixelDb);

    patch.set (Param::eqType1, EqBandType::lowPass);
    // The dot of a pass filter is grabbed on the zero line, although the stored gain and the drive
    // add up to 12 dB.
    window.drag (at (2000), at (200, 20));
    EXPECT_NEAR (valueOf (Param::eqFreq1), 100, 0.1f);
    EXPECT_NEAR (valueOf (Param::eqGain1), 6, onePixelDb) << "a pass filter keeps its gain";
}

// The default EQ has six bands, the first at 80 Hz and the second at 240 Hz, so an added band gets
// index 6.
TEST_F (EqEditor, ADoubleClickAddsABandOrRemovesOneAndLeavesNoDragBehind)
{
    patch.set (Param::eqOffset, 5);
    window.doubleClick (at (2000, 20));
    ASSERT_EQ (editor.getBandCount(), 7);

    // This drag starts far from any dot. If the double-click had left its drag active, the new
    // band would move along; it must stay at 2000 Hz with 15 dB, which is the clicked 20 dB less
    // the drive of 5.
    window.drag (at (200, -20), at (50, -10));
    EXPECT_NEAR (valueOf (Param::eqFreq1, 6), 2000, 1);
    EXPECT_NEAR (valueOf (Param::eqGain1, 6), 15, 0.15f);

    // Removing the first band moves the later ones down, so index 0 now holds 240 Hz. The dot is
    // hit at 5 dB because of the drive.
    window.doubleClick (at (80, 5));
    EXPECT_EQ (editor.getBandCount(), 6);
    EXPECT_NEAR (valueOf (Param::eqFreq1), 240, 0.1f);

    // Sixteen bands are the limit, so a double-click on an empty spot adds none.
    patch.set (Param::eqBandCount, 16);
    window.doubleClick (at (2000, -20));
    EXPECT_EQ (editor.getBandCount(), 16);

    editor.open (1);
    // Clears the edits made so far, so that only the gestures below could fill the history.
    forgetHistory();
    window.doubleClick (at (2000, 20));
    window.doubleClick (at (80));
    window.rightClick (at (80));
    EXPECT_TRUE (history().isEmpty()) << "an Easy EQ keeps its bands and their types";
}

TEST_F (EqEditor, ANewDotFollowsTheSecondPressWhileItIsHeld)
{
    // Builds a left-button event with a click count of 2 and passes it straight to the editor,
    // which holds the second press down without a release before the drag.
    const auto eventAt = [&] (double hz, double db)
    {
        const auto point = pointAt (hz, db).toFloat();
        return juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), point,
                                 juce::ModifierKeys::leftButtonModifier, 0, 0, 0, 0, 0, &editor, &editor, {}, point, {},
                                 2, false);
    };

    editor.mouseDown (eventAt (2000, 20));
    editor.mouseDrag (eventAt (200, -10));

    EXPECT_NEAR (valueOf (Param::eqFreq1, 6), 200, 0.1f);
    EXPECT_NEAR (valueOf (Param::eqGain1, 6), -10, 0.15f);
}

TEST_F (EqEditor, RightClicksStepThroughTheTypesHoweverQuickly)
{
    // Two quick right clicks must count as two type steps and not as a double-click, which would
    // remove the band.
    window.click (at (80), TestWindow::right, 2);
    EXPECT_EQ (valueOf (Param::eqType1), 2);
    EXPECT_EQ (editor.getBandCount(), 6);

    // There are seven types, so five more steps from type 2 wrap round to 0.
    window.click (at (80), TestWindow::right, 5);
    EXPECT_EQ (valueOf (Param::eqType1), 0);
}

TEST_F (EqEditor, TheWheelOverADotSetsItsQOrItsSlope)
{
    window.wheel (at (240), 0.5f);
    window.wheel (at (240), 0.5f, TestWindow::shift);
    // This turn is 10 dB, or about 62 px, above the dot, so it must not add to the Q.
    window.wheel (at (240, 10), 0.5f);
    EXPECT_NEAR (valueOf (Param::eqQ1, 1), 3.5f, 0.01f);

    window.wheel (at (240), -0.5f, TestWindow::ctrl);
    window.wheel (at (240), -0.5f, TestWindow::ctrl);
    // A wheel event without height has no direction. Counting it as a downward step would carry
    // the slope past 15.
    window.wheel (at (240), 0.0f, TestWindow::ctrl);
    EXPECT_EQ (valueOf (Param::eqSlope1, 1), 15);
}

TEST_F (EqEditor, TheRulerTunesTheSelectedBandSoThatItSoundsTheNote)
{
    // Takes the x position from the frequency and the y position from the middle of the ruler.
    const auto key = [&] (double hz)
    { return Spot (editor, pointAt (hz, 0).withY (editor.getRulerBounds().getCentreY())); };

    // 445 Hz lies nearest to A4, so the band snaps to 440 Hz. The first band is the selected one
    // until another dot is clicked.
    window.click (key (445));
    EXPECT_NEAR (valueOf (Param::eqFreq1), 440, 0.01f);

    // Selects the fourth band. The offset is set only afterwards, since it would move the dot away
    // from 2200 Hz.
    window.click (at (2200));
    patch.set (Param::eqFreqOffset, 12);
    window.drag (key (100), key (19000));
    // The offset of 12 semitones doubles what is heard, so half the note's frequency is stored.
    // The pointer goes on to 19 kHz, but the notes end at 12543.85 Hz.
    EXPECT_NEAR (valueOf (Param::eqFreq1, 3), 12543.85f / 2, 0.1f) << "the highest note";
    EXPECT_NEAR (valueOf (Param::eqFreq1), 440, 0.01f);
}

TEST_F (EqEditor, OnlyALeftPressOutsideThePanelCloses)
{
    // Neither the plot, a knob nor a right click outside the panel may close the editor.
    window.click (at (1000, 20));
    window.click (*knobOf ({ 0, Param::wet }));
    window.rightClick ({ editor, 5, 5 });
    EXPECT_TRUE (editor.isOpen());

    window.click ({ editor, 5, 5 });
    EXPECT_FALSE (editor.isOpen());
}

TEST (EqReadout, NamesTheBandItsFrequencyAndItsNote)
{
    EXPECT_EQ (bandReadoutText (0, 55.0f), "Band 1   55 Hz   A1");
    EXPECT_EQ (bandReadoutText (1, 523.2511f), "Band 2   523 Hz   C5");
    // Note names go on above the highest ruler note: 20 kHz is nearest to the D# of octave 10.
    EXPECT_EQ (bandReadoutText (15, 20000.0f), "Band 16   20 kHz   D#10");
}

// Draws each case twice, with a new picture and with one kept from the case before. Equal pixels
// prove that the kept one noticed the change. Each case alters a single input, so a forgotten
// comparison can't hide behind another.
TEST (EqResponsePicture, IsMadeAgainWhenTheCurveTheMixOrThePlotChanges)
{
    const auto draw = [] (EqResponsePicture& picture, juce::Rectangle<int> area, const Decibels& response, float mix)
    {
        juce::Image image (juce::Image::ARGB, 240, 120, true);
        juce::Graphics g (image);
        picture.paint (g, { area }, response, mix);
        return image;
    };

    const juce::Rectangle plot (0, 0, 200, 100);
    const Decibels flat (0.0f, 129), raised (12.0f, 129);

    EqResponsePicture kept;
    draw (kept, plot, flat, 1.0f);

    // The moved plot ends at 230 x 115 and so still fits into the 240 x 120 image.
    for (const auto& [area, response, mix] :
         { std::tuple { plot, raised, 1.0f }, { plot, raised, 0.5f }, { plot.translated (30, 15), raised, 0.5f } })
    {
        EqResponsePicture fresh;
        const auto made = draw (fresh, area, response, mix), shown = draw (kept, area, response, mix);

        for (int y = 0; y < made.getHeight(); ++y)
            for (int x = 0; x < made.getWidth(); ++x)
                ASSERT_EQ (shown.getPixelAt (x, y), made.getPixelAt (x, y)) << area.toString() << " mix " << mix;
    }
}

TEST_F (EqEditor, ThePlotShowsTheCurveAndTheChosenSpectra)
{
    // Takes a new snapshot on each call, so it can be polled while the plot changes.
    const auto pixelAt = [&] (double hz, double db)
    { return snapshotOf (editor).getPixelAt (pointAt (hz, db).x, pointAt (hz, db).y); };
    const auto choose = [&] (int segment) {
        window.click ({ editor, editor.getSpectrumSourceBounds().getPosition().translated (46 * segment + 45, 5) });
    };

    // Must be read before any sound is rendered, as it is the reference for a plot without a
    // spectrum at this point.
    const auto empty = pixelAt (3000, -22);
    patch.set (Param::eqBandCount, 1)
        .set (Param::eqType1, EqBandType::lowShelf)
        .set (Param::eqFreq1, 300)
        .set (Param::eqGain1, 20);
    // The curve must still reach +20 dB at 35 Hz: neither the output gain nor the mix may lower
    // it. The low output gain also separates the two spectra for the checks below.
    patch.set (Param::eqGainOut, -24).set (Param::wet, 60);
    EXPECT_TRUE (pumpUntil ([&] { return pixelAt (35, 20) == ThemeColours::accentViolet; }));

    // This noise lies near -48 dB, and the output under -70 dB; the lower half of the plot spans 80 dB.
    patch.render (noise (0.3f, 4096));
    // The point lies 22 of 30 dB down the lower half, which is about -59 dB on the spectrum's
    // scale of 80 dB. The input noise reaches above it and the output stays below it.
    EXPECT_TRUE (pumpUntil ([&] { return pixelAt (3000, -22) != empty; }));

    // Segment 1 leaves the output alone, which is too quiet for this point, and segment 0 brings
    // the input back.
    choose (1);
    EXPECT_EQ (pixelAt (3000, -22), empty);
    choose (0);
    EXPECT_NE (pixelAt (3000, -22), empty);

    choose (2);
    patch.set (Param::eqBandCount, 5)
        .set (Param::eqGainOut, 0)
        .set (Param::eqOffset, 2)
        .set (Param::eqFreqOffset, -1.5f)
        .set (Param::eqGain1, 8);
    patch.set (eqParam (Param::eqType1, 1), EqBandType::mResonator)
        .set (eqParam (Param::eqGain1, 1), -12)
        .set (eqParam (Param::eqQ1, 1), 5);
    patch.set (eqParam (Param::eqFreq1, 1), 1500)
        .set (eqParam (Param::eqBypass1, 2), true)
        .set (eqParam (Param::eqType1, 4), EqBandType::lowPass);
    patch.render (noise (0.3f, 4096));
    click (0, EqBandRow::Icon::collapse);
    // Hits the dot of the second band: 1500 Hz lowered by 1.5 semitones is about 1375 Hz, and -12
    // dB with 2 dB of drive is -10.
    window.click (at (1375, -10));
    pumpMessages (300);
    saveScreenshot (editor, "eq-editor-advanced");

    patch.set (Param::eqMode, EqMode::easy).render (noise (0.3f, 4096));
    pumpMessages (300);
    saveScreenshot (editor, "eq-editor-easy");
}

TEST_F (EqEditor, TheAxisLabelsStandOutFromThePlot)
{
    patch.set (Param::eqBandCount, 0); // no curve or dot near the labels
    pumpMessages (100);
    const auto picture = snapshotOf (editor);

    // The "+12" at the left edge, and the "1k" under the plot, with some of the plot around each.
    const auto plus12 = pointAt (20, 12);
    const auto oneK = pointAt (1000, 0).withY (editor.getPlotBounds().getBottom());

    for (const auto& area :
         { juce::Rectangle (plus12.x, plus12.y - 9, 34, 18), juce::Rectangle (oneK.x - 20, oneK.y - 17, 40, 16) })
    {
        float darkest = 1, lightest = 0;
        // Starts as an inverted range. If no pixel is bright enough it stays so, and the height
        // below comes out negative and fails.
        int top = area.getBottom(), bottom = area.getY();

        for (int y = area.getY(); y < area.getBottom(); ++y)
        {
            for (int x = area.getX(); x < area.getRight(); ++x)
            {
                const auto brightness = picture.getPixelAt (x, y).getPerceivedBrightness();
                darkest = std::min (darkest, brightness), lightest = std::max (lightest, brightness);

                if (brightness > 0.35f)
                    top = std::min (top, y), bottom = std::max (bottom, y);
            }
        }

        EXPECT_GT (lightest - darkest, 0.3f) << area.toString();
        EXPECT_GE (bottom - top + 1, 7) << "glyphs in px, " << area.toString();
    }
}

} // namespace Thudmesh
