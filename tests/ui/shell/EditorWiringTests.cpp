/*
 * Checks that the parts of an open editor are connected: overlays, palette, canvas, presets, pins
 * and undo. Tests act on one part, through a click or a direct call, and look for the effect in
 * another or in the processor. Parts are looked up in the present editor, so a reference taken
 * before openEditor() is called again must not be used afterwards.
 */
#include "tests/ui/shell/ShellFixtures.h"
#include "ui/canvas/ModuleCardComponent.h"
#include "ui/shell/ThudmeshAudioProcessorEditor.h"

namespace Thudmesh
{

namespace
{
constexpr ModuleType utility (UtilityType type)
{
    return { ModuleKind::utility, (int) type };
}

struct EditorWiring : EditorTest
{
    template <typename Part>
    Part& part()
    {
        return *findChild<Part> (*editor);
    }

    PatchCanvasComponent& canvas() { return part<PatchCanvasComponent>(); }
};
} // namespace

TEST_F (EditorWiring, EveryOverlayWaitsHiddenOverAllButTheModulationPanel)
{
    openEditor();
    const auto overlays = findAll<OverlayPanel> (*editor);
    EXPECT_EQ (overlays.size(), 12u);

    // The toggle at the end of each pass changes the height for the next: 825 with the modulation
    // panel open, 1065 with it collapsed. The second toggle opens it again for the checks below.
    for (const auto height : { 825, 1065 })
    {
        for (const auto* overlay : overlays)
        {
            EXPECT_FALSE (overlay->isVisible());
            EXPECT_EQ (overlay->getBounds(), juce::Rectangle (1500, height));
        }

        click ("modulationToggle");
    }

    EXPECT_EQ (boundsOf (part<GroupTabBar>()), juce::Rectangle (184, 241, 1090, 30));
    EXPECT_EQ (canvas().getLocalBounds(), juce::Rectangle (2400, 2600));
}

TEST_F (EditorWiring, ThePaletteAddsModulesAndKeepsItsSettingsInTheProject)
{
    auto& stored = processor.layoutTree;
    // Two entries are well formed, "x" and "7" are not. Removing the first favourite, 4:10, writes
    // the list anew and drops the malformed ones, which leaves "1:1".
    stored.setProperty (LayoutKeys::favoriteModules, "4:10,1:1,x,7", nullptr);
    openEditor();

    // The favourites come first.
    const auto firstItem = [this] { return part<PaletteBar>().getItems().front(); };
    window->click ({ part<PaletteBar>(), firstItem().starBox().getCentre() });
    EXPECT_EQ (stored[LayoutKeys::favoriteModules].toString(), "1:1");

    // With 4:10 gone, 1:1 is the first item, and a click on it puts a filter into slot 2.
    window->click ({ part<PaletteBar>(), firstItem().bounds.getCentre() });
    EXPECT_EQ (processor.params.moduleTypeOf (2).kind, ModuleKind::filter);

    // A lambda, because the editor is replaced before the second use and the header has to be
    // looked up in the new one.
    const auto category = [this] { return part<PaletteBar>().getHeaders()[1]; };
    window->click ({ part<PaletteBar>(), category().bounds.getCentre() });
    openEditor();
    EXPECT_TRUE (category().collapsed);
}

TEST_F (EditorWiring, TheCanvasOpensTheEqAndSampleEditorsAndKnowsOfTheDualFilters)
{
    setModule (processor, 2, { ModuleKind::eq });
    setModule (processor, 3, utility (UtilityType::sample));
    setModule (processor, 4, utility (UtilityType::dualFilter));
    openEditor();

    canvas().openEditorForSlot (2);
    EXPECT_TRUE (part<EqEditorOverlay>().isVisible());

    canvas().openEditorForSlot (3);
    EXPECT_TRUE (part<SampleEditorOverlay>().isVisible());

    canvas().openEditorForSlot (4);
    EXPECT_TRUE (canvas().isDualFilterEditorOpenFor (4));
    EXPECT_FALSE (canvas().isDualFilterEditorOpenFor (3));

    part<DualFilterEditorOverlay>().close();
    EXPECT_FALSE (canvas().isDualFilterEditorOpenFor (4));
}

TEST_F (EditorWiring, LoadingAPresetLeavesTheOpenGroup)
{
    openEditor();
    // The group is saved with the preset, so it exists again after loading and can be reopened for
    // the second half. The return to mainLevel therefore comes from the loading and not from a
    // vanished group.
    const auto group = canvas().addModule (utility (UtilityType::groupIn));
    click ("saveAsButton");
    answerAlert ("Save", { { "name", "Grouped" }, { "bank", "User" } });
    choose ("bankBox", "User");

    canvas().setCurrentGroup (group);
    ASSERT_EQ (canvas().getCurrentGroup(), group);
    click ("nextButton");
    EXPECT_EQ (canvas().getCurrentGroup(), mainLevel);

    canvas().setCurrentGroup (group);
    ASSERT_EQ (canvas().getCurrentGroup(), group);
    click ("browseButton");
    window->click (*findByText (part<PresetBrowserOverlay>(), "Load"));
    EXPECT_EQ (canvas().getCurrentGroup(), mainLevel);
}

TEST_F (EditorWiring, ALoadedPatchIsBroughtIntoViewWhenNoneOfItsCardsIs)
{
    openEditor();
    auto& viewport = control<juce::Viewport> ("canvasViewport");
    // Card bounds and view area are both in canvas coordinates, so they can be intersected
    // directly.
    const auto cardsInView = [&]
    {
        return std::ranges::count_if (
            findAll<PatchCanvasComponent::ModuleCardComponent> (canvas()), [&] (const juce::Component* card)
            { return card->isVisible() && card->getBounds().intersects (viewport.getViewArea()); });
    };
    // Drags the canvas left and up until no card is in view. A failed ASSERT ends this lambda, not
    // the test.
    const auto panAway = [&]
    {
        for (int drag = 0; drag < 4; ++drag)
            window->drag (viewport, Spot (viewport).moved (-600, -300), TestWindow::middle);

        ASSERT_EQ (cardsInView(), 0);
    };

    processor.addPin ("First");
    click ("saveAsButton");
    answerAlert ("Save", { { "name", "Second" }, { "bank", "User" } });

    // The order matters: the undo takes back the pin restored by the row before it.
    const std::pair<const char*, std::function<void()>> loads[] {
        { "a preset", [&] { click ("nextButton"); } },
        { "a pin", [&] { processor.restorePin (0); } },
        { "an undo of the pin", [&] { window->pressKey ('z', TestWindow::ctrl); } },
    };

    for (const auto& [name, load] : loads)
    {
        SCOPED_TRACE (name);
        panAway();
        load();
        EXPECT_TRUE (pumpUntil ([&] { return cardsInView() > 0; }, 1000));
    }

    // An edit that leaves the patch in place leaves the view alone too.
    processor.beginTransaction ("Rename module");
    processor.setModuleName (0, "Kick");
    panAway();
    const auto far = viewport.getViewPosition();
    // Takes back the new name alone, since it has its own transaction. The wait that follows gives
    // a wrong move of the view time to happen before the position is compared.
    processor.undo();
    pumpMessages (200);
    EXPECT_EQ (viewport.getViewPosition(), far);
}

} // namespace Thudmesh
