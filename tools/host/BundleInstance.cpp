/*
 * Loads the plug-in bundle once per process and drives instances of it through raw VST3
 * interfaces. Module opens the library and finds the class ids, and BundleInstance creates the
 * component and, if asked, a controller from them. The order of calls is construction, prepare,
 * then process; the destructor undoes these steps in reverse. ReadStream lends a state to the
 * plug-in, while ParameterChangeList carries parameter changes into or out of a block. These
 * helper objects belong to the host side, so their reference counts do nothing.
 */
#include "tools/host/BundleInstance.h"

#include "tools/host/HostedPlugin.h"

#include <pluginterfaces/base/ibstream.h>
#include <pluginterfaces/base/ipluginbase.h>

namespace Thudmesh::Host
{
namespace Vst = Steinberg::Vst;
using Steinberg::int32, Steinberg::tresult, Steinberg::kResultOk, Steinberg::kResultTrue;

// One parameter's slot in the list. The list owns it and uses it again for other parameters in
// later blocks, so id and point count are set anew each time it is handed out.
class ParameterChangeList::Queue final : public Vst::IParamValueQueue
{
public:
    Vst::ParamID PLUGIN_API getParameterId() override { return id; }
    int32 PLUGIN_API getPointCount() override { return numPoints; }

    tresult PLUGIN_API getPoint (int32 index, int32& sampleOffset, Vst::ParamValue& pointValue) override
    {
        if (index < 0 || index >= numPoints)
            return Steinberg::kInvalidArgument;

        sampleOffset = offset;
        pointValue = value;
        return kResultTrue;
    }

    // Keeps the last point only: all that the plug-ins here send, and all that the tests read.
    tresult PLUGIN_API addPoint (int32 sampleOffset, Vst::ParamValue pointValue, int32& index) override
    {
        offset = sampleOffset;
        value = pointValue;
        numPoints = 1;
        index = 0;
        return kResultTrue;
    }

    tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    // A constant count, because the list's unique_ptr decides the lifetime: a release by the
    // plug-in must not delete the queue.
    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

    Vst::ParamID id = 0;
    Vst::ParamValue value = 0;
    int32 offset = 0, numPoints = 0;
};

ParameterChangeList::ParameterChangeList (int capacity)
{
    // All queues are made here, so addParameterData only hands out existing ones and never
    // allocates.
    for (int i = 0; i < capacity; ++i)
        queues.push_back (std::make_unique<Queue>());
}

ParameterChangeList::~ParameterChangeList() = default;

std::vector<ParameterChangeList::Change> ParameterChangeList::changes() const
{
    std::vector<Change> result;

    for (int32 i = 0; i < used; ++i)
        result.push_back ({ queues[(size_t) i]->id, queues[(size_t) i]->value });

    return result;
}

Vst::IParamValueQueue* ParameterChangeList::getParameterData (int32 index)
{
    // Queues at or past the used count are reserved but may still hold data from before the last
    // clear, so they are not handed out.
    return index >= 0 && index < used ? queues[(size_t) index].get() : nullptr;
}

Vst::IParamValueQueue* ParameterChangeList::addParameterData (const Vst::ParamID& id, int32& index)
{
    // The output parameter doubles as the loop counter. If the id is found, it is that queue's
    // position; if not, it ends equal to the used count, which is the position of the queue taken
    // below. With two queues used and a new id it ends at 2, and the used count becomes 3.
    for (index = 0; index < used; ++index)
        if (queues[(size_t) index]->id == id)
            return queues[(size_t) index].get();

    // A full list refuses a further parameter with null, while parameters already in it can still
    // be updated through the loop above.
    if (used == (int32) queues.size())
        return nullptr;

    auto& queue = *queues[(size_t) used++];
    queue.id = id;
    // Clearing the list resets only its used count, so a queue taken again still has the point of
    // its former parameter until this line.
    queue.numPoints = 0;
    return &queue;
}

tresult ParameterChangeList::queryInterface (const Steinberg::TUID, void** object)
{
    *object = nullptr;
    return Steinberg::kNoInterface;
}

namespace
{
/** A read-only stream over a block, which is all that loading a state asks of one. */
class ReadStream final : public Steinberg::IBStream
{
public:
    // Keeps a reference to the block, not a copy, so the block must outlive the stream.
    explicit ReadStream (const juce::MemoryBlock& blockIn) : block (blockIn) {}

    tresult PLUGIN_API read (void* buffer, int32 numBytes, int32* numBytesRead) override
    {
        // Reads no further than the end: with 100 bytes and the position at 90, a request for 32
        // yields 10. At the end it yields 0 and still reports success, so the caller has to look
        // at the count.
        const auto count = (int32) std::clamp<juce::int64> ((juce::int64) block.getSize() - position, 0, numBytes);
        std::memcpy (buffer, static_cast<const char*> (block.getData()) + position, (size_t) count);
        position += count;

        if (numBytesRead != nullptr)
            *numBytesRead = count;

        return kResultOk;
    }

    tresult PLUGIN_API write (void*, int32, int32*) override { return Steinberg::kNotImplemented; }

    tresult PLUGIN_API seek (Steinberg::int64 pos, int32 mode, Steinberg::int64* result) override
    {
        // Any mode other than set or current counts from the end. The result is clamped to the
        // block, which keeps the subtraction in read from going negative: in a block of 100 bytes,
        // -4 from the end gives 96, and 20 past the end gives 100.
        const auto base = mode == kIBSeekSet ? 0 : mode == kIBSeekCur ? position : (juce::int64) block.getSize();
        position = std::clamp<juce::int64> (base + pos, 0, (juce::int64) block.getSize());

        if (result != nullptr)
            *result = position;

        return kResultOk;
    }

