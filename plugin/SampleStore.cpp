#include "plugin/SampleStore.h"

#include "platform/SafeAudioReader.h"

namespace Thudmesh
{
SampleStore::SampleStore()
{
    formatManager.registerBasicFormats();
}

LoadedSample SampleStore::read (const juce::File& file)
{
    if (const auto known = knownFiles.find (file); known != knownFiles.end())
        if (auto buffer = known->second.buffer.lock())
            return { std::move (buffer), known->second.rate };

    auto sample = decode (file);
    remember (file, sample);
    return sample;
}

LoadedSample SampleStore::decode (const juce::File& file)
{
    auto [frames, rate] = decodeAudioSafely (formatManager, file, 2, maxFrames);

    if (frames.getNumSamples() == 0)
        return {};

    return { std::make_shared<const juce::AudioBuffer<float>> (std::move (frames)), rate };
}

void SampleStore::remember (const juce::File& file, const LoadedSample& sample)
{
    knownFiles[file] = { sample.buffer, sample.rate, file.getSize(), file.getLastModificationTime() };
}

void SampleStore::forgetChangedFiles()
{
    std::erase_if (knownFiles,
                   [] (const auto& entry)
                   {
                       const auto& [file, known] = entry;
                       return known.buffer.expired() || file.getSize() != known.size
                              || file.getLastModificationTime() != known.modified;
                   });
}

void SampleStore::set (int slot, LoadedSample sample, const juce::String& missingPath)
{
    const juce::ScopedLock lock (sampleLock);
    std::swap (samples[(size_t) slot], sample);
    missingSamplePaths[(size_t) slot] = missingPath;
}

LoadedSample SampleStore::getSample (int slot) const
{
    const juce::ScopedLock lock (sampleLock);
    return samples[(size_t) slot];
}

SampleSet SampleStore::getSamples() const
{
    const juce::ScopedLock lock (sampleLock);
    return samples;
}

juce::String SampleStore::getMissingPath (int slot) const
{
    const juce::ScopedLock lock (sampleLock);
    return missingSamplePaths[(size_t) slot];
}
} // namespace Thudmesh
