#pragma once

#include <juce_core/juce_core.h>

// Numbers from files and replies. The framework's readers overflow a signed integer on long runs of digits, which
// is undefined behaviour; these read every number that those read to the same value, and every other text too.

namespace Thudmesh
{
/** The number at the start of the text, after white space, as String::getDoubleValue() reads it: 0 when there is
    none, and infinity or 0 for an exponent beyond any double's, however long.
*/
double readNumber (const juce::String& text) noexcept;

/** The whole number at the start of the text, after white space and a sign, as String::getIntValue() reads it: 0
    when there is none, and `fallback` when it does not fit an int.
*/
int readWholeNumber (const juce::String& text, int fallback) noexcept;

/** A stored value as a number. Text, as XML holds every value, is read with readNumber(). */
double numberIn (const juce::var&) noexcept;

/** A stored value as an int; `fallback` for a real or a text that does not fit one. */
int wholeNumberIn (const juce::var&, int fallback) noexcept;
} // namespace Thudmesh
