#pragma once

#include "plugin/ThudmeshAudioProcessor.h"

namespace Thudmesh
{
/** The one processor of the test program, put back to a new patch with no history, pins or play head.
    Creating a processor takes most of a second, so only tests of its lifetime make their own.
*/
ThudmeshAudioProcessor& freshProcessor();

/** Makes a slot hold a module, without touching its other parameters. */
void setModule (ThudmeshAudioProcessor&, int slot, ModuleType);

/** Writes a 32-bit float WAV file and gives it back. */
juce::File writeWav (const juce::File&, const juce::AudioBuffer<float>&, double sampleRate = 48000);

/** One channel of the given values. */
juce::AudioBuffer<float> monoBuffer (const std::vector<float>& values);
} // namespace Thudmesh

namespace juce
{
/** For GoogleTest's messages. */
inline void PrintTo (const String& text, std::ostream* stream)
{
    *stream << text.quoted();
}

inline void PrintTo (const StringArray& texts, std::ostream* stream)
{
    *stream << "{ " << texts.joinIntoString (" | ") << " }";
}
} // namespace juce
