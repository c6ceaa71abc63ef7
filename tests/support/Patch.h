#pragma once

#include "tests/support/Audio.h"
#include "tests/support/TestProcessor.h"

namespace Thudmesh
{
/** Builds a patch and plays audio through it, as a host would: 48 kHz in blocks of 512 unless told otherwise.

        Patch::single (FilterType::notch).set (Param::filterCutoff, 500).render (impulse (100)).left()

    All patches share one processor, so making a patch ends the one before. A second `render` carries on where the
    first stopped, and settings may change in between.
*/
class Patch
{
public:
    /** What a new instance has. */
    static Patch standard();

    /** No modules, no cables, and a master section that changes nothing. */
    static Patch transparent();

    /** A transparent patch with one module in slot 0, between input and output. */
    template <typename Type>
    static Patch single (Type type)
    {
        return transparent().module (0, type).cable (inputNode, 0).cable (0, outputNode);
    }

    Patch& module (int slot, ModuleType);
    Patch& module (int slot, FilterType type) { return module (slot, { ModuleKind::filter, (int) type }); }
    Patch& module (int slot, DistCurveType type) { return module (slot, { ModuleKind::distortion, (int) type }); }
    Patch& module (int slot, DynamicsType type) { return module (slot, { ModuleKind::dynamics, (int) type }); }
    Patch& module (int slot, UtilityType type) { return module (slot, { ModuleKind::utility, (int) type }); }
    Patch& module (int slot, EqMode mode) { return module (slot, { ModuleKind::eq, (int) mode }); }

    Patch& bypassed (std::initializer_list<int> slots);

    /** Goes straight to the engine, past the checks of a cable edit, as a damaged file would. */
    Patch& cable (int source, int destination, float amount = maxCableAmount, int port = 0);

    /** Takes a number, a bool or an item of a choice. */
    template <typename Value>
    Patch& set (ParamRef ref, Value value)
    {
        processor.params.set (ref, (float) value);
        return *this;
    }

    /** A parameter of slot 0. */
    template <typename Value>
    Patch& set (Param param, Value value)
    {
        return set ({ 0, param }, value);
    }

    /** Fills the next row of the matrix. The target is a slot's parameter or `Global::outputGain`. */
    Patch& modulate (ModSource, ParamRef target, float amountPercent);

    /** Prepares again before the next render, which clears all running state. */
    Patch& rate (double sampleRate);
    Patch& blockSize (int numFrames);

    /** The song position moves on by itself while `isPlaying`. */
    Patch& transport (double bpm, double ppq = 0, bool isPlaying = false);

    // Events of the next render, counted from its first frame.
    Patch& midi (int frame, const juce::MidiMessage&);
    Patch& noteOn (int frame, int note = 60) { return midi (frame, juce::MidiMessage::noteOn (1, note, 1.0f)); }
    Patch& noteOff (int frame, int note = 60) { return midi (frame, juce::MidiMessage::noteOff (1, note)); }

    Audio render (Audio input);

    /** The level that a steady input has come to on the left channel after `numFrames`. */
    float settle (float level, int numFrames = 4800) { return render (steady (level, numFrames)).left().back(); }

    ThudmeshAudioProcessor& processor;

private:
    Patch();

    struct PlayHead final : juce::AudioPlayHead
    {
        juce::Optional<PositionInfo> getPosition() const override { return position; }
        PositionInfo position;
    };

    void advanceTransport (int numFrames);

    std::vector<Connection> cables;
    juce::MidiBuffer events;
    PlayHead playHead;
    double startPpq = 0;
    juce::int64 framesPlayed = 0;
    double sampleRate = testRate;
    int framesPerBlock = 512;
    int nextModRow = 0;
    bool isPrepared = false;
};
} // namespace Thudmesh
