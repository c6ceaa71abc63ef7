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
    const auto writer = juce::WavAudioFormat().createWriterFor (stream, options);
    return writer != nullptr && writer->writeFromAudioSampleBuffer (audio, 0, audio.getNumSamples()) && writer->flush();
}
} // namespace

Recording readAudioFile (const juce::File& file)
{
    juce::AudioFormatManager formats;
    formats.registerBasicFormats();
    const auto reader = openAudioSafely (formats, file);

    if (reader == nullptr || reader->sampleRate <= 0 || ! std::in_range<int> (reader->lengthInSamples))
        throw HostError ("cannot read audio from " + file.getFullPathName());

    Recording recording { { 2, (int) reader->lengthInSamples }, reader->sampleRate };
    reader->read (&recording.audio, 0, recording.audio.getNumSamples(), 0, true, true);
    return recording;
}

void writeWavFile (const juce::File& file, const Recording& recording)
{
    const juce::TemporaryFile partial (file);

    if (file.isDirectory() || ! writeWav (partial.getFile(), recording) || ! partial.overwriteTargetFileWithTemporary())
        throw HostError ("cannot write " + file.getFullPathName());
}
} // namespace Thudmesh::Host
