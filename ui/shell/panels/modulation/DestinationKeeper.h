#pragma once

#include "model/Parameters.h"
#include "plugin/Uses.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <bitset>

namespace Thudmesh
{

class LiveParameters;
class ShownParameters;
class WholePatch;

/** When the user changes what a module is, moves the routes into it to a destination that it still has.

    Loads, undo, redo and automation change types too, but must leave the routes as they are. The first three move the
    patch's restore count, and automation arrives on the audio thread.
*/
class DestinationKeeper : private juce::AudioProcessorParameter::Listener, private juce::AsyncUpdater
{
public:
    explicit DestinationKeeper (Uses<const ShownParameters, WholePatch>);
    ~DestinationKeeper() override;

private:
    void parameterValueChanged (int parameterIndex, float) override;
    void parameterGestureChanged (int, bool) override {}

    /** Runs once the whole edit is over: halfway through a swap, no route fits. */
    void handleAsyncUpdate() override;

    /** The count moves when a restore ends, so whatever was noted before that belongs to the restore. */
    void forgetRestoredEdits();

    const LiveParameters& params;
    const WholePatch& patch;
    const juce::Thread::ThreadID editorThread = juce::Thread::getCurrentThreadId();
    std::bitset<numSlots> editedSlots;
    juce::uint32 restoreCount = 0;
};

} // namespace Thudmesh
