/*
 * Declares the object that holds one running patch and answers to both the host and the editor.
 * Host callbacks and parameter changes come in through the framework's base classes, editor calls
 * through the interfaces. Parameter values are reached through params, which the engine is bound
 * to, while layoutTree holds further patch data whose property changes come back through a
 * listener. Work that the audio thread must not do is left as an atomic flag for a timer to pick
 * up. Members are built in the order of their declaration, and several need earlier ones.
 */
#pragma once

#include "engine/AudioEngine.h"
#include "model/CurveText.h"
#include "model/LiveParameters.h"
#include "platform/UpdateChecker.h"
#include "plugin/Analysis.h"
#include "plugin/CurveStore.h"
#include "plugin/HostReadBack.h"
#include "plugin/ParameterTree.h"
#include "plugin/PatchLayout.h"
#include "plugin/PatchOperations.h"
#include "plugin/PinBoard.h"
#include "plugin/SampleSlots.h"
#include "plugin/SampleStore.h"
#include "plugin/ShownParameters.h"
#include "plugin/UndoHistory.h"
#include "plugin/WholePatch.h"

namespace Thudmesh
{
/** One instance of the plug-in. It owns everything that a patch is made of, the undo history and the engine.

    Apart from the audio callbacks, everything here runs on the message thread. The editor's parts see it through
    the small interfaces that it implements; each group of operations is defined in the file named beside it.
*/
class ThudmeshAudioProcessor final : public juce::AudioProcessor,
                                     public WholePatch,
                                     public UndoHistory,
                                     public PinBoard,
                                     public PatchOperations,
                                     public PatchLayout,
                                     public CurveStore,
                                     public SampleSlots,
                                     public Analysis,
                                     public ShownParameters,
                                     private juce::AudioProcessorParameter::Listener,
                                     private juce::ValueTree::Listener
{
public:
    ThudmeshAudioProcessor();
    ~ThudmeshAudioProcessor() override;

    /** Every parameter of the table, in the host's order. */
    static std::vector<std::unique_ptr<juce::RangedAudioParameter>> makeParameters();

    const juce::String getName() const override { return "Thudmesh"; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    // Agrees with the audio callbacks, which empty the MIDI buffer so that no incoming event
    // leaves as output.
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void prepareToPlay (double sampleRate, int blockSize) override;
    // Nothing is given back between two calls of prepareToPlay.
    void releaseResources() override {}

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;
    // The using declarations keep the base class's double-precision overloads visible, which these
    // two would otherwise hide.
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    // For callers that need a rate before the host has prepared the plug-in, while getSampleRate
    // still gives 0.
    double getSampleRateOrDefault() const noexcept override;

    /** Defined beside the editor, so that this layer knows no window. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    // The framework asks for at least one program even where programs are not supported. The
    // current preset stands in as that one, so selecting or renaming it does nothing.
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return getPresetName(); }
    void changeProgramName (int, const juce::String&) override {}

    // Stores the name and nothing more; getProgramName shows the same string to the host.
    void setPresetName (const juce::String& name) override { presetName = name; }
    juce::String getPresetName() const override { return presetName; }

    //== ProcessorState.cpp ============================================================================================
    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::ValueTree createStateTree() override;
    bool loadStateTree (const juce::ValueTree&, bool replaceParameters, bool keepMidiMode) override;
    juce::uint32 getRestoreCount() const noexcept override { return restoreCount; }
    juce::uint32 getLoadCount() const noexcept override { return loadCount; }

    //== ProcessorUndo.cpp =============================================================================================
    void beginTransaction (const juce::String& name) override;
    void finishUndoTransaction() override;
    bool undo() override;
    bool redo() override;
    juce::StringArray getHistoryDescriptions() const override;
    int getHistoryPosition() const override;
    void jumpToHistoryPosition (int position) override;

    juce::String describeParameterForHistory (const juce::AudioProcessorParameter*) const;

    //== ProcessorPins.cpp =============================================================================================
    const juce::ValueTree& getPins() const override { return pinsTree; }
    void addPin (const juce::String& name) override;
    void removePin (int index) override;
    void renamePin (int index, const juce::String& name) override;
    void restorePin (int index) override;

    //== ProcessorCables.cpp, ProcessorEdits.cpp =======================================================================
    std::vector<Connection> getConnections() const override;
    void addCable (int src, int dest, float amount, int port) override;
    void removeCable (int index) override;
    void removeModuleCables (int slot) override;
    void setCableAmount (int index, float amount) override;

    void addModulation (int source, int slot, int destinationRow) override;
    int addEqBand (int slot, float frequencyHz, float gainDb) override;
    void removeEqBand (int slot, int band) override;
    void swapModules (int slotA, int slotB) override;

    //== ProcessorLayout.cpp ===========================================================================================
    juce::ValueTree& getLayout() noexcept override { return layoutTree; }
    const juce::ValueTree& getLayout() const noexcept override { return layoutTree; }
    void setLayoutProperty (const juce::Identifier& key, const juce::var& value) override;
    void removeLayoutProperty (const juce::Identifier& key) override;
    juce::String getModuleName (int slot) const override;
    juce::String getModuleTitle (int slot) const override;
    juce::String getModuleDisplayName (int slot) const override;

    //== ProcessorCurves.cpp ===========================================================================================
    CurvePtr getCurve (CurveKind, int index) const override;
    void setCurve (CurveKind, int index, const CurveTable&) override;
    void setCurvePoint (CurveKind, int index, int point, float value) override;
    void clearCurve (CurveKind, int index) override;
    void setCurveNodes (const juce::Identifier& key, const CurveNodes&, const std::vector<float>& bends) override;
    bool getCurveNodes (const juce::Identifier& key, CurveNodes&, std::vector<float>& bends) const override;

    //== ProcessorSamples.cpp ==========================================================================================
    LoadedSample getSample (int slot) const override { return sampleStore.getSample (slot); }
    juce::String getSampleName (int slot) const override;
    juce::String getMissingSamplePath (int slot) const override { return sampleStore.getMissingPath (slot); }
    bool loadSample (int slot, const juce::File&) override;

    /** Copies a file into the samples folder. Gives its name there, or nothing on failure. */
    static juce::String importSampleFile (const juce::File&);

    void clearSample (int slot) override;
    void copySample (int fromSlot, int toSlot) override;
    void setSampleName (int slot, const juce::String& name) override;
    void normalizeSample (int slot) override;
    void removeSampleDc (int slot) override;

    //== ProcessorClip.cpp, and what the editor reads of the engine and the parameters =================================
    juce::String exportCaptureToTempWav() override;
    EngineDisplay& getDisplay() noexcept override { return engine; }
    // The engine is itself the display, so both of these references stay valid for as long as the
    // processor lives.
    const EngineDisplay& getEngineDisplay() const noexcept override { return engine; }
    const LiveParameters& getLiveParameters() const noexcept override { return params; }
    const SlotDisplay& getSlotDisplay (int slot) const noexcept override { return engine.slotDisplay (slot); }

    //==================================================================================================================
    juce::UndoManager undoManager { 30000, 30 };

private:
    // Stands above params, which is built from it, and for that reason interrupts the public
    // section. makeParameters is static, so it can run here while the members below do not exist
    // yet.
    ParameterStore parameterStore { *this, makeParameters() };

public:
    // Const because readers only look through it: the values change in the store behind it, not by
    // assigning to this member.
    const LiveParameters params { parameterStore };
    // Declared after params, which the constructor binds to it, so the engine is destroyed while
    // the parameters still exist.
    AudioEngine engine;

    /** Loads change the contents of these two trees, never their identity. */
    juce::ValueTree layoutTree, pinsTree;

    // The pointer is const but its contents are not. Sharing it lets another holder keep the
    // contents beyond the life of the processor.
    const std::shared_ptr<UpdateChecker::Info> updateInfo = std::make_shared<UpdateChecker::Info>();

private:
    // Nested so that it can reach the private members, and only declared here, so a change to its
    // body does not touch this header.
    class ConnectionsStateAction;

    // The listener bases are private, so only this class can register itself with a parameter or a
    // tree. A host may change a parameter on the audio thread, and this call comes on the thread
    // of the change, so it must neither block nor touch what belongs to the message thread.
    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void recordPendingChanges();
    void afterRestore();

    /** The framework's reverb cannot be built on the audio thread, so a change there waits for the timer. */
    void provideRoomReverb (int slot);
    // Called by the timer, on the message thread, once a request has been flagged.
    void provideRoomReverbs();

    // The constructor registers for layoutTree, so a property written through the reference that
    // getLayout gives arrives here too.
    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key) override;
    void onLayoutPropertyChanged (const juce::Identifier& key);
    void setName (const juce::Identifier& key, const juce::String& name) override;

    void setConnections (std::vector<Connection>);
    void editConnections (std::vector<Connection> after, const juce::String& name, int cableIndex = -1);

    CurvePtr readCurveFromLayout (CurveKind, int index);
    void readCurvesFromLayout();
    void readSampleFromLayout (int slot);
    void readSamplesFromLayout();

    /** While set, LAYOUT writes are not recorded and its listener is idle. */
    bool loadingState = false;
    // Unsigned, so they wrap to 0 without harm. A view should compare its last count for being
    // different and not for being smaller.
    juce::uint32 restoreCount = 0, loadCount = 0;
    juce::String presetName { "Init" };

    // Built from params and undoManager, so it has to stay below both.
    ParameterTree parameterTree { params, undoManager };
    // Atomic because parameter callbacks may come from a thread other than the one that reads it.
    // Indices start at 0, so -1 matches no parameter.
    std::atomic<int> lastChangedParameterIndex { -1 };
    std::atomic<bool> transactionNamePending { false };

    std::vector<Connection> connections;
    // A CriticalSection can be entered through a const object, so const members such as
    // getConnections can take it without it being mutable. The same thread may enter it again
    // without waiting for itself.
    juce::CriticalSection connectionLock;

    SampleStore sampleStore;

    CurveSet curves;
    juce::CriticalSection curveLock;

    UpdateChecker updateChecker;

    // Must stay above followUp, whose callback uses it.
    HostReadBack hostReadBack { *this };

    /** What the audio thread leaves to the message thread. */
    std::atomic<bool> roomReverbsWanted { false };
    // Declared last and therefore destroyed first, which stops the timer before anything that its
    // callback uses is gone. The constructor starts it as its final step for the same reason: a
    // tick then finds a complete object.
    juce::TimedCallback followUp { [this]
                                   {
                                       // Reading and clearing are one step, and they come before
                                       // the work. A request that arrives while the reverbs are
                                       // being built sets the flag again and is met on the next
                                       // tick; clearing the flag afterwards would lose it.
                                       if (roomReverbsWanted.exchange (false))
                                           provideRoomReverbs();

                                       // Runs on every tick, whether or not a reverb was wanted.
                                       hostReadBack.report();
                                   } };

    // A copy would be wrong as well as costly: the timer's callback holds this object's address,
    // and the parameters and the layout tree hold it as their listener.
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThudmeshAudioProcessor)
};
} // namespace Thudmesh
