/*
 * Opens overlays inside a whole editor as a user would, by a double click on a card or a button of
 * another overlay, and once through the modulation panel's callback, then closes them with Escape.
 * The patch is a chain of input, one module and output, so the opened module can also be played
 * through and photographed. What is open is judged by the title of the visible overlay. The module
 * in the slot is replaced from case to case while the editor lives on, so each overlay must be
 * closed before the next one opens.
 */
#include "tests/support/DialogAnswers.h"
#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/canvas/ModuleCardComponent.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
namespace
{
constexpr ModuleType utility (UtilityType type)
{
    return { ModuleKind::utility, (int) type };
}

/** The whole editor on a patch of one module, through which a plucked tone can be played. */
struct OpeningEditors : testing::Test
{
    // Overlays stay in the editor while closed, so visibility decides. Gives null if none is
    // shown.
    OverlayPanel* shownOverlay()
    {
        return findChild<OverlayPanel> (editor, [] (auto& overlay) { return overlay.isVisible(); });
    }

    // A null overlay fails all three casts and reads as nothing, and so does a visible overlay of
    // any other kind.
    juce::String shownTitle()
    {
        if (const auto* knobs = dynamic_cast<KnobTableOverlay*> (shownOverlay()))
            return slotLabel (knobs->getCurrentSlot()) + knobs->getTable().titleSuffix;

        if (const auto* eq = dynamic_cast<EqEditorOverlay*> (shownOverlay()))
            return slotLabel (eq->getCurrentSlot()) + (eq->isEasyMode() ? ": Easy EQ" : ": Advanced EQ");

        const auto* curve = dynamic_cast<CurveDrawOverlay*> (shownOverlay());
        return curve != nullptr ? curve->getCurveTitle() : "nothing";
    }

    // The canvas is refreshed before the card is looked up, so the double click meets the card of
    // the new module.
    void openFromCard (ModuleType type)
    {
        patch.module (slot, type);
        canvas.refresh();
        window.doubleClick ({ canvas.getCard (slot), 120, 38 });
    }

    void playAndPhotograph (const juce::String& name)
    {
        auto tone = sine (110, 0.8f, 48000);

        // Restarts a decay every 6000 samples: each pluck begins at full level and falls to about
        // 0.09 before the next.
        for (size_t i = 0; i < tone.size(); ++i)
            tone[i] *= std::exp (-(float) (i % 6000) / 2500.0f);

        patch.render (tone);
        pumpMessages (60);
        // Colons and spaces are dropped, so M2: Easy EQ is saved as editor-M2EasyEQ.
        saveScreenshot (editor, "editor-" + name.removeCharacters (": "));
    }

    static constexpr int slot = 1;

