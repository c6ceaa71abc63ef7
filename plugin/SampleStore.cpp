/*
 * Decodes audio files and shares the buffers between slots within one common limit. `read` answers
 * from knownFiles while a buffer is still alive or a refusal still holds, and otherwise decodes
 * the file and remembers the outcome. It puts nothing into the slot: the caller passes the result
 * to `set`, and that reference keeps the buffer alive. sampleLock covers only the slots' arrays;
 * knownFiles is used without a lock, so `read`, `remember` and `forgetChangedFiles` must not run
 * at the same time.
 */
#include "plugin/SampleStore.h"

#include <unordered_set>

namespace Thudmesh
{
namespace
{
juce::int64 valuesOf (const juce::AudioBuffer<float>& buffer)
{
    // Widened before the multiplication, so that the product cannot overflow an int.
    return (juce::int64) buffer.getNumChannels() * buffer.getNumSamples();
}
} // namespace

SampleStore::SampleStore()
{
    formatManager.registerBasicFormats();
}

LoadedSample SampleStore::read (const juce::File& file, int slot)
{
    // The slot's own sample is left out, as the new one is to replace it.
    const auto room = roomBeside (slot);

    if (const auto known = knownFiles.find (file); known != knownFiles.end())
    {
        if (auto buffer = known->second.buffer.lock())
            return isHeldBeside (buffer, slot) || valuesOf (*buffer) <= room
                       ? LoadedSample { std::move (buffer), known->second.rate }
                       : LoadedSample {};

        // Each slot that names a file that was refused would otherwise read it again.
        if (known->second.valuesNeeded > room)
            return {};
    }

    auto decoded = decodeAudioSafely (formatManager, file, 2, maxFrames, room);
    LoadedSample sample;

    if (decoded.frames.getNumSamples() > 0)
        sample = { std::make_shared<const juce::AudioBuffer<float>> (std::move (decoded.frames)), decoded.sampleRate };

    remember (file, sample);

    // Replaces the unlimited need that `remember` noted. A file refused with room for 100 values
    // gets 101: it is passed over while the room is 100 or less and tried again from 101 on.
    if (decoded.isOverLimit)
        knownFiles[file].valuesNeeded = room + 1;

    return sample;
}

void SampleStore::remember (const juce::File& file, const LoadedSample& sample)
{
    // Without a buffer the need is the largest number there is, so that no room suffices and the
    // file is not decoded again until its entry is forgotten.
    const auto needed = sample.buffer != nullptr ? 0 : std::numeric_limits<juce::int64>::max();
    knownFiles[file] = { sample.buffer, sample.rate, file.getSize(), file.getLastModificationTime(), needed };
}

void SampleStore::forgetChangedFiles()
{
    std::erase_if (knownFiles,
                   [] (const auto& entry)
                   {
                       const auto& [file, known] = entry;
                       // A decoded file whose buffer has expired has nothing left to share. A
                       // refused one has no buffer either, but stays while its size and time
                       // match, so that the refusal is remembered.
                       return (known.valuesNeeded == 0 && known.buffer.expired()) || file.getSize() != known.size
                              || file.getLastModificationTime() != known.modified;
                   });
}

juce::int64 SampleStore::roomBeside (int slot) const
{
    const juce::ScopedLock lock (sampleLock);
    // Slots can share a buffer, so it counts by its address: three slots with the same 1000 values
    // hold 1000, not 3000.
    std::unordered_set<const juce::AudioBuffer<float>*> counted;
    juce::int64 held = 0;

    for (int other = 0; other < numSlots; ++other)
        if (const auto& buffer = samples[(size_t) other].buffer; other != slot && buffer != nullptr)
            if (counted.insert (buffer.get()).second)
                held += valuesOf (*buffer);

    return std::max<juce::int64> (maxValues - held, 0);
}

bool SampleStore::isHeldBeside (const LoadedSample::Buffer& buffer, int slot) const
{
    const juce::ScopedLock lock (sampleLock);

    for (int other = 0; other < numSlots; ++other)
        if (other != slot && samples[(size_t) other].buffer == buffer)
            return true;

    return false;
}

void SampleStore::clear()
{
    const juce::ScopedLock lock (sampleLock);
    samples = {};
    missingSamplePaths = {};
}

void SampleStore::set (int slot, LoadedSample sample, const juce::String& missingPath)
{
    const juce::ScopedLock lock (sampleLock);
    // After the swap the parameter holds the old sample. It outlives the lock, so a large buffer
    // is not freed while others wait.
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
    // The copy shares ownership of the buffers, so a caller that holds it keeps them alive through
    // `clear` and `set`, and `read` can find them again.
    return samples;
}

juce::String SampleStore::getMissingPath (int slot) const
{
    const juce::ScopedLock lock (sampleLock);
    return missingSamplePaths[(size_t) slot];
}
} // namespace Thudmesh
