#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace Thudmesh
{

/** A number without trailing zeros. With 0 decimals it has six significant digits. Never "-0". */
juce::String formatParamValueText (double value, int decimals);

/** The usual read-out: two decimals below a magnitude of 10, six significant digits from there on. */
juce::String formatParamValueText (double value);

/** A number with exactly this many decimals (1 or more). Never "-0.0". */
juce::String formatFixed (double value, int decimals);

/** As formatFixed, with a "+" before a positive number. */
juce::String formatSigned (double value, int decimals);

/** The Bitcrusher's resolution in whole bits, or "--" while it does not quantise. */
juce::String formatCrushBits (float bits);

/** A value typed as the editor shows it: a number, then perhaps "k" for thousands and a unit ("1.5k", "1.5 kHz",
    "-3 dB", "+2 st", "50 %"). Nothing for a text without a number, or with anything else after it.
*/
std::optional<float> parseValueText (const juce::String&);

/** The frequency in Hz of a note name such as "A", "c#" or "Bb3", or -1 if the text names no MIDI note. */
float parseNoteFrequency (const juce::String& text);

} // namespace Thudmesh
