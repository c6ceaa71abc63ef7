/*
 * Plays known signals through a patch and checks what the scope, spectrum and tuner show, what
 * they repaint, and how listening on the spectrum alters the output. Audio goes in through the
 * patch and reaches the panel when its timer callback runs, which the helpers call by hand, so
 * most results depend on counted ticks and not on the clock. Repaint tests first empty the watch
 * with takeArea, then act, then read the area gathered since. Drawing tests compare pixels of a
 * snapshot.
 */
#include "ui/shell/panels/analysers/ScopePanel.h"

#include "tests/support/Patch.h"
#include "tests/support/RepaintWatch.h"
#include "tests/support/Window.h"
#include "ui/shell/panels/analysers/SpectrumEditorOverlay.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

namespace
{
using Hold = SpectrumView::Hold;

/** At this size the scope spans x 14..414 and the spectrum x 430..830, both y 32..165. */
struct ScopePanelTest : testing::Test
{
    // The input is wired straight to the output, and a ring's worth of silence gives the panel a
    // known start. Listening tests count on the shape of 0.6 set here.
    ScopePanelTest()
    {
        patch.cable (inputNode, outputNode).render (silence (AnalysisRing::size));
        engine.listenShape = 0.6f;
        panel->setSize (992, 175);
    }

    Spot at (int x, int y) const { return { *panel, x, y }; }

    // The whole signal is rendered first and the ticks follow, so the panel sees just the end
    // state and then has forty ticks to settle. An empty signal gives ticks without new audio.
    void play (const std::vector<float>& signal, int ticks = 40)
    {
        patch.render (signal);

        while (--ticks >= 0)
            panel->timerCallback();
    }

    /** A ring's worth of a sine, then one tick: what was asked to repaint. */
    juce::Rectangle<int> tickWith (RepaintWatch& repaints, double hz, float level)
    {
        patch.render (sine (hz, level, AnalysisRing::size));
        panel->timerCallback();
        return repaints.takeArea();
    }

    /** What the host hears of a full-scale sine. */
    double heard (double hz)
    {
        // Measures the last 4800 of 14400 frames, which leaves the first 9600 for the listening
        // filter to settle.
        const auto output = patch.render (sine (hz, 1.0f, 14400)).left();
        return amplitudeAt (std::span (output).last (4800), hz);
    }

    Patch patch = Patch::transparent();
    AudioEngine& engine = patch.processor.engine;
    // Held by pointer so that a test can destroy the panel while the processor lives on.
    std::unique_ptr<ScopePanel> panel = std::make_unique<ScopePanel> (patch.processor);
    TestWindow window { *panel };
};
} // namespace

TEST_F (ScopePanelTest, CtrlDragChangesWhatTheHostHearsUntilTheRelease)
{
    // A plain press must leave listening off; it takes ctrl.
    window.press (at (630, 100));
    EXPECT_FALSE (engine.listenEnabled);
    window.release();

    window.press (at (430, 100), TestWindow::ctrl);
    EXPECT_NEAR (engine.listenFreqHz, 20.0f, 0.01f);

    // The drag goes past the plot's right edge at 830 and is held at 20 kHz. The axis is
    // logarithmic, so its middle at 630 stands for the square root of 20 x 20000, or 632.46 Hz.
    window.dragTo (at (980, 10));
    EXPECT_NEAR (engine.listenFreqHz, 20000.0f, 0.1f);

    window.dragTo (at (630, 100));
    EXPECT_NEAR (engine.listenFreqHz, 632.46f, 0.1f);
    EXPECT_GT (heard (630), 0.95);
    EXPECT_LT (heard (5000), 0.05);

    // The shape runs down through zero to its lower end at -0.6, where the filter removes the band
    // under the mouse instead of passing it.
    for (int notch = 0; notch < 20; ++notch)
        window.wheel (at (630, 100), -3.0f);

    EXPECT_NEAR (engine.listenShape, -0.6f, 0.001f);
    EXPECT_LT (heard (630), 0.1);

    window.release();
    EXPECT_NEAR (heard (630), 1.0, 0.001);
}

