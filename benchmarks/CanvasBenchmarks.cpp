/*
 * Compares the canvas's drawing cost with 64 modules to its cost with the six in view, and a
 * refresh without changes to a whole frame. A Scene fills its processor, chains the modules from
 * input to output and draws one frame in its constructor, so the first layout and paint come
 * before the timing.
 */
#include "benchmarks/Ratio.h"
#include "tests/support/TestProcessor.h"
#include "ui/canvas/PatchCanvasComponent.h"

namespace Thudmesh
{
namespace
{
constexpr int numInView = 6;

/** A canvas as large as the editor shows it, on a processor of its own. The modules form one chain. */
struct Scene
{
    explicit Scene (int numModules)
    {
        const auto catalogue = getModuleCatalogue().subspan (1); // without the group
        processor->removeModuleCables (0);
        processor->removeModuleCables (1);

        for (int slot = 0; slot < numModules; ++slot)
        {
            const auto hidden = slot - numInView;
            // The first six fill a grid of three columns: slot 4 lands at (290, 320). Later ones
            // go in rows of eight from y = 700, past the view's height of 554: slot 14 lands at
            // (20, 930).
            const auto corner = hidden < 0 ? juce::Point (20 + slot % 3 * 270, 90 + slot / 3 * 230)
                                           : juce::Point (20 + hidden % 8 * 270, 700 + hidden / 8 * 230);

            setModule (*processor, slot, catalogue[(size_t) slot % catalogue.size()].type);
            processor->setLayoutProperty (LayoutKeys::x[slot], corner.x);
            processor->setLayoutProperty (LayoutKeys::y[slot], corner.y);
            processor->addCable (slot - 1, slot, maxCableAmount, 0);
        }

        processor->addCable (numModules - 1, outputNode, maxCableAmount, 0);
        frame();
    }

    void frame()
    {
        canvas.refresh();

        juce::Graphics g (view);
        canvas.paintEntireComponent (g, false);
    }

    std::unique_ptr<ThudmeshAudioProcessor> processor = std::make_unique<ThudmeshAudioProcessor>();
    // Built from *processor, so it must be declared after it and is destroyed before it.
    PatchCanvasComponent canvas { *processor };
    juce::Image view { juce::Image::RGB, 1090, 554, true, juce::SoftwareImageType() };
};

void canvasFrameOf64ModulesAgainstThoseInView (benchmark::State& state)
{
    Scene full (numSlots), few (numInView);
    measureRatio (
        state, [&] { full.frame(); }, [&] { few.frame(); }, 1.5);
}

void canvasIdleTickOf64ModulesAgainstAFrame (benchmark::State& state)
{
    Scene full (numSlots);
    // frame() calls refresh() as well, so the reference includes the work it is compared with.
    measureRatio (
        state, [&] { full.canvas.refresh(); }, [&] { full.frame(); });
}
} // namespace

BENCHMARK (canvasFrameOf64ModulesAgainstThoseInView);
BENCHMARK (canvasIdleTickOf64ModulesAgainstAFrame);
} // namespace Thudmesh
