/*
 * Opens the whole editor on a prepared patch, checks where the panels lie, feeds it a low note and
 * saves screenshots of the result. The patch is filled before the editor is built, and the editor
 * is declared after it because it works on the patch's processor. Later steps build on earlier
 * ones: the audio, the pinned note and the last tab chosen all show in the later pictures.
 */
#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

TEST (PanelsInEditor, TakeTheirPlacesAndShowTheAudio)
{
    auto patch = Patch::standard();
    patch.set (Param::filterCutoff, 1000).set (Global::padX, 40).set (Global::padY, -25).set (Global::macro1, 62.5);
    patch.modulate (ModSource::lfo1, { 0, Param::filterCutoff }, 50)
        .modulate (ModSource::env1, { 1, Param::distDrive }, -30);
    patch.modulate (ModSource::padX, Global::outputGain, 10);
    patch.set (lfoParam (Global::lfo1Sync, 1), true).set (lfoParam (Global::lfo1Shape, 1), LfoShape::draw);
    patch.set (Global::lfo1Shape, LfoShape::triangle).set (envParam (Global::env1Attack, 1), 900);
    patch.processor.addPin ("Before the drop");

    ThudmeshAudioProcessorEditor editor (patch.processor);
    editor.setSize (1500, 1065);
    TestWindow window (editor);

    // Converts a component's own rectangle into editor coordinates, however deeply it is nested.
    const auto placeOf = [&] (const juce::Component& c) { return editor.getLocalArea (&c, c.getLocalBounds()); };
    auto& scope = *findChild<ScopePanel> (editor);
    auto& modulation = *findChild<ModulationPanel> (editor);
    auto& output = *findChild<OutputPanel> (editor);
    auto& overlay = *findChild<SpectrumEditorOverlay> (editor);

    EXPECT_EQ (placeOf (scope), juce::Rectangle (184, 66, 1090, 175));
    EXPECT_EQ (placeOf (modulation), juce::Rectangle (0, 841, 1506, 224));
    EXPECT_EQ (placeOf (output), juce::Rectangle (1296, 66, 190, 759));

    patch.noteOn (0).render (sine (55, 0.8f, 270000));
    // The editor's timers run in real time here, so the pitch is waited for.
    EXPECT_TRUE (pumpUntil ([&] { return std::abs (findChild<TunerPane> (scope)->getPitch() - 55.0f) < 0.5f; }));

    // This spot pins the note A, the same note as the 55 Hz tone.
    window.click ({ output, 130, 135 });

    // ENV1 comes last so that the panel is left on it for the screenshots that follow.
    for (const auto* tab : { "ENV2", "LFO1", "LFO2", "ENV1" })
    {
        window.click (*findByText<juce::Component> (modulation, tab));
        pumpMessages (100);
        saveScreenshot (modulation, juce::String ("modulation-") + tab);
    }

    const Spot spectrum { scope, 700, 100 };
    window.move (spectrum);
    saveScreenshot (editor, "panels");

    // Ctrl belongs to listening, so a double click with it must not open the overlay.
    window.doubleClick (spectrum, TestWindow::ctrl);
    EXPECT_FALSE (overlay.isVisible());

    window.doubleClick (spectrum);
    EXPECT_TRUE (overlay.isVisible());

    // The button stays down while the picture is taken.
    window.press (overlay, TestWindow::ctrl);
    pumpMessages (400);
    saveScreenshot (editor, "spectrum-overlay");
}

} // namespace Thudmesh
