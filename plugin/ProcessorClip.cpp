/*
 * Copies the engine's captured audio into a buffer, writes it as a 24-bit stereo WAV in the temp
 * folder and returns the file's path. With nothing captured, or when the write fails, the result
 * is an empty string.
 */
#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
namespace
{
constexpr int clipChannels = 2;
constexpr int clipBitsPerSample = 24;
constexpr size_t streamBufferBytes = 32768;

bool writeClip (const juce::File& file, const juce::AudioBuffer<float>& clip, int numFrames, double sampleRate)
{
    std::unique_ptr<juce::OutputStream> stream = file.createOutputStream (streamBufferBytes);

    if (stream == nullptr)
        return false;

    // The writer takes over the stream once created, so this pointer is valid only until the
    // writer closes.
    auto* const output = stream.get();
    const auto options = juce::AudioFormatWriterOptions()
                             .withSampleRate (sampleRate)
                             .withNumChannels (clipChannels)
                             .withBitsPerSample (clipBitsPerSample);
    auto writer = juce::WavAudioFormat().createWriterFor (stream, options);

    if (writer == nullptr || ! writer->writeFromAudioSampleBuffer (clip, 0, numFrames))
        return false;

    // The end of the clip is written as the writer closes, and nothing reports a full disk then.
    const auto expectedSize = output->getPosition();
    writer.reset();
    // The position also counted bytes still in the stream's buffer, so a shorter file means that
    // some never reached the disk.
    return file.getSize() >= expectedSize;
}
} // namespace

juce::String ThudmeshAudioProcessor::exportCaptureToTempWav()
{
    const auto rate = getSampleRateOrDefault();
    juce::AudioBuffer<float> clip (clipChannels, (int) (rate * AudioEngine::maxCaptureSeconds));
    const auto numFrames =
        engine.copyCapture (clip.getWritePointer (0), clip.getWritePointer (1), clip.getNumSamples());

    if (numFrames < 1)
        return {};

    const auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory);
    const auto file = folder.getNonexistentChildFile ("Thudmesh_drag", ".wav", false);

    if (writeClip (file, clip, numFrames, rate))
        return file.getFullPathName();

    // The stream is closed by now, so a partly written file can go.
    file.deleteFile();
    return {};
}
} // namespace Thudmesh
