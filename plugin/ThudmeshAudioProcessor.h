#pragma once

#include "engine/AudioEngine.h"
#include "model/CurveText.h"
#include "model/LiveParameters.h"
#include "platform/UpdateChecker.h"
#include "plugin/HostReadBack.h"
#include "plugin/ParameterTree.h"
#include "plugin/SampleStore.h"

namespace Thudmesh
{
/** One instance of the plug-in. It owns everything that a patch is made of, the undo history and the engine.

    Apart from the audio callbacks, everything here runs on the message thread. Each group of operations is
    defined in the file named beside it.
*/
class ThudmeshAudioProcessor final : public juce::AudioProcessor,
                                     private juce::AudioProcessorParameter::Listener,
                                     private juce::ValueTree::Listener
{
public:
    ThudmeshAudioProcessor();
    ~ThudmeshAudioProcessor() override;

    /** With `copies`, each parameter is made known to them before the tree takes it. */
    static juce::AudioProcessorValueTreeState::ParameterLayout createParameterLayout (ValueCopies* copies = nullptr);

    const juce::String getName() const override { return "Thudmesh"; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return true; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported (const BusesLayout&) const override;

    void prepareToPlay (double sampleRate, int blockSize) override;
    void releaseResources() override {}

    using AudioProcessor::processBlock;
    using AudioProcessor::processBlockBypassed;
    void processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;
    void processBlockBypassed (juce::AudioBuffer<float>&, juce::MidiBuffer&) override;

    /** The host's rate, or 44100 before it has named one. */
    double getSampleRateOrDefault() const noexcept;

    /** Defined beside the editor, so that this layer knows no window. */
    juce::AudioProcessorEditor* createEditor() override;
    bool hasEditor() const override { return true; }

    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    /** The name of the preset last loaded or saved, which hosts show as the one program. */
    const juce::String getProgramName (int) override { return presetName; }
    void changeProgramName (int, const juce::String&) override {}
    void setPresetName (const juce::String& name) { presetName = name; }

    //== ProcessorState.cpp ============================================================================================
    void getStateInformation (juce::MemoryBlock&) override;
    void setStateInformation (const void* data, int sizeInBytes) override;

    juce::ValueTree createStateTree();

    /** Gives false, and changes nothing, for a tree that is neither a state nor holds a known parameter.
        @param replaceParameters  gives parameters that the tree lacks their default, and clears the history
    */
    bool loadStateTree (const juce::ValueTree&, bool replaceParameters, bool keepMidiMode);

    /** Moves with every load, undo and redo: whatever was read from the patch before is then out of date. */
    juce::uint32 getRestoreCount() const noexcept { return restoreCount; }

    /** Moves whenever a whole patch replaces the one before: a host state, a preset, a pin, or the undo or redo of a
        pin. */
    juce::uint32 getLoadCount() const noexcept { return loadCount; }

    //== ProcessorUndo.cpp =============================================================================================
    /** Begins an undo step. Use this and not the undo manager's own call, which would put parameter changes that
        the framework has not recorded yet into the new step. For the same reason give attachments no undo manager.
    */
    void beginTransaction (const juce::String& name);

    /** Names and closes the open step, unless a mouse button is held. */
    void finishUndoTransaction();

    bool undo();
    bool redo();

    /** All steps from the oldest to the newest; the first `getHistoryPosition` of them are done. */
    juce::StringArray getHistoryDescriptions() const;
    int getHistoryPosition() const;
    void jumpToHistoryPosition (int position);

    juce::String describeParameterForHistory (const juce::AudioProcessorParameter*) const;

    //== ProcessorPins.cpp =============================================================================================
    /** Takes no further pin once there are maxPins. */
    void addPin (const juce::String& name);
    void removePin (int index);
    void renamePin (int index, const juce::String& name);
    void restorePin (int index);

    //== ProcessorCables.cpp: each edit joins the open step and gives it its name ======================================
    std::vector<Connection> getConnections() const;
    void addCable (int src, int dest, float amount, int port);
    void removeCable (int index);
    void removeModuleCables (int slot);
    void setCableAmount (int index, float amount);

    //== ProcessorEdits.cpp ============================================================================================
    void addModulation (int source, int slot, int destinationRow);

    /** Gives the new band, counted from 0, or -1 when all are placed. */
    int addEqBand (int slot, float frequencyHz, float gainDb);
    void removeEqBand (int slot, int band);
    void swapModules (int slotA, int slotB);

    //== ProcessorLayout.cpp: each edit joins the open step ============================================================
    void setLayoutProperty (const juce::Identifier& key, const juce::var& value);
    void removeLayoutProperty (const juce::Identifier& key);

    void setGroupName (int group, const juce::String& name) { setName (LayoutKeys::groupName[group], name); }
    void setMacroName (int macro, const juce::String& name) { setName (LayoutKeys::macroName[macro], name); }
    void setModuleName (int slot, const juce::String& name) { setName (LayoutKeys::moduleName[slot], name); }
    void setPadAxisName (int axis, const juce::String& name) { setName (LayoutKeys::padAxisName[axis], name); }

    juce::String getModuleName (int slot) const;

    /** "M3", or "M3: Kick bus" once the user has named it. */
    juce::String getModuleTitle (int slot) const;

    /** Like the title, with the module's type in place of a missing name. */
    juce::String getModuleDisplayName (int slot) const;

    //== ProcessorCurves.cpp: the index is a slot or an LFO; each edit joins the open step =============================
    CurvePtr getCurve (CurveKind, int index) const;
    void setCurve (CurveKind, int index, const CurveTable&);
    void setCurvePoint (CurveKind, int index, int point, float value);
    void clearCurve (CurveKind, int index);

    void setCurveNodes (const juce::Identifier& key, const CurveNodes&, const std::vector<float>& bends);
    bool getCurveNodes (const juce::Identifier& key, CurveNodes&, std::vector<float>& bends) const;

    // clang-format off
    CurvePtr getDistCurve (int i) const { return getCurve (CurveKind::distCurve, i); }
    CurvePtr getLfoCurve (int i) const { return getCurve (CurveKind::lfoCurve, i); }
    CurvePtr getVolShaperCurve (int i) const { return getCurve (CurveKind::volShaperCurve, i); }
    CurvePtr getWaveshaperCurve (int i) const { return getCurve (CurveKind::waveshaperCurve, i); }
    CurvePtr getSampleAmpEnvCurve (int i) const { return getCurve (CurveKind::sampleAmpEnvCurve, i); }
    CurvePtr getSamplePitchEnvCurve (int i) const { return getCurve (CurveKind::samplePitchEnvCurve, i); }
    CurvePtr getPitchEnvCurve (int i) const { return getCurve (CurveKind::pitchEnvCurve, i); }

    void setDistCurve (int i, const CurveTable& t) { setCurve (CurveKind::distCurve, i, t); }
    void setLfoCurve (int i, const CurveTable& t) { setCurve (CurveKind::lfoCurve, i, t); }
    void setVolShaperCurve (int i, const CurveTable& t) { setCurve (CurveKind::volShaperCurve, i, t); }
    void setWaveshaperCurve (int i, const CurveTable& t) { setCurve (CurveKind::waveshaperCurve, i, t); }
    void setSampleAmpEnvCurve (int i, const CurveTable& t) { setCurve (CurveKind::sampleAmpEnvCurve, i, t); }
    void setSamplePitchEnvCurve (int i, const CurveTable& t) { setCurve (CurveKind::samplePitchEnvCurve, i, t); }
    void setPitchEnvCurve (int i, const CurveTable& t) { setCurve (CurveKind::pitchEnvCurve, i, t); }

    void setDistCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::distCurve, i, p, v); }
    void setLfoCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::lfoCurve, i, p, v); }
    void setVolShaperCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::volShaperCurve, i, p, v); }
    void setWaveshaperCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::waveshaperCurve, i, p, v); }
    void setSampleAmpEnvCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::sampleAmpEnvCurve, i, p, v); }
    void setSamplePitchEnvCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::samplePitchEnvCurve, i, p, v); }
    void setPitchEnvCurvePoint (int i, int p, float v) { setCurvePoint (CurveKind::pitchEnvCurve, i, p, v); }

    void clearDistCurve (int i) { clearCurve (CurveKind::distCurve, i); }
    void clearLfoCurve (int i) { clearCurve (CurveKind::lfoCurve, i); }
    void clearVolShaperCurve (int i) { clearCurve (CurveKind::volShaperCurve, i); }
    void clearWaveshaperCurve (int i) { clearCurve (CurveKind::waveshaperCurve, i); }
    void clearSampleAmpEnvCurve (int i) { clearCurve (CurveKind::sampleAmpEnvCurve, i); }
    void clearSamplePitchEnvCurve (int i) { clearCurve (CurveKind::samplePitchEnvCurve, i); }
    void clearPitchEnvCurve (int i) { clearCurve (CurveKind::pitchEnvCurve, i); }
    // clang-format on

    //== ProcessorSamples.cpp ==========================================================================================
    LoadedSample getSample (int slot) const { return sampleStore.getSample (slot); }
    juce::String getSampleName (int slot) const;

    /** The stored path of a sample that could not be loaded, else empty. */
    juce::String getMissingSamplePath (int slot) const { return sampleStore.getMissingPath (slot); }

    /** Gives false, and changes nothing, when the file holds no readable audio. */
    bool loadSample (int slot, const juce::File&);

    /** Copies a file into the samples folder. Gives its name there, or nothing on failure. */
    static juce::String importSampleFile (const juce::File&);

    void clearSample (int slot);
    void copySample (int fromSlot, int toSlot);
    void setSampleName (int slot, const juce::String& name);
    void normalizeSample (int slot);
    void removeSampleDc (int slot);

    //== ProcessorClip.cpp =============================================================================================
    /** Writes the captured clip to a new temporary file. Gives its path, or nothing if there is no clip or no room. */
    juce::String exportCaptureToTempWav();

    //==================================================================================================================
    juce::UndoManager undoManager { 30000, 30 };

