/*
 * Checks how numbers are read from stored text and values. Ordinary text must give exactly what
 * juce::String gives, while numbers with huge exponents or too many digits are held to fixed
 * results. Doubles out of range become infinity or 0, but whole numbers outside int give the
 * caller's fallback.
 */
#include "model/StoredNumbers.h"

#include <gmock/gmock.h>

namespace Thudmesh
{
TEST (StoredNumbers, OrdinaryNumbersReadAsTheFrameworkReadsThem)
{
    // Leading blanks are skipped and reading stops at the first character that does not fit, so
    // "12abc" is 12 and "3e" is 3. Text without digits is 0, and so is the subnormal 4.9e-324.
    const std::pair<const char*, double> cases[] {
        { "0", 0 },
        { "0.50000", 0.5 },
        { "-1.00000", -1 },
        { "  +2.5e3", 2500 },
        { "8000", 8000 },
        { "1E-5", 1e-5 },
        { ".25", 0.25 },
        { "7.", 7 },
        { "-0.000125", -0.000125 },
        { "12abc", 12 },
        { "3e", 3 },
        { "0.1234567890123456789", 0.12345678901234568 },
        { "123456789012345678901234", 1.2345678901234568e23 },
        { "1.7976931348623157e308", 1.7976931348623157e308 },
        { "4.9e-324", 0 },
        { "abc", 0 },
        { "", 0 },
        { "-", 0 },
    };

    for (const auto& [text, value] : cases)
    {
        EXPECT_EQ (readNumber (text), value) << text;
        EXPECT_EQ (readNumber (text), juce::String (text).getDoubleValue()) << text;
    }

    // NaN equals nothing, itself included, so it cannot be a row of the table.
    EXPECT_TRUE (std::isnan (readNumber ("nan")));
    EXPECT_EQ (readNumber ("-inf"), -std::numeric_limits<double>::infinity());

    // The fallback 99 appears in no row: "x" and "+-5" hold no number but read as 0.
    const std::pair<const char*, int> wholeCases[] {
        { "0", 0 }, { "63", 63 }, { " -1", -1 }, { "12.7", 12 }, { "2147483647", 2147483647 },
        { "x", 0 }, { "+5", 5 },  { "+-5", 0 },
    };

    for (const auto& [text, value] : wholeCases)
    {
        EXPECT_EQ (readWholeNumber (text, 99), value) << text;
        EXPECT_EQ (readWholeNumber (text, 99), juce::String (text).getIntValue()) << text;
    }
}

TEST (StoredNumbers, NumbersBeyondTheFrameworksCountersReadAsTheirLimits)
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    // 55555555555555555555 exceeds 64 bits yet is an ordinary double. In the row after it, the
    // exponent is already the largest int before the 19 digits add their own scale.
    const std::pair<const char*, double> cases[] {
        { "1e99999999999", infinity },
        { "-2E5555555555", -infinity },
        { "1e-99999999999", 0 },
        { "55555555555555555555", 5.5555555555555555e19 },
        { "1234567890123456789e2147483647", infinity },
        { "1e400", infinity },
        { "1e-400", 0 },
        { "9e308", infinity },
    };

    for (const auto& [text, value] : cases)
        EXPECT_EQ (readNumber (text), value) << text;

    // The lowest int is still a value; one further, -2147483649, gives the fallback.
    EXPECT_EQ (readWholeNumber ("-2147483648", 99), std::numeric_limits<int>::min());

    for (const auto* text : { "2147483648", "-2147483649", "99999999999999999999" })
        EXPECT_EQ (readWholeNumber (text, 99), 99) << text;

    EXPECT_EQ (wholeNumberIn (1e30, 7), 7);
    EXPECT_EQ (wholeNumberIn ("12", 7), 12);
    EXPECT_EQ (numberIn ("1e99999999999"), infinity);
}
} // namespace Thudmesh
