#include "benchmarks/NoiseFeed.h"
#include "benchmarks/Ratio.h"
#include "tools/host/BundleInstance.h"

#if JUCE_LINUX

namespace Thudmesh
{
namespace
{
/** Eight instances of the default patch in turn, as a workstation plays eight tracks, first handed the host's list
    for the parameter changes that the plug-in reports, as workstations hand it, then not. The figure is the share of
    their time that the list takes: the framework's wrapper looking for changed parameters, which once took most of it
    in small blocks.
*/
void wrapperShareOfEightInstances (benchmark::State& state)
{
    const auto blockSize = (int) state.range (0);
    std::vector<std::unique_ptr<Host::BundleInstance>> instances;

    for (int i = 0; i < 8; ++i)
    {
        instances.push_back (std::make_unique<Host::BundleInstance>());
        instances.back()->prepare (testRate, blockSize);
    }

    Host::ParameterChangeList fromPlugin;
    NoiseFeed feed (blockSize);
    const auto playAll = [&] (bool isListHanded)
    {
        return feed.play (
            [&] (float* const* channels, int numFrames)
            {
                for (auto& instance : instances)
                {
                    fromPlugin.clear();
                    instance->process (channels, numFrames, nullptr, isListHanded ? &fromPlugin : nullptr);
                }
            });
    };

    playAll (true);
    std::vector<double> withList, withoutList;

    for (auto _ : state)
    {
        withList.push_back (playAll (true));
        withoutList.push_back (playAll (false));
    }

    const auto with = medianOf (withList), without = medianOf (withoutList);
    const auto nsPerFrame = 1e9 / NoiseFeed::numFrames / (double) instances.size();
    state.counters["seconds"] = with;
    state.SetLabel (juce::String::formatted ("%.1f ns a frame for each instance, %.1f without the list",
                                             with * nsPerFrame, without * nsPerFrame)
                        .toStdString());
    reportFigure (state, (with - without) / with, 0.05);
}
} // namespace

BENCHMARK (wrapperShareOfEightInstances)->Arg (64)->Arg (512)->Iterations (21);
} // namespace Thudmesh
#endif
