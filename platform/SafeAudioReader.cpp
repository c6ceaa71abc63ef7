#include "platform/SafeAudioReader.h"

namespace Thudmesh
{
namespace
{
constexpr unsigned int mostChannels = 64, fewestBits = 8, mostBits = 64;
constexpr double highestRate = 1.0e6;

bool isPlausible (const juce::AudioFormatReader& reader)
{
    return reader.lengthInSamples > 0 && reader.numChannels >= 1 && reader.numChannels <= mostChannels
           && reader.bitsPerSample >= fewestBits && reader.bitsPerSample <= mostBits && reader.sampleRate > 0
           && reader.sampleRate <= highestRate;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openAudioSafely (juce::AudioFormatManager& formats, const juce::File& file)
{
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    return reader != nullptr && isPlausible (*reader) ? std::move (reader) : nullptr;
}
} // namespace Thudmesh
