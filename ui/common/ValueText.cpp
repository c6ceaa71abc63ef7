#include "ui/common/ValueText.h"

#include "engine/dsp/Quantiser.h"
#include "model/Parameters.h"
#include "model/StoredNumbers.h"

namespace Thudmesh
{

namespace
{
/** A unit that may follow a typed number, in lower case, and what it is worth in the knob's own unit. */
struct Spelling
{
    const char* knobUnit; // as the parameter's name gives it; empty for a plain number
    const char* typed;
    double factor;
};

constexpr Spelling spellings[] {
    { "hz", "hz", 1 },        { "hz", "khz", 1e3 },
    { "hz", "k", 1e3 }, // "8k", as a card shows it
    { "ms", "ms", 1 },        { "ms", "s", 1e3 },
    { "db", "db", 1 },        { "%", "%", 1 },
    { "semitones", "st", 1 }, { "semitones", "semitones", 1 },
    { "cents", "ct", 1 },     { "cents", "cents", 1 },
    { "octaves", "oct", 1 },  { "octaves", "octaves", 1 },
    { "deg", "deg", 1 },      { "bits", "bits", 1 },
    { "", ":1", 1 }, // a ratio
};

/** The unit at the end of a parameter's name: "Delay mix (dry/wet, %)" is in %. */
juce::String knobUnitOf (const ParamSpec& spec)
{
    const juce::String name (spec.text);

    // What the few names without one leave out, as their knobs show it: a gain that can be negative is a level.
    if (! name.endsWithChar (')'))
        return name.endsWithIgnoreCase ("phase")                             ? "deg"
               : name.containsIgnoreCase ("gain") && spec.range.start < 0.0f ? "db"
                                                                             : "";

    const auto inside = name.fromLastOccurrenceOf ("(", false, false).dropLastCharacters (1);
    return inside.fromLastOccurrenceOf (",", false, false).trim().toLowerCase();
}

/** A gain without a unit is a factor, which a level in dB converts to plainly. */
bool isLinearGain (const ParamSpec& spec)
{
    return knobUnitOf (spec).isEmpty() && juce::String (spec.text).endsWithIgnoreCase ("gain");
}

int endOfDigits (const juce::String& text, int start)
{
    while (juce::CharacterFunctions::isDigit (text[start]))
        ++start;

    return start;
}

/** The length of the number that begins the text, in the forms that the framework reads; 0 when none does. */
int lengthOfLeadingNumber (const juce::String& text)
{
    const int start = text[0] == '+' || text[0] == '-' ? 1 : 0;
    const int wholeEnd = endOfDigits (text, start);
    const bool hasPoint = text[wholeEnd] == '.';
    int end = hasPoint ? endOfDigits (text, wholeEnd + 1) : wholeEnd;

    if (end - start - (hasPoint ? 1 : 0) == 0)
        return 0;

    if (text[end] == 'e' || text[end] == 'E')
    {
        const int exponentStart = text[end + 1] == '+' || text[end + 1] == '-' ? end + 2 : end + 1;

        if (const int exponentEnd = endOfDigits (text, exponentStart); exponentEnd > exponentStart)
            end = exponentEnd;
    }

    return end;
}
} // namespace

juce::String formatFixed (double value, int decimals)
{
    const juce::String text (value, decimals);
    return text.containsOnly ("-0.") ? text.trimCharactersAtStart ("-") : text;
}

juce::String formatParamValueText (double value, int decimals)
{
    const auto text = formatFixed (value, std::max (decimals, 0));

    // The last zero of an exponent is not padding.
    if (! text.containsChar ('.') || text.containsChar ('e'))
        return text;

    return text.trimCharactersAtEnd ("0").trimCharactersAtEnd (".");
}

juce::String formatParamValueText (double value)
{
    return formatParamValueText (value, std::abs (value) < 10.0 ? 2 : 0);
}

juce::String formatFrequency (double hz, bool compact)
{
    const auto magnitude = std::abs (hz);

    if (magnitude >= 999.5)
        return formatParamValueText (hz / 1000.0, 2) + (compact ? "k" : " kHz");

    const auto digits = magnitude < 10.0    ? formatParamValueText (hz)
                        : magnitude < 100.0 ? formatParamValueText (hz, 1)
                                            : juce::String (juce::roundToInt (hz));
    return compact ? digits : digits + " Hz";
}

juce::String formatSigned (double value, int decimals)
{
    const auto text = formatFixed (value, decimals);
    return text.getDoubleValue() > 0.0 ? "+" + text : text;
}

juce::String formatCrushBits (float bits)
{
    return quantisesAt (bits) ? juce::String (juce::roundToInt (bits)) : juce::String ("--");
}

std::optional<float> parseValueText (const juce::String& text, const ParamSpec& spec)
{
    const auto trimmed = text.trim();
    const int length = lengthOfLeadingNumber (trimmed);

    if (length == 0)
        return {};

    const auto number = readNumber (trimmed.substring (0, length));
    const auto unit =
        trimmed.substring (length).removeCharacters (" ").toLowerCase(); // "8.0k Hz" as a read-out shows it

    if (unit.isEmpty())
        return (float) number;

    if (unit == "db" && isLinearGain (spec))
        return (float) std::pow (10.0, number / 20.0);

    const auto knobUnit = knobUnitOf (spec);

    for (const auto& spelling : spellings)
        if (knobUnit == spelling.knobUnit && unit == spelling.typed)
            return (float) (number * spelling.factor);

    return {};
}

float parseNoteFrequency (const juce::String& text)
{
    constexpr std::array semitonesFromC { 9, 11, 0, 2, 4, 5, 7 }; // A to G
    constexpr float notANote = -1.0f;
    constexpr double defaultOctave = 4, concertPitchNote = 69;

    const auto name = text.trim().toUpperCase();

    if (name[0] < 'A' || name[0] > 'G')
        return notANote;

    const int accidental = name[1] == '#' ? 1 : name[1] == 'B' ? -1 : 0;
    const auto octaveText = name.substring (accidental == 0 ? 1 : 2).trim();

    if (! octaveText.containsOnly ("-0123456789"))
        return notANote;

    // In double, so that no run of digits can overflow back into range.
    const auto octave = octaveText.isEmpty() ? defaultOctave : octaveText.getDoubleValue();
    const auto midiNote = semitonesFromC[(size_t) (name[0] - 'A')] + accidental + 12.0 * (octave + 1.0);

    if (midiNote < 0.0 || midiNote > 127.0)
        return notANote;

    return 440.0f * std::exp2 ((float) (midiNote - concertPitchNote) / 12.0f);
}

} // namespace Thudmesh
