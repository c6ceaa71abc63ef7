#include "platform/SafeAudioReader.h"

namespace Thudmesh
{
namespace
{
// At most 512 bytes a frame, well within the framework's scratch buffer.
constexpr unsigned int mostChannels = 64, mostBits = 64;

bool isPlausible (const juce::AudioFormatReader& reader)
{
    return reader.lengthInSamples > 0 && reader.numChannels >= 1 && reader.numChannels <= mostChannels
           && reader.bitsPerSample <= mostBits;
}
} // namespace

std::unique_ptr<juce::AudioFormatReader> openAudioSafely (juce::AudioFormatManager& formats, const juce::File& file)
{
    std::unique_ptr<juce::AudioFormatReader> reader (formats.createReaderFor (file));
    return reader != nullptr && isPlausible (*reader) ? std::move (reader) : nullptr;
}
} // namespace Thudmesh
