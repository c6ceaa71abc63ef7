/*
 * Drives the sample editor overlay with simulated mouse input and checks what reaches the
 * processor: parameters, undo history, the loaded sample and, through snapshots, the drawn pixels.
 * The fixture builds a fresh patch, overlay and window for each test and empties the undo history
 * after loading, so the steps a test reads back are its own. Tests turn waveform pixels into spots
 * in the window, click or drag there, then read the values. One scale carries the numbers: 1000
 * frames at 1 kHz over 1000 pixels, so pixel, frame and millisecond agree, and pixel 200 is the
 * fraction 0.2.
 */
#include "tests/support/DialogAnswers.h"
#include "tests/support/Patch.h"
#include "tests/support/TemporaryUser.h"
#include "tests/support/Window.h"
#include "ui/common/Theme.h"
#include "ui/overlays/sample/SampleEditorOverlay.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
using Button = SampleEditorOverlay::Button;
using testing::ElementsAre;

/** The editor of slot 0, which holds one second at 1 kHz. The waveform is 1000 px wide: a frame per pixel. */
struct SampleEditor : testing::Test
{
    SampleEditor()
    {
        load (steady (0.5f, 1000), 1000);
        editor.setSize (1072, 600);
        editor.open (0);
        pumpMessages();
    }

    void load (const std::vector<float>& values, double rate)
    {
        processor.loadSample (0, writeWav (scratchFile ("Kick.wav"), monoBuffer (values), rate));
        processor.beginTransaction ({});
        processor.undoManager.clearUndoHistory();
    }

    float valueOf (Param param) const { return processor.params.get ({ 0, param }); }
    // Counts from the top left of the waveform; x may be negative or past 999 to reach just
    // outside it. The y of 100 keeps clear of the fade handles, which are gripped at y 8.
    juce::Point<int> wave (int x, int y = 100) const { return editor.getWaveBounds().getPosition().translated (x, y); }
    Spot at (juce::Point<int> point) const { return { editor, point }; }
    void press (Button button) { window.click (at (editor.getButtonBounds (button).getCentre())); }

    void dragUp (juce::Rectangle<int> box, int pixels)
    {
        window.drag (at (box.getCentre()), at (box.getCentre()).moved (0, -pixels));
    }

    juce::String history()
    {
        processor.beginTransaction ({});
        return processor.getHistoryDescriptions().joinIntoString (", ");
    }

    // The order matters: the processor is a reference into the patch, the editor is built on the
    // processor and the window on the editor. Destruction runs the other way, window first.
    Patch patch = Patch::single (UtilityType::sample);
    ThudmeshAudioProcessor& processor = patch.processor;
    SampleEditorOverlay editor { processor };
    TestWindow window { editor };
};
} // namespace

TEST_F (SampleEditor, TheGainAndPitchBoxesFollowADragFromWhereItBegan)
{
    dragUp (editor.getGainBoxBounds(), 40);
    EXPECT_NEAR (valueOf (Param::utilSampleEditGain), 6, 0.01f);

    window.click (at (wave (500, 300)));
    dragUp (editor.getPitchBoxBounds(), -50);
    EXPECT_NEAR (valueOf (Param::utilSamplePitch), -4, 0.01f);
    EXPECT_EQ (history(), "Sample gain, Sample pitch");

    // This drag starts from the -4 already set. At 0.08 a pixel (50 px gave 4), 300 px ask for
    // another -24, and the sum of -28 is held at the limit of -12.
    dragUp (editor.getPitchBoxBounds(), -300);
    EXPECT_NEAR (valueOf (Param::utilSamplePitch), -12, 0.01f);
}

TEST_F (SampleEditor, TrimEdgesAndFadeHandlesAreDraggedAndTheEdgesNeverCross)
{
    // The start edge is at pixel 0 and is gripped 6 px outside it. It jumps to the pointer and
    // does not keep that gap: 0.2, not 0.206.
    window.drag (at (wave (-6)), at (wave (200)));
    window.drag (at (wave (1000)), at (wave (700)));
    // Height decides what is gripped: y 8 takes the fade handle, y 100 the edge beside it. A fade
    // is a fraction of the trimmed part, here 500 px: (300 - 200) / 500 = 0.2 and (700 - 450) /
    // 500 = 0.5.
    window.drag (at (wave (207, 8)), at (wave (300, 8)));
    window.drag (at (wave (700, 8)), at (wave (450, 8)));

    EXPECT_NEAR (valueOf (Param::utilSampleStart), 0.2f, 1e-5f);
    EXPECT_NEAR (valueOf (Param::utilSampleEnd), 0.7f, 1e-5f);
    EXPECT_NEAR (valueOf (Param::utilSampleFadeIn), 0.2f, 1e-5f);
    EXPECT_NEAR (valueOf (Param::utilSampleFadeOut), 0.5f, 1e-5f);
    EXPECT_EQ (history(), "Trim sample, Trim sample, Sample fade, Sample fade");

    // An edge dragged past the other stops two frames short of it: 0.2 + 0.002 here, 0.7 - 0.002
    // below.
    window.drag (at (wave (700)), at (wave (10)));
    EXPECT_NEAR (valueOf (Param::utilSampleEnd), 0.202f, 1e-5f);

    patch.set (Param::utilSampleEnd, 0.7f);
    window.drag (at (wave (200)), at (wave (900)));
    EXPECT_NEAR (valueOf (Param::utilSampleStart), 0.698f, 1e-5f);
}

