#include "ui/common/ValueText.h"

#include "engine/dsp/Quantiser.h"

namespace Thudmesh
{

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

juce::String formatSigned (double value, int decimals)
{
    const auto text = formatFixed (value, decimals);
    return text.getDoubleValue() > 0.0 ? "+" + text : text;
}

juce::String formatCrushBits (float bits)
{
    return quantisesAt (bits) ? juce::String (juce::roundToInt (bits)) : juce::String ("--");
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
