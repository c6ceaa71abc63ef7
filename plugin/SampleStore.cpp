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
    const auto reader = openAudioSafely (formatManager, file);

    if (reader == nullptr)
        return {};

    const auto numFrames = (int) std::min<juce::int64> (reader->lengthInSamples, maxFrames);
    auto buffer = std::make_shared<juce::AudioBuffer<float>> ((int) std::min (reader->numChannels, 2u), numFrames);

    // A file that ends early keeps what it has, followed by silence.
    buffer->clear();
    reader->read (buffer.get(), 0, numFrames, 0, true, true);
    return { std::move (buffer), reader->sampleRate };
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