TEST_F (SampleEditor, TheGridCyclesAndSnapsUnlessAltIsHeld)
{
    std::vector<juce::String> texts;

    for (int i = 0; i < 10; ++i)
    {
        press (Button::grid);
        texts.push_back (editor.getButtonText (Button::grid));
    }

    EXPECT_THAT (texts, ElementsAre ("Grid 1ms", "Grid 5ms", "Grid 10ms", "Grid 25ms", "Grid 50ms", "Grid 100ms",
                                     "Grid off", "Grid 1ms", "Grid 5ms", "Grid 10ms"));

    // Ten presses left the 10 ms grid on, but a grid alone does not snap: 116 stays 116.
    window.drag (at (wave (0)), at (wave (116)));
    EXPECT_NEAR (valueOf (Param::utilSampleStart), 0.116f, 1e-5f);

    // Grid and snap both outlast closing the editor. 236 then goes to the nearest 10 ms line, 240,
    // while with Alt 333 is kept and not pulled to 330.
    press (Button::snap);
    editor.close();
    editor.open (0);

    window.drag (at (wave (116)), at (wave (236)));
    EXPECT_NEAR (valueOf (Param::utilSampleStart), 0.24f, 1e-5f);

    window.drag (at (wave (240)), at (wave (333)), TestWindow::alt);
    EXPECT_NEAR (valueOf (Param::utilSampleStart), 0.333f, 1e-5f);
}

TEST_F (SampleEditor, TheViewZoomsAboutThePointerAndPansWithinTheSample)
{
    const auto expectView = [&] (float start, float end)
    {
        EXPECT_NEAR (editor.getView().visible.getStart(), start, 1e-4f);
        EXPECT_NEAR (editor.getView().visible.getEnd(), end, 1e-4f);
    };

    window.wheel (at (wave (500)), 0.1f);
    // A purely sideways wheel turn changes nothing; the first turn alone narrows the view to 0.8
    // about its middle.
    window.wheel (at (wave (500)), juce::MouseWheelDetails { 1.0f, 0.0f, false, false, false });
    expectView (0.1f, 0.9f);

    // At a span of 0.8, 50 px are 0.04 of the sample. The next drag asks for 0.32 more, to 1.18,
    // and stops with the end at 1.
    window.drag (at (wave (500)), at (wave (550)));
    expectView (0.06f, 0.86f);

    window.drag (at (wave (500)), at (wave (100)));
    expectView (0.2f, 1.0f);

    window.wheel (at (wave (900)), -0.1f);
    window.wheel (at (wave (900)), -0.1f);
    expectView (0.0f, 1.0f);

    // More turns than needed: the view stops narrowing at two frames, 0.002 of the sample.
    for (int i = 0; i < 35; ++i)
        window.wheel (at (wave (500)), 0.1f);

    expectView (0.499f, 0.501f);

    editor.open (0);
    expectView (0.0f, 1.0f);
    EXPECT_TRUE (history().isEmpty());
}

TEST_F (SampleEditor, TheButtonsEditTheSlotInOneStepEach)
{
    std::vector<std::pair<int, bool>> envelopes;
    editor.onEditEnvelope = [&] (int slot, bool pitch) { envelopes.emplace_back (slot, pitch); };

    for (const auto button :
         { Button::reverse, Button::normalize, Button::removeDc, Button::ampEnvelope, Button::pitchEnvelope })
        press (button);

    // The steady 0.5 is both its own peak and its own mean: raising it to 1 takes 6.02 dB, and the
    // offset is 0.5.
    EXPECT_EQ (valueOf (Param::utilSampleReverse), 1);
    EXPECT_NEAR (valueOf (Param::utilSampleEditGain), 6.02f, 0.1f);
    EXPECT_NEAR (valueOf (Param::utilSampleDcOffset), 0.5f, 1e-4f);
    EXPECT_THAT (envelopes, ElementsAre (std::pair (0, false), std::pair (0, true)));

    const std::array others { Param::utilSampleStart, Param::utilSampleEnd, Param::utilSampleFadeIn,
                              Param::utilSampleFadeOut, Param::utilSamplePitch };

    for (const auto param : others)
        patch.set (param, 0.5f);

    press (Button::reset);
    EXPECT_EQ (history(), "Reverse sample, Normalize sample, Remove sample DC, Reset sample edits");

    // Walks the enum by number, so it checks whatever is declared between these two names.
    for (auto param = (int) Param::utilSampleStart; param <= (int) Param::utilSamplePitch; ++param)
        EXPECT_NEAR (valueOf (Param (param)), specOf (Param (param)).defaultValue, 1e-4f)
            << specOf (Param (param)).text;
}

