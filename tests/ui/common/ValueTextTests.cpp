/*
 * Checks how parameter values and frequencies are written as text and how note names are read back
 * as frequencies, mostly through tables of inputs and expected results.
 */
#include "tests/support/TestProcessor.h"
#include "ui/common/ValueText.h"

#include <gmock/gmock.h>

namespace Thudmesh
{

// With zero or fewer decimals the text keeps six significant digits, so 1234.5678 becomes 1234.57.
TEST (ValueText, DropsPaddingZerosButNoDigitThatCounts)
{
    const std::tuple<double, int, const char*> cases[] {
        { 2.5, 2, "2.5" },           { 3.0, 2, "3" },      { 0.0, 2, "0" },
        { 100.0, 2, "100" },         { 12.5, -3, "12.5" }, { 20000, 0, "20000" },
        { 1234.5678, 0, "1234.57" }, { -1.5, 2, "-1.5" },  { 1.5e10, 0, "1.5e+10" },
    };

    for (const auto& [value, decimals, text] : cases)
        EXPECT_EQ (formatParamValueText (value, decimals), text);

    EXPECT_EQ (formatParamValueText (-9.876), "-9.88");
    // The size without the sign decides: -9.876 gets two decimals, but -10.876 keeps its third.
    EXPECT_EQ (formatParamValueText (-10.876), "-10.876");
}

TEST (ValueText, ZeroHasNoSign)
{
    EXPECT_EQ (formatFixed (-0.0, 1), "0.0");
    // The sign is judged after rounding: -0.04 rounds to zero and loses it, -0.06 becomes -0.1.
    EXPECT_EQ (formatFixed (-0.04, 1), "0.0");
    EXPECT_EQ (formatFixed (-0.06, 1), "-0.1");
    EXPECT_EQ (formatParamValueText (-0.001, 2), "0");
    EXPECT_EQ (formatParamValueText (-0.0, 0), "0");
}

// Three significant digits are kept, and the unit is chosen after rounding, so 999.6 reads as 1
// kHz.
TEST (ValueText, WritesEveryFrequencyAlike)
{
    const std::tuple<double, const char*, const char*> cases[] {
        { 0.25, "0.25 Hz", "0.25" }, { 47.53, "47.5 Hz", "47.5" },     { 250.4, "250 Hz", "250" },
        { 999.6, "1 kHz", "1k" },    { 4222.43, "4.22 kHz", "4.22k" }, { 8000, "8 kHz", "8k" },
        { 12000, "12 kHz", "12k" },  { 20000, "20 kHz", "20k" },
    };

    for (const auto& [hz, text, compact] : cases)
    {
        EXPECT_EQ (formatFrequency (hz), text);
        EXPECT_EQ (formatFrequency (hz, true), compact);
    }
}

TEST (ValueText, ReadsNoteNames)
{
    const std::pair<const char*, float> notes[] {
        { "A", 440.0f },    { " a4 ", 440.0f }, { "C4", 261.63f }, { "c#", 277.18f },   { "Bb3", 233.08f },
        { "BB3", 233.08f }, { "b", 493.88f },   { "C-1", 8.18f },  { "G9", 12543.85f },
    };

    for (const auto& [text, hz] : notes)
        EXPECT_NEAR (parseNoteFrequency (text), hz, 0.01f) << text;

    // G#9 and Cb-1 lie one semitone outside the range C-1 to G9, and 4294967300 is 2^32 + 4, which
    // would wrap round to octave 4 in 32 bits.
    for (const auto* text : { "", "H4", "1000", "G#9", "Cb-1", "C4.5", "C4294967300" })
        EXPECT_EQ (parseNoteFrequency (text), -1.0f) << text;
}

} // namespace Thudmesh