TEST_F (ScopePanelTest, ListeningEndsWithThePanel)
{
    window.press (at (630, 100), TestWindow::ctrl);
    ASSERT_LT (heard (5000), 0.05);

    // The button is still down, so the panel's destructor has to end the listening. Otherwise the
    // processor would go on filtering for the host with nothing left to release it.
    panel.reset();
    EXPECT_NEAR (heard (5000), 1.0, 0.001);
}

TEST_F (ScopePanelTest, SteppersAndTheWheelStopAtTheEnds)
{
    const auto& scope = *findChild<ScopePane> (*panel);

    // Zooming out multiplies the span by four per step above zero, so 4 reads 4^4 = 256x, while
    // steps below zero halve it, so -3 reads 1/8. The sixth click has no effect.
    window.click (at (405, 16), 0, 6);
    EXPECT_EQ (engine.scopeZoom, 4);
    EXPECT_EQ (scope.getZoomText(), "256x");

    // From 4 to -3 takes seven turns; the other two must change nothing. Even a turn as small as
    // 0.1 counts as a whole step.
    for (int turn = 0; turn < 9; ++turn)
        window.wheel (scope, -0.1f);

    EXPECT_EQ (engine.scopeZoom, -3);
    EXPECT_EQ (scope.getZoomText(), "1/8");

    // A step is 12 dB, so five clicks would give 60 and are held at 48.
    window.click (at (820, 16), 0, 5);
    EXPECT_EQ (panel->getSpectrum().getDbOffsetText(), "+48dB");

    // A sideways turn marked as reversed also works the offset, here one step down.
    window.wheel (at (630, 100), { 0.2f, 0.0f, true, false, false });
    EXPECT_EQ (panel->getSpectrum().getDbOffsetText(), "+36dB");

    // With ctrl the wheel changes the listening shape, 0.6 + 0.03, and leaves the offset alone.
    window.wheel (at (630, 100), 0.25f, TestWindow::ctrl);
    EXPECT_EQ (panel->getSpectrum().getDbOffsetText(), "+36dB");
    EXPECT_NEAR (engine.listenShape, 0.63f, 0.001f);
}

TEST_F (ScopePanelTest, TheFreezeButtonsReplaceAndCancelEachOther)
{
    const auto freeze = at (700, 16), peak = at (620, 16);

    // The last two cases go straight from measuring to a snapshot: the new hold replaces the old
    // one without passing through none.
    for (const auto& [button, hold] : { std::pair { freeze, Hold::snapshot },
                                        { freeze, Hold::none },
                                        { peak, Hold::measuring },
                                        { peak, Hold::none },
                                        { peak, Hold::measuring },
                                        { freeze, Hold::snapshot } })
    {
        window.click (button);
        EXPECT_EQ (panel->getSpectrum().getHold(), hold);
    }
}

TEST_F (ScopePanelTest, PeakHoldKeepsTheLoudestOfThreeSeconds)
{
    constexpr size_t bin = 100;
    SpectrumView view (patch.processor);
    view.togglePeakHold (0);

    // The hold starts at 0 ms and closes at 3000, so the full-scale sine at 3100 comes too late to
    // count.
    for (const auto& [ms, amplitude] :
         { std::pair { 100.0, 0.1f }, { 1000.0, 0.5f }, { 2999.0, 0.2f }, { 3000.0, 0.1f }, { 3100.0, 1.0f } })
    {
        // The frequency falls exactly on the bin, so the level is not spread over its neighbours.
        // Each sine fills the ring, which leaves nothing of the one before.
        patch.render (sine (bin * testRate / AnalysisRing::size, amplitude, AnalysisRing::size));
        view.update (ms);
        EXPECT_EQ (view.getHold(), ms < 3000 ? Hold::measuring : Hold::peak);
    }

    // Half of full scale is -6.02 dB, and this spectrum reads a sine another 6.02 dB lower.
    EXPECT_NEAR (view.getFrozenDb()[bin], -12.04f, 0.01f);
}

