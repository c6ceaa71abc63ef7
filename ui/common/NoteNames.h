#pragma once

#include <juce_core/juce_core.h>

namespace Thudmesh
{

inline constexpr int notesPerOctave = 12;

/** "C" to "B". Any MIDI note number stands for its pitch class. */
inline const char* pitchClassName (int note) noexcept
{
    static constexpr const char* names[] { "C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B" };
    return names[juce::negativeAwareModulo (note, notesPerOctave)];
}

/** "A4" for MIDI note 69. */
inline juce::String noteName (int note)
{
    return pitchClassName (note) + juce::String (note / notesPerOctave - 1);
}

/** The MIDI note number of a frequency, with its fraction. */
inline float noteOfFrequency (float hz) noexcept
{
    return 69.0f + (float) notesPerOctave * std::log2 (hz / 440.0f);
}

} // namespace Thudmesh
