#include "benchmarks/Ratio.h"
#include "tests/support/TestProcessor.h"
#include "ui/overlays/AdvancedReverbEditorOverlay.h"
#include "ui/overlays/AutoFilterEditorOverlay.h"
#include "ui/overlays/BitcrusherEditorOverlay.h"
#include "ui/overlays/ClipperEditorOverlay.h"
#include "ui/overlays/CompressorEditorOverlay.h"
#include "ui/overlays/CurveDrawOverlay.h"
#include "ui/overlays/DualFilterEditorOverlay.h"
#include "ui/overlays/PhatFilterEditorOverlay.h"
#include "ui/overlays/eq/EqEditorOverlay.h"
#include "ui/overlays/sample/SampleEditorOverlay.h"

namespace Thudmesh
{
namespace
{
constexpr int editedSlot = 2, otherSlot = 3;
constexpr int windowWidth = 1280, windowHeight = 925;

/** A window whose editors have all been opened for one slot and closed again. */
struct ClosedEditors : juce::Component
{
    explicit ClosedEditors (ThudmeshAudioProcessor& processor)
    {
        setSize (windowWidth, windowHeight);
        add<ClipperEditorOverlay, PhatFilterEditorOverlay, AutoFilterEditorOverlay, DualFilterEditorOverlay,
            AdvancedReverbEditorOverlay, BitcrusherEditorOverlay, CompressorEditorOverlay, EqEditorOverlay,
            SampleEditorOverlay> (processor, editedSlot);
        add<CurveDrawOverlay> (processor, CurveKind::volShaperCurve, editedSlot);

        for (auto* editor : editors)
        {
            addChildComponent (editor);
            editor->setBounds (getLocalBounds());
            editor->close();
        }
    }

    template <typename... Editors>
    void add (ThudmeshAudioProcessor& processor, auto... target)
    {
        const auto open = [&] (auto* editor)
        {
            editors.add (editor);
            editor->open (target...);
        };

        (open (new Editors (processor)), ...);
    }

    juce::OwnedArray<OverlayPanel> editors;
};

/** Editors that still show or keep a timer running. */
void closedOverlaysAwake (benchmark::State& state)
{
    const ClosedEditors window (freshProcessor());

    for (auto _ : state)
        reportFigure (state,
                      (double) std::ranges::count_if (window.editors, [] (auto* editor)
                                                      { return editor->isVisible() || editor->isRefreshing(); }),
                      0);
}

/** Automating the slot that they edited, against one that they never saw. An attachment left behind shows here. */
void closedOverlaysUnderAutomation (benchmark::State& state)
{
    auto& processor = freshProcessor();
    const ClosedEditors window (processor);

    const auto automate = [&] (int slot)
    {
        // Every parameter of the slot, so that an editor's binding left behind anywhere shows.
        for (int step = 0; step < 10; ++step)
            for (auto param = (int) Param::kind; param <= (int) Param::wet; ++param)
                processor.params.object ({ slot, Param (param) }).setValueNotifyingHost ((float) (step % 2));
    };

    measureRatio (
        state, [&] { automate (editedSlot); }, [&] { automate (otherSlot); }, 1.2);
}

BENCHMARK (closedOverlaysAwake)->Iterations (1);
BENCHMARK (closedOverlaysUnderAutomation)->Iterations (100);
} // namespace
} // namespace Thudmesh
