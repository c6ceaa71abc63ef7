/*
 * Measures what an editor repaints while an overlay lies over its views and the patch plays. The
 * fixture prepares the modules, opens the editor and then attaches a repaint watch to it. A test
 * opens an overlay through the canvas, plays once to let the opening settle, and compares the area
 * of a later play with bounds converted to editor pixels. Escape or close() takes the overlay away
 * again.
 */
#include "tests/support/Audio.h"
#include "tests/support/Patch.h"
#include "tests/support/RepaintWatch.h"
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/canvas/PatchCanvasComponent.h"
#include "ui/overlays/AutoFilterEditorOverlay.h"
#include "ui/overlays/PhatFilterEditorOverlay.h"
#include "ui/overlays/eq/EqEditorOverlay.h"
#include "ui/overlays/sample/SampleEditorOverlay.h"
#include "ui/shell/panels/analysers/ScopePanel.h"

namespace Thudmesh
{

namespace
{
using Area = juce::Rectangle<int>;

constexpr int phatFilterSlot = 3, eqSlot = 4, sampleSlot = 5, autoFilterSlot = 6;

/** The default patch, with a PhatFilter aside and an EQ that hears the input, in the editor. */
struct OpenOverlay : EditorTest
{
    // The modules are in place before the editor opens, and the watch comes last because it needs
    // the finished editor.
    OpenOverlay()
    {
        patch.module (phatFilterSlot, UtilityType::phatFilter).module (eqSlot, EqMode::easy).cable (inputNode, eqSlot);
        patch.module (sampleSlot, UtilityType::sample).module (autoFilterSlot, UtilityType::autoFilter);
        // With the delay synced, the time shown depends on the tempo, which the knob table test
        // relies on.
        patch.set ({ autoFilterSlot, Param::utilAutoFilterEnvDelaySync }, true);
        openEditor();
        repaints = &RepaintWatch::watch (*editor);
    }

    /** What the editor was asked to repaint, in its pixels, while the patch played and its timers ran. */
    Area play()
    {
        // Throws away what was repainted before this call, so that the result covers this stretch
        // of playing alone.
        repaints->takeArea();

        for (int block = 0; block < 8; ++block)
        {
            // The pitch rises from 110 to 880 Hz over the eight blocks, so an analyser that is
            // running has something new to draw after each one.
            patch.render (sine (110 * (block + 1), 0.5f, 2400));
            pumpMessages (60);
        }

        return repaints->takeArea();
    }

    // Overlay has to be the class that the module in this slot opens, as the result is looked up
    // by type among the children of the editor.
    template <typename Overlay>
    Overlay& open (int slot)
    {
        findChild<PatchCanvasComponent> (*editor)->openEditorForSlot (slot);
        return *findChild<Overlay> (*editor);
    }

    // Bounds of an overlay are in its own coordinates, or those of its parent, and must be
    // converted before they can be compared with a repaint area.
    Area inEditor (juce::Component& component, Area area) { return editor->getLocalArea (&component, area); }
    Area inEditor (juce::Component& component) { return inEditor (component, component.getLocalBounds()); }

