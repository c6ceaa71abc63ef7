#include "benchmarks/Ratio.h"
#include "tests/support/Patch.h"
#include "tests/support/Window.h"
#include "ui/canvas/ModuleCatalogue.h"

#include <ctime>

namespace Thudmesh
{
namespace
{
/** The percentage of one core that an open editor takes while nobody touches it. */
void idleEditorPercentOfACoreWithModules (benchmark::State& state)
{
    static constexpr int watchMs = 3000;
    const auto numModules = (int) state.range (0);
    const auto catalogue = getModuleCatalogue().subspan (1);

    auto patch = Patch::standard();

    for (int slot = 2; slot < numModules; ++slot)
        patch.module (slot, catalogue[(size_t) slot % catalogue.size()].type).cable (slot - 1, slot);

    // The analysers have a signal to draw, without the engine's time in the figure.
    patch.render (noise (0.3f, 8192));

    const std::unique_ptr<juce::AudioProcessorEditor> editor (patch.processor.createEditor());
    const TestWindow window (*editor);
    pumpMessages (1000);

    for (auto _ : state)
    {
        const auto start = std::clock();
        pumpMessages (watchMs);
        reportFigure (state, 100.0 * (double) (std::clock() - start) / CLOCKS_PER_SEC / (watchMs / 1000.0));
    }
}
} // namespace

BENCHMARK (idleEditorPercentOfACoreWithModules)->Arg (2)->Arg (numSlots)->Iterations (1);
} // namespace Thudmesh