    // The members depend on one another in this order: the editor uses the patch's processor, the
    // canvas is found in the editor, and the window shows it.
    Patch patch = Patch::transparent().cable (inputNode, slot).cable (slot, outputNode).transport (120, 0, true);
    ThudmeshAudioProcessorEditor editor { patch.processor };
    PatchCanvasComponent& canvas = *findChild<PatchCanvasComponent> (editor);
    TestWindow window { editor };
};

TEST_F (OpeningEditors, EachModuleOpensItsOwnFromItsCard)
{
    const std::pair<ModuleType, const char*> cases[] {
        { utility (UtilityType::clipDistortion), "M2: Clip Distortion" },
        { utility (UtilityType::phatFilter), "M2: PhatFilter" },
        { utility (UtilityType::autoFilter), "M2: AutoFilter" },
        { utility (UtilityType::dualFilter), "M2: Dual Filter" },
        { utility (UtilityType::advancedReverb), "M2: Advanced Reverb" },
        { utility (UtilityType::bitcrusher), "M2: Bitcrusher" },
        { { ModuleKind::dynamics, (int) DynamicsType::advancedCompressor }, "M2: Advanced Compressor" },
        { { ModuleKind::eq, (int) EqMode::full }, "M2: Advanced EQ" },
        { { ModuleKind::eq, (int) EqMode::easy }, "M2: Easy EQ" },
        { { ModuleKind::distortion, (int) DistCurveType::waveshape }, "M2: Draw Waveshape" },
        { utility (UtilityType::volumeShaper), "M2: Draw Volume Shape" },
        { utility (UtilityType::waveshaper), "M2: Draw Waveshaper Curve" },
        { utility (UtilityType::pitchEnvelope), "M2: Pitch Envelope" },
    };

    for (const auto& [type, title] : cases)
    {
        openFromCard (type);
        EXPECT_EQ (shownTitle(), juce::String (title));
        playAndPhotograph (title);

        window.pressKey (juce::KeyPress::escapeKey);
        // Stops the test, because an overlay left open could be taken for the next one.
        ASSERT_EQ (shownOverlay(), nullptr) << title;
    }
}

TEST_F (OpeningEditors, AKnobInTheEditorChangesTheSound)
{
    openFromCard ({ ModuleKind::dynamics, (int) DynamicsType::advancedCompressor });
    auto& compressor = *findChild<CompressorEditorOverlay> (editor);
    // Both readings use the same quiet input, 0.001 or -60 dB, so their ratio shows what the
    // makeup knob added.
    const float before = patch.settle (0.001f);

    const Spot makeup = *compressor.findKnob (Param::dynMakeup);
    window.drag (makeup, makeup.moved (0, -60));
    const float raisedDb = patch.processor.params.get ({ slot, Param::dynMakeup });

    // Makes sure that the drag did something. With no makeup at all, the comparison below would
    // hold without proving anything.
    ASSERT_GT (raisedDb, 3.0f);
    EXPECT_NEAR (juce::Decibels::gainToDecibels (patch.settle (0.001f) / before), raisedDb, 0.05f);

    window.click (*compressor.findKnob (Param::dynAdvMode));
    EXPECT_TRUE (compressor.isOttMode());
    // A macro is routed to a knob that belongs to the new mode, so the picture is taken with
    // modulation in place.
    patch.set (Global::macro1, 60).modulate (ModSource::macro1, { slot, Param::dynOttLowGain }, 70);
    playAndPhotograph ("OTT");
}

TEST_F (OpeningEditors, TheSampleEditorAndTheModulationPanelOpenTheirCurves)
{
    // The index counts from zero, so 1 opens the curve of LFO2.
    findChild<ModulationPanel> (editor)->onEditLfoShape (1);
    EXPECT_EQ (shownTitle(), "LFO2: Draw Shape");
    playAndPhotograph (shownTitle());
    window.pressKey (juce::KeyPress::escapeKey);

    openFromCard (utility (UtilityType::sample));
    auto& sampleEditor = *findChild<SampleEditorOverlay> (editor);
    auto& curveEditor = *findChild<CurveDrawOverlay> (editor);

    using Button = SampleEditorOverlay::Button;

    // The first pair is spelled out so that the type of the list can be deduced; the second
    // follows it.
    for (const auto& [button, kind] : { std::pair { Button::ampEnvelope, CurveKind::sampleAmpEnvCurve },
                                        { Button::pitchEnvelope, CurveKind::samplePitchEnvCurve } })
    {
        window.click ({ sampleEditor, sampleEditor.getButtonBounds (button).getCentre() });
        ASSERT_TRUE (curveEditor.isOpen());

        // The click edits the curve, after which the patch must hold one of this kind for the
        // slot.
        window.click ({ curveEditor, curveEditor.getPlot().curveToScreen ({ 0.25f, -0.5f }) });
        EXPECT_NE (patch.processor.getCurve (kind, slot), nullptr);
        playAndPhotograph ("Sample" + curveEditor.getCurveTitle());

        // Escape closes them from the top down.
        window.pressKey (juce::KeyPress::escapeKey);
        EXPECT_FALSE (curveEditor.isOpen());
        // The next round clicks a button of the sample editor, so it has to survive the first
        // Escape.
        EXPECT_TRUE (sampleEditor.isOpen());
    }

    window.pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (shownOverlay(), nullptr);
}

TEST_F (OpeningEditors, EscapeClosesAnEditorRightAfterAValueWasTyped)
{
    openFromCard ({ ModuleKind::dynamics, (int) DynamicsType::advancedCompressor });
    auto& compressor = *findChild<CompressorEditorOverlay> (editor);

    window.tripleClick (*compressor.findKnob (Param::dynRatio));
    ASSERT_EQ (Thudmesh::Test::alertTitle(), "Enter value");
    pumpMessages(); // the field takes its first text late, over anything typed before
    // Takes out the text the field came with, so that 8 is all that is entered.
    window.pressKey (juce::KeyPress::backspaceKey);
    window.type ("8\n");
    // The dialog goes away only as messages are handled, and the value is read after that.
    ASSERT_TRUE (pumpUntil ([] { return Thudmesh::Test::openAlert() == nullptr; }));
    EXPECT_FLOAT_EQ (patch.processor.params.get ({ slot, Param::dynRatio }), 8.0f);

    // A workstation's window that gets the focus back from the dialog's may hand it to the editor, not the overlay.
    editor.grabKeyboardFocus();
    window.pressKey (juce::KeyPress::escapeKey);
    EXPECT_EQ (shownOverlay(), nullptr);
}

} // namespace
} // namespace Thudmesh
