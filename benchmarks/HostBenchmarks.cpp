#include "benchmarks/Ratio.h"
#include "benchmarks/Resident.h"
#include "tools/host/HostedPlugin.h"
#include "tools/host/Performance.h"

#include <pluginterfaces/base/ipluginbase.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>

#if JUCE_LINUX

namespace Thudmesh
{
namespace
{
namespace Vst = Steinberg::Vst;

/** The bundle's module, opened once and for good, as a host opens it. */
class Module
{
public:
    static Module& get()
    {
        static auto* const module = new Module; // closing the bundle would run its static destructors under us
        return *module;
    }

    template <typename Interface>
    Interface* create (const Steinberg::TUID classId)
    {
        void* object = nullptr;
        factory->createInstance (classId, Interface::iid, &object);
        return static_cast<Interface*> (object);
    }

    Steinberg::TUID component {}, controller {};

private:
    Module()
    {
        library.open (
            Host::HostedPlugin::bundle().getChildFile ("Contents/x86_64-linux/THUDMESH.so").getFullPathName());
        reinterpret_cast<bool (*) (void*)> (library.getFunction ("ModuleEntry")) (library.getNativeHandle());
        factory = reinterpret_cast<Steinberg::IPluginFactory* (*) ()> (library.getFunction ("GetPluginFactory"))();

        for (Steinberg::int32 index = 0; index < factory->countClasses(); ++index)
        {
            Steinberg::PClassInfo info {};
            factory->getClassInfo (index, &info);
            const bool isComponent = std::strcmp (info.category, kVstAudioEffectClass) == 0;
            std::memcpy (isComponent ? component : controller, info.cid, sizeof (Steinberg::TUID));
        }
    }

    juce::DynamicLibrary library;
    Steinberg::IPluginFactory* factory = nullptr;
};

/** What a host makes of the bundle: the component, and the controller that it connects to it if asked. */
class Instance
{
public:
    explicit Instance (bool withController)
    {
        auto& module = Module::get();
        component = module.create<Vst::IComponent> (module.component);
        component->initialize (nullptr);

        if (withController)
        {
            controller = module.create<Vst::IEditController> (module.controller);
            controller->initialize (nullptr);
            component->queryInterface (Vst::IConnectionPoint::iid, (void**) &componentPoint);
            controller->queryInterface (Vst::IConnectionPoint::iid, (void**) &controllerPoint);
            componentPoint->connect (controllerPoint);
            controllerPoint->connect (componentPoint);
        }
    }

    ~Instance()
    {
        if (controller != nullptr)
        {
            componentPoint->disconnect (controllerPoint);
            controllerPoint->disconnect (componentPoint);
            componentPoint->release();
            controllerPoint->release();
            controller->terminate();
            controller->release();
        }

        component->terminate();
        component->release();
    }

    Steinberg::int32 countParameters() const { return controller->getParameterCount(); }

private:
    Vst::IComponent* component = nullptr;
    Vst::IEditController* controller = nullptr;
    Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;

    JUCE_DECLARE_NON_COPYABLE (Instance)
};

void openingInAHostAgainstTheComponentAlone (benchmark::State& state)
{
    measureRatio (
        state, [] { Instance { true }; }, [] { Instance { false }; }, 2);
    state.SetLabel (juce::String (Instance { true }.countParameters()).toStdString() + " host parameters");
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
BENCHMARK (openingInAHostAgainstTheComponentAlone)->Iterations (5);
BENCHMARK (kilobytesOfAHostedInstancesState)->Iterations (1);
} // namespace Thudmesh
#endif
