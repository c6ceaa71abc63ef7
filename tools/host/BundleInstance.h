#pragma once

#include <juce_core/juce_core.h>
#include <pluginterfaces/vst/ivstaudioprocessor.h>
#include <pluginterfaces/vst/ivstcomponent.h>
#include <pluginterfaces/vst/ivsteditcontroller.h>
#include <pluginterfaces/vst/ivstmessage.h>
#include <pluginterfaces/vst/ivstparameterchanges.h>

#include <vector>

namespace Thudmesh::Host
{
/** Parameter changes as a host hands them over, one point each: no more than `capacity` parameters a block, held
    in storage reserved up front, so that a block allocates nothing.
*/
class ParameterChangeList final : public Steinberg::Vst::IParameterChanges
{
public:
    explicit ParameterChangeList (int capacity = 64);
    ~ParameterChangeList();

    struct Change
    {
        Steinberg::Vst::ParamID id;
        Steinberg::Vst::ParamValue value;
    };

    /** The last point of each parameter, in the order the parameters were added. */
    std::vector<Change> changes() const;
    void clear() noexcept { used = 0; }

    Steinberg::int32 PLUGIN_API getParameterCount() override { return used; }
    Steinberg::Vst::IParamValueQueue* PLUGIN_API getParameterData (Steinberg::int32 index) override;
    Steinberg::Vst::IParamValueQueue* PLUGIN_API addParameterData (const Steinberg::Vst::ParamID& id,
                                                                   Steinberg::int32& index) override;

    Steinberg::tresult PLUGIN_API queryInterface (const Steinberg::TUID, void**) override;
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    class Queue;
    std::vector<std::unique_ptr<Queue>> queues;
    Steinberg::int32 used = 0;
};

/** One instance of the built bundle, made through its factory and driven through its VST3 interfaces alone, as a
    workstation drives it: the component, and the controller connected to it when asked for.
*/
class BundleInstance
{
public:
    explicit BundleInstance (bool withController = false);
    ~BundleInstance();

    /** Activates stereo in and out at `sampleRate` in blocks of up to `maxBlockSize` frames. */
    void prepare (double sampleRate, int maxBlockSize);

    /** Loads the plug-in's own state, as a host does from its project. */
    void setState (const juce::MemoryBlock&);

    /** Processes both channels in place. A null list or context is what a host that offers none passes. */
    void process (float* const* channels, int numFrames, Steinberg::Vst::IParameterChanges* toPlugin = nullptr,
                  Steinberg::Vst::IParameterChanges* fromPlugin = nullptr,
                  Steinberg::Vst::ProcessContext* context = nullptr);

    Steinberg::Vst::IComponent* component() const noexcept { return audioComponent; }
    Steinberg::Vst::IEditController* controller() const noexcept { return editController; }

private:
    Steinberg::Vst::IComponent* audioComponent = nullptr;
    Steinberg::Vst::IAudioProcessor* audio = nullptr;
    Steinberg::Vst::IEditController* editController = nullptr;
    Steinberg::Vst::IConnectionPoint *componentPoint = nullptr, *controllerPoint = nullptr;
    bool isActive = false;

    JUCE_DECLARE_NON_COPYABLE (BundleInstance)
};
} // namespace Thudmesh::Host
