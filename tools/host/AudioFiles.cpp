/*
 * Decodes audio files into stereo recordings and writes recordings out as WAV, throwing HostError
 * when either fails. Reading asks the decoder for at most two channels and copies a lone one to
 * the other side. Writing goes to a temporary file beside the target, which takes the target's
 * place only after the writer has flushed.
 */
#include "tools/host/AudioFiles.h"

#include "platform/SafeAudioReader.h"
#include "tools/host/HostError.h"

#include <juce_audio_formats/juce_audio_formats.h>

namespace Thudmesh::Host
{
namespace
{
bool writeWav (const juce::File& file, const Recording& recording)
{
    std::unique_ptr<juce::OutputStream> stream = file.createOutputStream();

    if (stream == nullptr)
        return false;

    const auto& audio = recording.audio;
    const auto options = juce::AudioFormatWriterOptions()
                             .withSampleRate (recording.sampleRate)
                             .withNumChannels (audio.getNumChannels())
                             .withBitsPerSample (32);
    // On success the writer takes the stream over, so the file is closed when this function
    // returns, before the caller moves it into place.
    const auto writer = juce::WavAudioFormat().createWriterFor (stream, options);
    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()) && writer->flush();
}
} // namespace

Recording readAudioFile (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();

    // As a slot decodes a sample: what a header declares is believed only as far as the data goes.
    auto decoded = decodeAudioSafely (formats, file, 2);
    auto& audio = decoded.frames;

    if (audio.getNumSamples() == 0 || decoded.sampleRate <= 0)
        throw HostError ("cannot read audio from " + file.getFullPathName());

    if (audio.getNumChannels() == 1)
    {
        // Keeps channel 0 and leaves the new channel 1 uncleared, so its contents are undefined
        // until the copy below fills it.
        audio.setSize (2, audio.getNumSamples(), true, false, true);
        audio.copyFrom (1, 0, audio, 0, 0, audio.getNumSamples());
    }

    return { std::move (audio), decoded.sampleRate };
}

void writeWavFile (const juce::File& file, const Recording& recording)
{
    const juce::TemporaryFile partial (file);

    if (file.isDirectory() || ! writeWav (partial.getFile(), recording) || ! partial.overwriteTargetFileWithTemporary())
        throw HostError ("cannot write " + file.getFullPathName());
}
} // namespace Thudmesh::Host
