#pragma once

#include "model/LoadedSample.h"
#include "platform/SafeAudioReader.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Thudmesh
{
/** The decoded audio of every slot. Slots that name the same file share one buffer. */
class SampleStore
{
public:
    static constexpr int maxFrames = maxDecodedFrames;

    /** The decoded sample values that the slots of one instance hold in all, 1 GiB of floats: 64 stereo samples of
        43 seconds at 48 kHz, or nine of the longest that a slot keeps. Each slot alone could take 115 MB, so a
        patch of 64 would otherwise ask for 7.4 GB.
    */
    static constexpr juce::int64 maxValues = juce::int64 { 1 } << 28;

    SampleStore();

    /** The audio of a file for a slot, decoded unless it is still in memory. Without a buffer when there is none to
        read, or when it would not fit into maxValues beside what the other slots hold. A file that gave none is not
        read again until it changes, unless there is more room than when it was refused.
    */
    LoadedSample read (const juce::File&, int slot);

    /** Lets `read` know that a file holds this audio. */
    void remember (const juce::File&, const LoadedSample&);

    /** Makes `read` go back to the disk for the files that have changed or gone. */
    void forgetChangedFiles();

    void set (int slot, LoadedSample, const juce::String& missingPath);

    /** Empties every slot, so that a patch being loaded is measured without the one it replaces. */
    void clear();

    LoadedSample getSample (int slot) const;
    SampleSet getSamples() const;
    juce::String getMissingPath (int slot) const;

private:
    struct KnownFile
    {
        std::weak_ptr<const juce::AudioBuffer<float>> buffer; ///< Empty for a file that gave none.
        double rate = 0;
        juce::int64 size = 0;
        juce::Time modified;
        juce::int64 valuesNeeded = 0; ///< Without a buffer: more than the room it was refused for.
    };

    /** What maxValues leaves beside the other slots' buffers, each counted once. */
    juce::int64 roomBeside (int slot) const;
    bool isHeldBeside (const LoadedSample::Buffer&, int slot) const;

    juce::AudioFormatManager formatManager;
    std::map<juce::File, KnownFile> knownFiles;

    juce::CriticalSection sampleLock; ///< Guards the two arrays; never held while a file is read.
    SampleSet samples;
    std::array<juce::String, numSlots> missingSamplePaths;
};
} // namespace Thudmesh