    Patch patch = Patch::standard();
    // Null until the constructor has opened the editor. It watches that one editor, so a test that
    // calls openEditor again has to watch the new one.
    RepaintWatch* repaints = nullptr;
};
} // namespace

TEST_F (OpenOverlay, RepaintsNothingBehindItAndOnlyWhatMovesInIt)
{
    const auto scope = boundsOf (*findChild<ScopePanel> (*editor));
    // Shows that the scope does repaint with nothing over it. Without this, the check for
    // stillness below would also pass if the patch made no sound.
    ASSERT_TRUE (play().intersects (scope)) << "the views behind move while the patch plays";

    auto& overlay = open<PhatFilterEditorOverlay> (phatFilterSlot);
    const auto covered = inEditor (overlay);
    // The result is dropped on purpose: the overlay's own appearance repaints the area it covers.
    play();

    const auto idle = play();
    EXPECT_FALSE (idle.intersects (covered)) << "an idle editor over still views: " << idle.toString();

    // Automation moves a knob, and whatever the panel draws from it.
    processor.params.set ({ phatFilterSlot, Param::utilDonkeyCutoff }, 300.0f);
    // One changed parameter must redraw the whole panel, not just the knob, since other drawings
    // in it depend on the value.
    EXPECT_TRUE (play().contains (inEditor (overlay, overlay.getPanelBounds())));

    window->pressKey (juce::KeyPress::escapeKey);
    // Closing must set the covered views going again.
    EXPECT_TRUE (play().intersects (scope));
}

TEST_F (OpenOverlay, TheAnalysersBehindItRestUntilItCloses)
{
    const auto& spectrum = findChild<ScopePanel> (*editor)->getSpectrum();
    open<PhatFilterEditorOverlay> (phatFilterSlot);
    play();

    // Taken after one play under the overlay, so anything the analyser still had to finish is
    // already in these levels. Equal levels after another play show that it takes in no new sound,
    // which a repaint check alone could not tell.
    const auto covered = spectrum.getLevels();
    play();
    EXPECT_EQ (spectrum.getLevels(), covered);

    window->pressKey (juce::KeyPress::escapeKey);
    play();
    EXPECT_NE (spectrum.getLevels(), covered);
}

TEST_F (OpenOverlay, AnEmptySampleEditorRepaintsOnlyWhenAnEditMovesIt)
{
    auto& overlay = open<SampleEditorOverlay> (sampleSlot);
    play();
    // The module has no sample loaded, so sound passing through the patch gives this editor
    // nothing to draw.
    EXPECT_FALSE (play().intersects (inEditor (overlay)));

    processor.params.set ({ sampleSlot, Param::utilSampleStart }, 0.25f);
    EXPECT_TRUE (play().contains (inEditor (overlay, overlay.getPanelBounds())));
}

TEST_F (OpenOverlay, AKnobTableFollowsTheTempoOfItsSyncedTimes)
{
    auto& overlay = open<AutoFilterEditorOverlay> (autoFilterSlot);
    play();
    EXPECT_FALSE (play().intersects (inEditor (overlay)));

    // No parameter changes here, only the tempo. At 90 beats a minute a quarter note lasts 667 ms,
    // so a synced time reads differently although its setting is the same.
    patch.transport (90);
    EXPECT_TRUE (play().contains (inEditor (overlay, overlay.getPanelBounds())));
}

TEST_F (OpenOverlay, AnEqRepaintsOnlyItsPlotWhileItsAnalyserMoves)
{
    auto& overlay = open<EqEditorOverlay> (eqSlot);
    const auto plot = inEditor (overlay, overlay.getPlotBounds());
    play();

    // Clipped to the overlay, so that only movement inside it is judged. The fixture's cable from
    // the input feeds this EQ, which is why the area must not be empty.
    const auto moved = play().getIntersection (inEditor (overlay));
    EXPECT_FALSE (moved.isEmpty());
    EXPECT_TRUE (plot.contains (moved)) << moved.toString() << " outside " << plot.toString();

    // An edit moves the controls too, so here the whole panel is due and not just the plot.
    processor.params.set ({ eqSlot, Param::eqGain1 }, 6.0f);
    EXPECT_TRUE (play().contains (inEditor (overlay, overlay.getPanelBounds())));
}

TEST_F (OpenOverlay, ShowsTheEditorBehindItDimmedAtEveryZoom)
{
    for (const auto* zoom : { "100%", "75%" })
    {
        choose ("zoomBox", zoom);
        const auto help = boundsOf (control ("helpButton")).getCentre();
        // Has to be read before the overlay opens, as it is the undimmed colour to compare with.
        const auto before = snapshotOf (*editor).getPixelAt (help.x, help.y);

        auto& overlay = open<PhatFilterEditorOverlay> (phatFilterSlot);
        // The sample point must lie outside the panel, where the editor shows through. Inside it
        // the pixel would belong to the panel and say nothing about dimming.
        ASSERT_FALSE (inEditor (overlay, overlay.getPanelBounds()).contains (help));
        const auto after = snapshotOf (*editor).getPixelAt (help.x, help.y);
        saveScreenshot (*editor, juce::String ("overlay-over-editor-") + juce::String (zoom).trimCharactersAtEnd ("%"));

        // The three colour channels are compared one by one. A channel of 200 behind the overlay
        // must show as 70, give or take 2 for rounding.
        for (const auto [shown, behind] :
             { std::pair { after.getRed(), before.getRed() }, std::pair { after.getGreen(), before.getGreen() },
               std::pair { after.getBlue(), before.getBlue() } })
            EXPECT_NEAR (shown, 0.35 * behind, 2.0) << zoom << " " << (int) behind;

        // Closed before the next zoom, or the next reading of the plain colour would already be
        // dimmed.
        overlay.close();
    }
}

} // namespace Thudmesh