TEST_F (SampleEditor, AChosenFileIsLoadedOnlyWhileTheEditorIsOpen)
{
    press (Button::load);
    Thudmesh::Test::answerFileChooser (writeWav (scratchFile ("Snare.wav"), monoBuffer ({ 1 })));
    EXPECT_TRUE (processor.getSampleName (0).startsWith ("Snare"));

    // The editor closes while its chooser still waits, and the late answer has to be ignored.
    press (Button::load);
    editor.close();
    Thudmesh::Test::answerFileChooser (writeWav (scratchFile ("Hat.wav"), monoBuffer ({ 1 })));
    EXPECT_TRUE (processor.getSampleName (0).startsWith ("Snare"));
}

TEST_F (SampleEditor, APressClosesItOnlyOutsideThePanel)
{
    window.click (at (editor.getPanelBounds().getBottomLeft().translated (30, -10)));
    EXPECT_TRUE (editor.isOpen());

    window.click (at ({ 5, 5 }));
    EXPECT_FALSE (editor.isOpen());
    EXPECT_FALSE (editor.isRefreshing());
}

TEST_F (SampleEditor, TheWaveformShowsTheEditsAndThePlayingPosition)
{
    const auto area = editor.getWaveBounds();

    // Finds the height of the drawn wave in column x by going down from 20 px below the top to the
    // first wave-coloured pixel. Full scale is 0.46 of the area's height above the centre, and a
    // column without that colour gives 0.
    const auto levelAt = [&] (int x)
    {
        const auto picture = snapshotOf (editor);
        int y = area.getY() + 20;

        while (y < area.getCentreY() && picture.getPixelAt (area.getX() + x, y) != ThemeColours::accentGrey)
            ++y;

        return (float) (area.getCentreY() - y) / (0.46f * (float) area.getHeight());
    };

    EXPECT_NEAR (levelAt (500), 0.5f, 0.01f);

    patch.set (Param::utilSampleDcOffset, 0.1f)
        .set (Param::utilSampleEditGain, 6.02f)
        .set (Param::utilSampleFadeIn, 0.4f)
        .set (Param::utilSampleReverse, true);
    // The offset comes off before the gain doubles the rest: (0.5 - 0.1) * 2 = 0.8. Gain first
    // would give 0.9. Reversed, the fade-in runs from pixel 1000 to 600, so 800 is halfway: 0.4.
    EXPECT_NEAR (levelAt (500), 0.8f, 0.02f);
    EXPECT_NEAR (levelAt (800), 0.4f, 0.02f) << "reversed, the fade-in is at the right";

    // A quarter of a second played backwards from the right end puts the position line at pixel
    // 750.
    patch.set (Param::utilSampleMode, SampleMode::loop).render (silence ((int) testRate / 4));
    EXPECT_EQ (snapshotOf (editor).getPixelAt (wave (750).x, area.getBottom() - 10), white());

    auto decay = sine (55, 0.9f, 24000);

    for (size_t i = 0; i < decay.size(); ++i)
        decay[i] *= std::exp ((float) i / -9000.0f);

    load (decay, testRate);
    patch.set (Param::utilSampleStart, 0.1f).set (Param::utilSampleEnd, 0.9f).set (Param::utilSampleFadeOut, 0.1f);

    for (int i = 0; i < 4; ++i)
        press (Button::grid);

    saveScreenshot (editor, "sample-editor");
}

TEST_F (SampleEditor, AMissingFileIsReportedClearOfTheButtons)
{
    // Bounds of the reddish pixels above the waveform. The union of an empty rectangle with a
    // pixel is that pixel, so the empty start does not pull in the origin.
    const auto redArea = [&]
    {
        const auto picture = snapshotOf (editor);
        juce::Rectangle<int> area;

        for (int y = 0; y < editor.getWaveBounds().getY(); ++y)
            for (int x = 0; x < picture.getWidth(); ++x)
                if (const auto pixel = picture.getPixelAt (x, y); pixel.getRed() > pixel.getGreen() + 60)
                    area = area.getUnion ({ x, y, 1, 1 });

        return area;
    };

    EXPECT_TRUE (redArea().isEmpty());

    processor.setLayoutProperty (LayoutKeys::samplePath[0], "Gone.wav");
    EXPECT_FALSE (redArea().isEmpty());
    EXPECT_LE (redArea().getBottom(), editor.getButtonBounds (Button::load).getY());
    saveScreenshot (editor, "sample-editor-missing");
}

} // namespace Thudmesh
