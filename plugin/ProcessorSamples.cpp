#include "platform/UserFolders.h"
#include "plugin/ThudmeshAudioProcessor.h"

#include <juce_cryptography/juce_cryptography.h>

#include <ranges>

// LAYOUT says which sample a slot has and what it is called; the store follows it, so undo needs nothing more.

namespace Thudmesh
{
namespace
{
/** Calls `visit` with every value of the frames between a slot's trim points, passing over frames that hold a
    value that is not finite.
*/
template <typename Visitor>
void forEachTrimmedValue (const juce::AudioBuffer<float>& buffer, const LiveParameters& params, int slot, Visitor visit)
{
    const int numFrames = buffer.getNumSamples();
    const auto frameAt = [&] (Param point) { return (int) ((float) numFrames * params.get ({ slot, point })); };
    const int start = std::clamp (frameAt (Param::utilSampleStart), 0, numFrames - 1);
    const int end = std::clamp (frameAt (Param::utilSampleEnd), start + 1, numFrames);
    const auto channels = std::views::iota (0, buffer.getNumChannels());

    for (int frame = start; frame < end; ++frame)
        if (std::ranges::all_of (channels,
                                 [&] (int channel) { return std::isfinite (buffer.getSample (channel, frame)); }))
            for (const auto channel : channels)
                visit (buffer.getSample (channel, frame));
}

/** What samplePath holds for a file: the name of its copy, or its full path when none can be made. */
juce::String keepCopy (SampleStore& store, const juce::File& file, const LoadedSample& sample)
{
    const auto name = ThudmeshAudioProcessor::importSampleFile (file);

    if (name.isEmpty())
        return file.getFullPathName();

    if (const auto copy = resolveSamplePath (name); copy != file)
        store.remember (copy, sample);

    return name;
}
} // namespace

juce::String ThudmeshAudioProcessor::importSampleFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return {};

    if (file.getParentDirectory() == getSamplesFolder())
        return file.getFileName();

    const auto legalStem = juce::File::createLegalFileName (file.getFileNameWithoutExtension());
    const auto stem =
        (legalStem.isEmpty() ? "sample" : legalStem) + "_" + juce::MD5 (file).toHexString().substring (0, 8);

    // A file of the name may hold other audio, edited by the user or brought by a bank: a project must play what its
    // path names, so such a file is passed over.
    for (int number = 1;; ++number)
    {
        const auto name = (number < 2 ? stem : stem + "_" + juce::String (number)) + file.getFileExtension();
        const auto copy = resolveSamplePath (name);

        if (copy.existsAsFile() && copy.hasIdenticalContentTo (file))
            return name;

        if (copy.exists())
            continue;

        // A copy is trusted by its name, so half of one must never carry it.
        const juce::TemporaryFile partial (copy);
        return file.copyFileTo (partial.getFile()) && partial.overwriteTargetFileWithTemporary() ? name
                                                                                                 : juce::String();
    }
}

bool ThudmeshAudioProcessor::loadSample (int slot, const juce::File& file)
{
    sampleStore.forgetChangedFiles();
    const auto sample = sampleStore.read (file, slot);

    if (sample.buffer == nullptr)
        return false;

    const auto path = keepCopy (sampleStore, file, sample);
    const bool isSamePath = layoutTree[LayoutKeys::samplePath[slot]].toString() == path;

    if (isSamePath)
        onLayoutPropertyChanged (LayoutKeys::samplePath[slot]); // It may have been missing until now.
    else
        setLayoutProperty (LayoutKeys::samplePath[slot], path);

    // Under the name the user knows, not that of the store's copy.
    setSampleName (slot, file.getFileNameWithoutExtension());
    return true;
}

void ThudmeshAudioProcessor::clearSample (int slot)
{
    removeLayoutProperty (LayoutKeys::samplePath[slot]);
    removeLayoutProperty (LayoutKeys::sampleName[slot]);
}

void ThudmeshAudioProcessor::copySample (int fromSlot, int toSlot)
{
    const auto path = layoutTree[LayoutKeys::samplePath[fromSlot]].toString();

    if (path.isEmpty())
        return clearSample (toSlot);

    setLayoutProperty (LayoutKeys::samplePath[toSlot], path);
    setSampleName (toSlot, getSampleName (fromSlot));
}

void ThudmeshAudioProcessor::setSampleName (int slot, const juce::String& name)
{
    setLayoutProperty (LayoutKeys::sampleName[slot], name);
}

juce::String ThudmeshAudioProcessor::getSampleName (int slot) const
{
    if (const auto* name = layoutTree.getPropertyPointer (LayoutKeys::sampleName[slot]))
        return name->toString();

    if (getSample (slot).buffer == nullptr)
        return {};

    const auto path = layoutTree[LayoutKeys::samplePath[slot]].toString();
    return juce::File::createFileWithoutCheckingPath (path).getFileNameWithoutExtension();
}

void ThudmeshAudioProcessor::normalizeSample (int slot)
{
    static constexpr float silence = 1.0e-6f;
    float peak = 0;

    if (const auto buffer = getSample (slot).buffer)
        forEachTrimmedValue (*buffer, params, slot, [&] (float value) { peak = std::max (peak, std::abs (value)); });

    if (peak < silence)
        return;

    beginTransaction ("Normalize sample");
    params.set ({ slot, Param::utilSampleEditGain }, -20 * std::log10 (peak));
}

void ThudmeshAudioProcessor::removeSampleDc (int slot)
{
    const auto buffer = getSample (slot).buffer;

    if (buffer == nullptr)
        return;

    double sum = 0, count = 0;

    forEachTrimmedValue (*buffer, params, slot,
                         [&] (float value)
                         {
                             sum += value;
                             ++count;
                         });

    beginTransaction ("Remove sample DC");
    params.set ({ slot, Param::utilSampleDcOffset }, count > 0 ? (float) (sum / count) : 0.0f);
}

void ThudmeshAudioProcessor::readSampleFromLayout (int slot)
{
    const auto path = layoutTree[LayoutKeys::samplePath[slot]].toString();

    if (path.isEmpty())
        return sampleStore.set (slot, {}, {});

    const auto file = resolveSamplePath (path);
    const auto sample = sampleStore.read (file, slot);
    sampleStore.set (slot, sample, sample.buffer == nullptr ? path : juce::String());

    if (sample.buffer != nullptr && file.existsAsFile())
        layoutTree.setProperty (LayoutKeys::samplePath[slot], keepCopy (sampleStore, file, sample), nullptr);
}

void ThudmeshAudioProcessor::readSamplesFromLayout()
{
    const auto keptInMemory = sampleStore.getSamples();
    sampleStore.forgetChangedFiles();
    sampleStore.clear();

    for (int slot = 0; slot < numSlots; ++slot)
        readSampleFromLayout (slot);

    engine.setSamples (sampleStore.getSamples());
}
} // namespace Thudmesh
