#include "tests/ui/shell/ShellFixtures.h"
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
    stored.setProperty (LayoutKeys::favoriteModules, "4:10,1:1,x,7", nullptr);
    openEditor();

    // The favourites come first.
    const auto firstItem = [this] { return part<PaletteBar>().getItems().front(); };
    window->click ({ part<PaletteBar>(), firstItem().starBox().getCentre() });
    EXPECT_EQ (stored[LayoutKeys::favoriteModules].toString(), "1:1");

    window->click ({ part<PaletteBar>(), firstItem().bounds.getCentre() });
    EXPECT_EQ (processor.params.moduleTypeOf (2).kind, ModuleKind::filter);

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

} // namespace Thudmesh
