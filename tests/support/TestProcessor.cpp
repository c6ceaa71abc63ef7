/*
 * Keeps one processor for the whole test program and resets it on request, and offers small
 * helpers that fill a slot or produce audio data.
 */
#include "tests/support/TestProcessor.h"

namespace Thudmesh
{
namespace
{
struct SharedProcessor final : juce::DeletedAtShutdown
{
    ThudmeshAudioProcessor processor;
    // Declared after the processor, because it is taken from it before any test has run.
    const juce::ValueTree newPatch = processor.createStateTree();
};
} // namespace

ThudmeshAudioProcessor& freshProcessor()
{
    // Made on the first call; JUCE deletes it when it shuts down.
    static auto* const shared = new SharedProcessor;
    shared->processor.setPlayHead (nullptr);
    shared->processor.loadStateTree (shared->newPatch, true, false);
    shared->processor.setPresetName ("Init");

    // The engine would withdraw the last test's modulation only with its next block.
    for (auto& offsets : shared->processor.engine.modOffsets)
        for (auto& offset : offsets)
            offset = 0.0f;

    shared->processor.engine.masterModOffset = 0.0f;
    return shared->processor;
}

void setModule (ThudmeshAudioProcessor& processor, int slot, ModuleType type)
{
    processor.params.setChoice ({ slot, Param::kind }, type.kind);

    if (const auto typeParam = typeParamOf (type.kind))
        processor.params.setChoice ({ slot, *typeParam }, type.variant);
}

juce::File writeWav (const juce::File& file, const juce::AudioBuffer<float>& audio, double sampleRate)
{
    // JUCE's file streams append to a file that exists, so earlier content has to go first.
    file.deleteFile();
    file.create();
    std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();

    const auto options = juce::AudioFormatWriterOptions()
                             .withSampleRate (sampleRate)
                             .withNumChannels (audio.getNumChannels())
                             .withBitsPerSample (32);
    // The writer takes over the stream and is destroyed at the end of this statement, which
    // completes the file before its path is returned.
    juce::WavAudioFormat()
        .createWriterFor (stream, options)
        ->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples());
    return file;
}

juce::AudioBuffer<float> monoBuffer (const std::vector<float>& values)
{
    juce::AudioBuffer<float> buffer (1, (int) values.size());
    std::ranges::copy (values, buffer.getWritePointer (0));
    return buffer;
}
} // namespace Thudmesh
