#include "benchmarks/Ratio.h"
#include "benchmarks/Resident.h"
#include "tools/host/BundleInstance.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Performance.h"

#if JUCE_LINUX

namespace Thudmesh
{
namespace
{
// Half of the 57 MB that they took while every parameter was the framework's own objects.
constexpr double componentAndControllerBar = 28.6;

void openingInAHostAgainstTheComponentAlone (benchmark::State& state)
{
    measureRatio (
        state, [] { Host::BundleInstance { true }; }, [] { Host::BundleInstance { false }; }, 2);
    const auto count = Host::BundleInstance { true }.controller()->getParameterCount();
    state.SetLabel (juce::String (count).toStdString() + " host parameters");
}

/** The bundle's component and controller as a host creates, prepares and plays them. */
void residentMegabytesOfAHostedInstance (benchmark::State& state)
{
    for (auto _ : state)
    {
        releaseFreedMemory();
        const auto before = residentMegabytes();
        const Host::HostedPlugin plugin;
        Host::Performance performance (*plugin, 48000);
        juce::AudioBuffer<float> audio (2, 48000);
        performance.playBuiltIn (audio);
        reportFigure (state, residentMegabytes() - before);
    }
}

/** What one more instance adds, its component and controller made, connected, prepared and playing, as a host
    makes them: the bundle's own pages belong to the first.
*/
void residentMegabytesOfAComponentAndController (benchmark::State& state)
{
    const Host::BundleInstance first { true };

    for (auto _ : state)
    {
        releaseFreedMemory();
        const auto before = residentMegabytes();
        Host::BundleInstance instance { true };
        instance.prepare (48000, 512);
        juce::AudioBuffer<float> audio (2, 512);

        for (int block = 0; block < 100; ++block)
            instance.process (audio.getArrayOfWritePointers(), audio.getNumSamples());

        reportFigure (state, residentMegabytes() - before, componentAndControllerBar);
    }
}

void kilobytesOfAHostedInstancesState (benchmark::State& state)
{
    for (auto _ : state)
    {
        const Host::HostedPlugin plugin;
        juce::MemoryBlock block;
        plugin->getStateInformation (block);
        reportFigure (state, (double) block.getSize() / 1024);
        state.SetLabel (juce::String ((double) plugin.getState().getSize() / 1024, 0).toStdString()
                        + " kB of it the plug-in's own");
    }
}
} // namespace

// First, so that the memory counts the bundle's own pages, as a host's first instance does.
BENCHMARK (residentMegabytesOfAHostedInstance)->Iterations (1);
BENCHMARK (residentMegabytesOfAComponentAndController)->Iterations (1);
BENCHMARK (openingInAHostAgainstTheComponentAlone)->Iterations (5);
BENCHMARK (kilobytesOfAHostedInstancesState)->Iterations (1);
} // namespace Thudmesh
#endif