TEST_F (ScopePanelTest, UnderTheCurveTheSpectrumShadesFromOrangeToDark)
{
    play (sine (1000, 0.5f, 8192));

    const auto image = snapshotOf (*panel);
    const auto plot = panel->getSpectrum().getPlot();
    // 1000 Hz lies log(50) / log(1000) = 0.566 of the way along the axis. The sine's peak there
    // reaches about -12 dB, so both rows tested below are under the curve.
    const auto x = plot.getX() + (int) ((float) plot.getWidth() * juce::mapFromLog10 (1000.0f, 20.0f, 20000.0f));

    // The pane over the panel, then the fill's gradient from 0.55 at the top to 0.05 at the bottom.
    const auto expected = [&] (int y)
    {
        // Measured at the pixel's centre. Halfway down the plot this gives an alpha of 0.55 - 0.25
        // = 0.3.
        const auto along = ((float) y + 0.5f - (float) plot.getY()) / (float) plot.getHeight();
        return ThemeColours::sidePanel.overlaidWith (black (0.3f))
            .overlaidWith (ThemeColours::accentOrange.withAlpha (0.55f - 0.5f * along));
    };

    for (const auto y : { plot.getCentreY(), plot.getBottom() - 4 })
    {
        const auto pixel = image.getPixelAt (x, y);
        const auto wanted = expected (y);

        for (const auto& [got, want] : { std::pair { pixel.getRed(), wanted.getRed() },
                                         { pixel.getGreen(), wanted.getGreen() },
                                         { pixel.getBlue(), wanted.getBlue() } })
            EXPECT_NEAR (got, want, 3) << "at y " << y;
    }
}

TEST_F (ScopePanelTest, TheSpectrumsScaleFollowsItsOffsetAndItsSize)
{
    const auto shape = [] (ScopePanel& shaped, TestWindow& shapedWindow, int width, int steps)
    {
        shaped.setSize (width, 175);
        const auto stepper = shaped.getSpectrum().getPlot().getRight();

        // Four clicks on the lower button undo the steps of the call before, so that kept and
        // fresh panels count their steps from the same offset.
        shapedWindow.click ({ shaped, stepper - 86, 16 }, 0, 4);
        shapedWindow.click ({ shaped, stepper - 10, 16 }, 0, steps);

        return snapshotOf (shaped).getClippedImage (shaped.getSpectrum().getPaintedArea());
    };

    play (silence (AnalysisRing::size));
    // Painting once at the first size gives the kept panel a scale that the later changes must
    // replace. A fresh panel shows what a scale made from nothing looks like.
    shape (*panel, window, 992, 0);

    for (const auto [width, steps] : { std::pair { 992, 2 }, { 700, 2 }, { 700, 0 } })
    {
        const auto kept = shape (*panel, window, width, steps);

        ScopePanel fresh (patch.processor);
        TestWindow freshWindow { fresh };
        const auto made = shape (fresh, freshWindow, width, steps);

        for (int y = 0; y < made.getHeight(); ++y)
            for (int x = 0; x < made.getWidth(); ++x)
                ASSERT_EQ (kept.getPixelAt (x, y), made.getPixelAt (x, y))
                    << width << " px, " << steps << " steps, at " << x << ", " << y;
    }
}

TEST_F (ScopePanelTest, ZoomedOutTheScopeRulesTheBeats)
{
    // 64 x 4096 frames across 400 px: a beat of 24000 frames is 36.6 px.
    engine.scopeZoom = 3;
    play (sine (0.7, 0.6f, 64 * AnalysisRing::size));
    window.click (at (620, 16));
    pumpMessages (100);
    saveScreenshot (*panel, "scope-beats");

    const auto image = snapshotOf (*panel);
    // Row 40 is clear of the trace: at 0.6 the sine rises about 37 px from the middle of the pane,
    // to row 62.
    const auto brightness = [&] (int x) { return image.getPixelAt (14 + x, 40).getBrightness(); };

    EXPECT_GT (brightness (36), brightness (18));
    // The tenth beat falls at 366 px. A spacing rounded to 37 px would have drifted to 370 by
    // then.
    EXPECT_GT (brightness (366), brightness (348));
    EXPECT_EQ (brightness (18), brightness (348));
}