private:
    ValueCopies valueCopies; // before the tree, which listens to the parameters after it

public:
    juce::AudioProcessorValueTreeState apvts;
    const LiveParameters params { apvts, valueCopies };
    AudioEngine engine;

    /** Loads change the contents of these two trees, never their identity. */
    juce::ValueTree layoutTree, pinsTree;

    const std::shared_ptr<UpdateChecker::Info> updateInfo = std::make_shared<UpdateChecker::Info>();

private:
    class ConnectionsStateAction;

    void parameterValueChanged (int parameterIndex, float newValue) override;
    void parameterGestureChanged (int parameterIndex, bool gestureIsStarting) override;
    void recordPendingChanges();
    void afterRestore();

    /** The framework's reverb cannot be built on the audio thread, so a change there waits for the timer. */
    void provideRoomReverb (int slot);
    void provideRoomReverbs();

    void valueTreePropertyChanged (juce::ValueTree&, const juce::Identifier& key) override;
    void onLayoutPropertyChanged (const juce::Identifier& key);
    void setName (const juce::Identifier& key, const juce::String& name);

    void setConnections (std::vector<Connection>);
    void editConnections (std::vector<Connection> after, const juce::String& name, int cableIndex = -1);

    CurvePtr readCurveFromLayout (CurveKind, int index);
    void readCurvesFromLayout();
    void readSampleFromLayout (int slot);
    void readSamplesFromLayout();

    /** While set, LAYOUT writes are not recorded and its listener is idle. */
    bool loadingState = false;
    juce::uint32 restoreCount = 0, loadCount = 0;
    juce::String presetName { "Init" };

    ParameterTree parameterTree { apvts, params };
    std::atomic<int> lastChangedParameterIndex { -1 };
    std::atomic<bool> transactionNamePending { false };

    std::vector<Connection> connections;
    juce::CriticalSection connectionLock;

    SampleStore sampleStore;

    CurveSet curves;
    juce::CriticalSection curveLock;

    UpdateChecker updateChecker;

    HostReadBack hostReadBack { *this };

    /** What the audio thread leaves to the message thread. */
    std::atomic<bool> roomReverbsWanted { false };
    juce::TimedCallback followUp { [this]
                                   {
                                       if (roomReverbsWanted.exchange (false))
                                           provideRoomReverbs();

                                       hostReadBack.report();
                                   } };

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ThudmeshAudioProcessor)
};
} // namespace Thudmesh