    tresult PLUGIN_API tell (Steinberg::int64* pos) override
    {
        *pos = position;
        return kResultOk;
    }

    tresult PLUGIN_API queryInterface (const Steinberg::TUID, void** object) override
    {
        *object = nullptr;
        return Steinberg::kNoInterface;
    }

    Steinberg::uint32 PLUGIN_API addRef() override { return 1; }
    Steinberg::uint32 PLUGIN_API release() override { return 1; }

private:
    const juce::MemoryBlock& block;
    juce::int64 position = 0;
};

/** The bundle's module, opened once and for good, as a host opens it. */
class Module
{
public:
    static Module& get()
    {
        static auto* const module = new Module; // closing the bundle would run its static destructors under us
        return *module;
    }

    // The caller gets the reference that the factory created and must release it, as the
    // destructor of BundleInstance does.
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
#if JUCE_WINDOWS
        library.open (HostedPlugin::bundle().getChildFile ("Contents/x86_64-win/THUDMESH.vst3").getFullPathName());

        // The module's entry function has to run before its factory is used. On Windows it is
        // optional and takes nothing; on Linux it receives the library's native handle.
        if (auto* initialise = reinterpret_cast<bool (*)()> (library.getFunction ("InitDll")))
            initialise();
#else
        library.open (HostedPlugin::bundle().getChildFile ("Contents/x86_64-linux/THUDMESH.so").getFullPathName());

        if (auto* enter = reinterpret_cast<bool (*) (void*)> (library.getFunction ("ModuleEntry")))
            enter (library.getNativeHandle());
#endif
        factory = reinterpret_cast<Steinberg::IPluginFactory* (*) ()> (library.getFunction ("GetPluginFactory"))();

        // Expects one component class and one controller class. Whatever is not in the audio
        // effect category is stored as the controller, and a later class of the same kind replaces
        // an earlier one.
        for (int32 index = 0; index < factory->countClasses(); ++index)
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
} // namespace

BundleInstance::BundleInstance (bool withController)
{
    auto& module = Module::get();
    audioComponent = module.create<Vst::IComponent> (module.component);
    audioComponent->initialize (nullptr);
    // The processor is a second interface of the component, with a reference of its own to
    // release.
    audioComponent->queryInterface (Vst::IAudioProcessor::iid, (void**) &audio);

    if (withController)
    {
        editController = module.create<Vst::IEditController> (module.controller);
        editController->initialize (nullptr);
        audioComponent->queryInterface (Vst::IConnectionPoint::iid, (void**) &componentPoint);
        editController->queryInterface (Vst::IConnectionPoint::iid, (void**) &controllerPoint);
        // Each side is given the other's connection point, so that messages can go both ways.
        componentPoint->connect (controllerPoint);
        controllerPoint->connect (componentPoint);
    }
}

// Processing stops before the component is deactivated, and the two sides are disconnected before
// either is terminated. Each pointer obtained from the factory or from queryInterface is released
// once, the component's last.
BundleInstance::~BundleInstance()
{
    if (isActive)
    {
        audio->setProcessing (false);
        audioComponent->setActive (false);
    }

    if (editController != nullptr)
    {
        componentPoint->disconnect (controllerPoint);
        controllerPoint->disconnect (componentPoint);
        componentPoint->release();
        controllerPoint->release();
        editController->terminate();
        editController->release();
    }

    audio->release();
    audioComponent->terminate();
    audioComponent->release();
}

// Bus arrangement and processing setup come first because VST3 wants them done while the component
// is inactive. Processing may start only after activation.
void BundleInstance::prepare (double sampleRate, int maxBlockSize)
{
    Vst::SpeakerArrangement input = Vst::SpeakerArr::kStereo, output = Vst::SpeakerArr::kStereo;
    audio->setBusArrangements (&input, 1, &output, 1);

    Vst::ProcessSetup setup { Vst::kRealtime, Vst::kSample32, maxBlockSize, sampleRate };
    audio->setupProcessing (setup);
    audioComponent->activateBus (Vst::kAudio, Vst::kInput, 0, true);
    audioComponent->activateBus (Vst::kAudio, Vst::kOutput, 0, true);
    audioComponent->setActive (true);
    audio->setProcessing (true);
    isActive = true;
}

void BundleInstance::setState (const juce::MemoryBlock& state)
{
    ReadStream stream (state);
    audioComponent->setState (&stream);

    if (editController != nullptr)
    {
        // The component has already moved the first stream forward, so the controller gets a fresh
        // one that starts at the beginning of the same state.
        ReadStream again (state);
        editController->setComponentState (&again);
    }
}

void BundleInstance::process (float* const* channels, int numFrames, Vst::IParameterChanges* toPlugin,
                              Vst::IParameterChanges* fromPlugin, Vst::ProcessContext* context)
{
    Vst::AudioBusBuffers input, output;
    input.numChannels = output.numChannels = 2;
    // Input and output share the same two channel pointers, which makes the processing in place.
    // The cast only fits the pointer type of the SDK's struct; the array of pointers itself is not
    // changed here.
    input.channelBuffers32 = output.channelBuffers32 = const_cast<float**> (channels);

    Vst::ProcessData data;
    data.processMode = Vst::kRealtime;
    data.symbolicSampleSize = Vst::kSample32;
    data.numSamples = numFrames;
    data.numInputs = data.numOutputs = 1;
    data.inputs = &input;
    data.outputs = &output;
    data.inputParameterChanges = toPlugin;
    data.outputParameterChanges = fromPlugin;
    data.processContext = context;
    audio->process (data);
}
} // namespace Thudmesh::Host