TEST_F (ScopePanelTest, TheClipLeavesOncePerPressAfterSixPixels)
{
    juce::StringArray dragged;
    findChild<ScopePane> (*panel)->startFileDrag = [&] (const juce::String& path) { dragged.add (path); };

    patch.noteOn (0).render (sine (110, 0.5f, 64));
    window.drag (at (100, 100), at (150, 100));
    EXPECT_TRUE (dragged.isEmpty()) << "too short a clip";

    // The note is still being captured, so these 936 frames join the first 64 to make the clip of
    // 1000 read back below.
    patch.render (sine (110, 0.5f, 936));
    window.press (at (100, 100));
    window.dragTo (at (105, 100));
    EXPECT_TRUE (dragged.isEmpty());

    // Five pixels are not yet a drag and the sixth is. Moving further in the same press must not
    // start another.
    window.dragTo (at (106, 100));
    ASSERT_EQ (dragged.size(), 1);
    window.dragTo (at (150, 100));
    EXPECT_EQ (dragged.size(), 1);

    // The reader takes over the released stream, and true has the stream deleted too if no reader
    // can be made.
    const std::unique_ptr<juce::AudioFormatReader> clip (
        juce::WavAudioFormat().createReaderFor (juce::File (dragged[0]).createInputStream().release(), true));
    EXPECT_EQ (clip->lengthInSamples, 1000);
}

TEST_F (ScopePanelTest, FollowsTheAudioAndRestsInSilence)
{
    auto& repaints = RepaintWatch::watch (*panel);
    const auto& tuner = *findChild<TunerPane> (*panel);

    play (sine (55, 0.8f, 8192));
    EXPECT_NEAR (tuner.getPitch(), 55.0f, 0.1f);
    EXPECT_TRUE (repaints.takeArea().contains (juce::Rectangle (14, 32, 964, 133)));

    play (silence (8192));
    EXPECT_EQ (tuner.getPitch(), 0.0f);

    // After the pitch and the curves have come to rest, further silence changes nothing on screen
    // and so must cost no repaint.
    repaints.takeArea();
    play (silence (1000));
    EXPECT_TRUE (repaints.takeArea().isEmpty());

    patch.rate (96000);
    play (silence (1000));
    EXPECT_TRUE (repaints.takeArea().contains (panel->getSpectrum().getPlot())) << "a frozen curve moves with the axis";
}

TEST_F (ScopePanelTest, ValuesThatAreNotFiniteAreDrawnAsSilence)
{
    const auto pixels = [this]
    {
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream (snapshotOf (*panel), stream);
        return stream.getMemoryBlock();
    };

    // The panel's look after the fixture's silence is the picture to match.
    play ({});
    const auto silent = pixels();

    // Written straight into the ring the panel reads, past the patch, so the values arrive
    // unaltered.
    for (int i = 0; i < 2000; ++i)
        engine.outputRing[0].push (i % 2 == 0 ? std::nanf ("") : std::numeric_limits<float>::infinity());

    play ({});
    EXPECT_TRUE (pixels() == silent);
}

TEST_F (ScopePanelTest, WhileTheAudioMovesTheHeaderHoldsStill)
{
    auto& repaints = RepaintWatch::watch (*panel);
    play (sine (110, 0.5f, 8192));
    repaints.takeArea();

    // The pitch changes with each tick, from 110 to 470 Hz, to keep the trace and the curve
    // moving.
    for (int tick = 0; tick < 10; ++tick)
    {
        patch.render (sine (110 + 40 * tick, 0.5f, 1024));
        panel->timerCallback();
    }

    const auto area = repaints.takeArea();
    EXPECT_TRUE (area.contains (panel->getSpectrum().getPlot()));
    EXPECT_GE (area.getY(), 30) << "the steppers and buttons above the panes hold still";
}

TEST_F (ScopePanelTest, OnlyTheRowsThatTheOldAndTheNewTracesCrossAreRepainted)
{
    auto& scope = *findChild<ScopePane> (*panel);
    auto& repaints = RepaintWatch::watch (scope);
    const auto trace = [&] (float level) { return tickWith (repaints, 110, level); };

    play (sine (110, 0.2f, 8192));
    repaints.takeArea();

    // The trace spans 92 % of the pane's 133 px about row 66.5: a fifth of full scale reaches 12 px either way.
    const auto quiet = trace (0.2f);
    EXPECT_GE (quiet.getY(), 50);
    EXPECT_LE (quiet.getBottom(), 84);

    // At 0.9 the trace reaches 0.9 x 0.92 x 66.5 = 55 px either way, from about row 11 to row 122.
    const auto loud = trace (0.9f);
    EXPECT_LE (loud.getY(), 12);
    EXPECT_GE (loud.getBottom(), 121);
    EXPECT_EQ (trace (0.2f), loud) << "the loud trace is wiped";
}

