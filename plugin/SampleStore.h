#pragma once

#include "model/LoadedSample.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Thudmesh
{
/** The decoded audio of every slot. Slots that name the same file share one buffer. */
class SampleStore
{
public:
    static constexpr int maxFrames = 14'400'000;

    SampleStore();

    /** The audio of a file, decoded unless it is still in memory. Without a buffer when there is none to read. */
    LoadedSample read (const juce::File&);

    /** Lets `read` know that a file holds this audio. */
    void remember (const juce::File&, const LoadedSample&);

    /** Makes `read` go back to the disk for the files that have changed or gone. */
    void forgetChangedFiles();

    void set (int slot, LoadedSample, const juce::String& missingPath);

    LoadedSample getSample (int slot) const;
    SampleSet getSamples() const;
    juce::String getMissingPath (int slot) const;

private:
    struct KnownFile
    {
        std::weak_ptr<const juce::AudioBuffer<float>> buffer;
        double rate = 0;
        juce::int64 size = 0;
        juce::Time modified;
    };

    LoadedSample decode (const juce::File&);

    juce::AudioFormatManager formatManager;
    std::map<juce::File, KnownFile> knownFiles;

    juce::CriticalSection sampleLock; ///< Guards the two arrays; never held while a file is read.
    SampleSet samples;
    std::array<juce::String, numSlots> missingSamplePaths;
};
} // namespace Thudmesh
