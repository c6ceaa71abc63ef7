#pragma once

#include <juce_core/juce_core.h>

#include <optional>

namespace Thudmesh
{

struct ParamSpec;

/** A number without trailing zeros. With 0 decimals it has six significant digits. Never "-0". */
juce::String formatParamValueText (double value, int decimals);

/** The usual read-out: two decimals below a magnitude of 10, six significant digits from there on. */
juce::String formatParamValueText (double value);

/** A number with exactly this many decimals (1 or more). Never "-0.0". */
juce::String formatFixed (double value, int decimals);

/** As formatFixed, with a "+" before a positive number. */
juce::String formatSigned (double value, int decimals);

/** A frequency as every read-out writes it: as formatParamValueText below 10 Hz, to a tenth below 100 Hz, whole
    below 1 kHz, then in kHz to two decimals: "47.5 Hz", "250 Hz", "4.22 kHz", "12 kHz". Where room is short, `compact`
    leaves the unit out and writes "k" for thousands: "250", "4.22k".
*/
juce::String formatFrequency (double hz, bool compact = false);

/** The Bitcrusher's resolution in whole bits, or "--" while it does not quantise. */
juce::String formatCrushBits (float bits);

/** A value typed into a parameter's knob: a number, then perhaps a unit. A bare number is in the unit that the knob
    shows; another unit of the same kind is converted ("1.5k" or "1.5 kHz" into Hz, "0.2 s" into ms), and so is a
    level in dB typed into a linear gain. Nothing for a text without a number, or with any other unit after it.
*/
std::optional<float> parseValueText (const juce::String&, const ParamSpec&);

/** The frequency in Hz of a note name such as "A", "c#" or "Bb3", or -1 if the text names no MIDI note. */
float parseNoteFrequency (const juce::String& text);

} // namespace Thudmesh