TEST_F (ScopePanelTest, AfterAZoomTheNextTraceWipesAllThatTheZoomShowed)
{
    auto& scope = *findChild<ScopePane> (*panel);
    auto& repaints = RepaintWatch::watch (scope);

    // Loud, then quiet for the last eighth of the ring: all that the closest zoom shows.
    auto signal = sine (110, 0.9f, AnalysisRing::size * 7 / 8);
    const auto quietEnd = sine (110, 0.2f, AnalysisRing::size / 8);
    signal.insert (signal.end(), quietEnd.begin(), quietEnd.end());

    // Three steps in show an eighth of the ring, so the trace drawn last covers just the quiet
    // rows.
    for (int step = 0; step < 3; ++step)
        scope.stepZoom (-1);

    play (signal);

    // Zoomed out with the ring standing still, the whole pane is painted with the loud part in it.
    for (int step = 0; step < 3; ++step)
        scope.stepZoom (1);

    repaints.takeArea();
    // The new trace is quiet, yet the repaint has to reach the rows of the loud part that the zoom
    // brought into view. Relying on the rows of the last tick alone would leave it standing.
    const auto next = tickWith (repaints, 110, 0.2f);
    EXPECT_LE (next.getY(), 12);
    EXPECT_GE (next.getBottom(), 121);
}

TEST_F (ScopePanelTest, WhileANoteIsCapturedInSilenceOnlyItsLengthIsRepainted)
{
    auto& scope = *findChild<ScopePane> (*panel);
    auto& repaints = RepaintWatch::watch (scope);
    play (silence (1000));
    repaints.takeArea();

    patch.noteOn (0).render (silence (2000));
    panel->timerCallback();
    // The strip with the length is 16 px high and ends 2 px above the pane's bottom.
    EXPECT_EQ (repaints.takeArea(), juce::Rectangle (0, scope.getHeight() - 18, scope.getWidth(), 16));
}

TEST_F (ScopePanelTest, TheSpectrumRepaintsNothingAboveItsOldAndNewCurves)
{
    auto& repaints = RepaintWatch::watch (*panel);
    const auto plot = panel->getSpectrum().getPlot();
    const auto curve = [&] (float level) { return tickWith (repaints, 1000, level); };

    play (sine (1000, 0.05f, 8192));
    repaints.takeArea();

    // A sine at a twentieth of full scale peaks near -32 dB, 60 % up the scale from -80 to 0 dB.
    const auto quiet = curve (0.05f);
    // A peak 60 % up leaves about 53 of the plot's 133 px above it. The repaint goes down to the
    // bottom because the area under the curve is filled.
    EXPECT_GT (quiet.getY(), plot.getY() + 30);
    EXPECT_GE (quiet.getBottom(), plot.getBottom());

    curve (0.9f);
    EXPECT_LT (curve (0.05f).getY(), quiet.getY() - 5) << "the louder curve is wiped";
}

TEST (SpectrumOverlay, ListensUntilItCloses)
{
    auto patch = Patch::transparent();
    const auto& engine = patch.processor.engine;

    SpectrumEditorOverlay overlay (patch.processor);
    overlay.setSize (1000, 600);
    TestWindow window (overlay);
    overlay.open();

    window.press ({ overlay, 500, 300 }, TestWindow::ctrl);
    EXPECT_TRUE (engine.listenEnabled);
    EXPECT_NEAR (engine.listenFreqHz, 632.46f, 0.1f);

    // Ctrl is let go during the drag: the press decided that this is listening, and the drag
    // carries on.
    window.dragTo ({ overlay, 932, 300 }, 0);
    EXPECT_NEAR (engine.listenFreqHz, 20000.0f, 0.1f);

    // Escape comes while the button is still down, so closing has to end the listening without a
    // release.
    window.pressKey (juce::KeyPress::escapeKey);
    EXPECT_FALSE (overlay.isVisible());
    EXPECT_FALSE (engine.listenEnabled);
}

} // namespace Thudmesh
