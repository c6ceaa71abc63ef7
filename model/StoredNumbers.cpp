/*
 * Converts text and variant values to double or int, taking text through hand-written parsing over
 * the standard character conversions. The two variant readers at the end choose a route by stored
 * type: strings go to the text readers, other types to the variant's own conversions. Text readers
 * skip leading whitespace, read the longest numeric start and ignore what follows, so text without
 * a number gives 0. Only the int readers take a fallback, for values that don't fit.
 */
#include "model/StoredNumbers.h"

#include <charconv>
#include <string_view>

namespace Thudmesh
{
namespace
{
// The framework keeps this many significant digits and drops the rest.
constexpr int keptDigits = 18;

// Beyond these a double is infinite or zero; the framework gives up on them before converting.
constexpr int largestExponent = std::numeric_limits<double>::max_exponent10 + 1;
constexpr int smallestExponent = std::numeric_limits<double>::min_exponent10 - 1;

bool isSpace (char c) noexcept
{
    return c == ' ' || (c >= 9 && c <= 13);
}

bool isDigit (char c) noexcept
{
    return c >= '0' && c <= '9';
}

std::string_view withoutLeadingSpace (std::string_view text) noexcept
{
    while (! text.empty() && isSpace (text.front()))
        text.remove_prefix (1);

    return text;
}

// Matches a prefix, ignoring case in text only, so word must be lower case. "Infinity" therefore
// matches "inf".
bool startsWithWord (std::string_view text, std::string_view word) noexcept
{
    return text.size() >= word.size()
           && std::equal (word.begin(), word.end(), text.begin(),
                          [] (char a, char b) { return a == (char) juce::CharacterFunctions::toLowerCase (b); });
}

// The view points into the string's own storage, so the string must outlive it.
std::string_view textOf (const juce::String& text) noexcept
{
    return { text.toRawUTF8(), text.getNumBytesAsUTF8() };
}
} // namespace

double readNumber (const juce::String& whole) noexcept
{
    constexpr auto infinity = std::numeric_limits<double>::infinity();

    auto text = withoutLeadingSpace (textOf (whole));
    const bool isNegative = text.starts_with ('-');

    if (isNegative || text.starts_with ('+'))
        text.remove_prefix (1);

    if (startsWithWord (text, "nan"))
        return std::numeric_limits<double>::quiet_NaN();

    if (startsWithWord (text, "inf"))
        return isNegative ? -infinity : infinity;

    // As the framework does: the sign, at most 18 significant digits and the point, then the exponent.
    std::array<char, keptDigits + 16> digits {};
    size_t length = 0;
    int numKept = 0;
    long long exponent = 0; // of the digits that were dropped before the point, then of the whole
    bool hasPoint = false, hasLeadingZeros = false;

    if (isNegative)
        digits[length++] = '-';

    for (; ! text.empty(); text.remove_prefix (1))
    {
        const char c = text.front();

        if (c == '.' && ! hasPoint)
        {
            hasPoint = true;
            digits[length++] = '.';
        }
        else if (! isDigit (c))
        {
            break;
        }
        else if (numKept >= keptDigits)
        {
            // A dropped digit before the point still scales the value: 19 whole digits keep 18 and
            // add 1 to the exponent. After the point it only loses precision.
            exponent += hasPoint ? 0 : 1;
        }
        else if (numKept == 0 && c == '0' && ! hasPoint)
        {
            // Zeros before the first kept digit don't use up the 18, but zeros after the point do:
            // 0.05 is stored as ".05" and counts two.
            hasLeadingZeros = true;
        }
        else
        {
            digits[length++] = c;
            ++numKept;
        }
    }

    if (numKept == 0 && ! hasLeadingZeros)
        return 0.0;

    if (text.starts_with ('e') || text.starts_with ('E'))
    {
        text.remove_prefix (1);
        const bool isNegativeExponent = text.starts_with ('-');

        if (isNegativeExponent || text.starts_with ('+'))
            text.remove_prefix (1);

        // Saturates long before it could overflow: anything past the limits is infinite or zero anyway.
        long long written = 0;

        for (; ! text.empty() && isDigit (text.front()); text.remove_prefix (1))
            written = std::min (written * 10 + (text.front() - '0'), 1LL << 40);

        exponent += isNegativeExponent ? -written : written;
    }

    if (exponent < smallestExponent)
        return isNegative ? -0.0 : 0.0;

    if (exponent > largestExponent)
        return isNegative ? -infinity : infinity;

    // At most a sign, 18 digits, a point, the 'e' and a four-character exponent such as -308 are
    // written, 25 of the 34 places. The range checks above keep the exponent that short.
    digits[length++] = 'e';
    const auto* end = std::to_chars (digits.data() + length, digits.data() + digits.size(), exponent).ptr;
    double value = 0;

    // Plain "0" leaves no digits in the buffer, so parsing fails with another error and value
    // keeps its initial 0.
    if (std::from_chars (digits.data(), end, value).ec != std::errc::result_out_of_range)
        return value;

    // An out-of-range result leaves value untouched, so the exponent's sign tells overflow from
    // underflow: "10e308" passes the limit check but ends here as infinity.
    const double magnitude = exponent > 0 ? infinity : 0.0;
    return isNegative ? -magnitude : magnitude;
}

int readWholeNumber (const juce::String& whole, int fallback) noexcept
{
    auto text = withoutLeadingSpace (textOf (whole));

    // from_chars accepts a minus but no plus. Requiring a digit next makes "+-5" read as 0 rather
    // than -5.
    if (text.starts_with ('+') && text.size() > 1 && isDigit (text[1]))
        text.remove_prefix (1);

    int value = 0;
    const auto result = std::from_chars (text.data(), text.data() + text.size(), value);

    if (result.ec == std::errc::result_out_of_range)
        return fallback;

    // Parsing stops at the first non-digit, so "12.7" gives 12.
    return result.ec == std::errc() ? value : 0;
}

double numberIn (const juce::var& stored) noexcept
{
    return stored.isString() ? readNumber (stored.toString()) : (double) stored;
}

int wholeNumberIn (const juce::var& stored, int fallback) noexcept
{
    if (stored.isString())
        return readWholeNumber (stored.toString(), fallback);

    if (stored.isDouble() || stored.isInt64())
    {
        // Casting a double outside int's range is undefined, so the size is tested first. The cast
        // then truncates towards zero: 2.9 gives 2.
        const auto value = (double) stored;

        // Not a number fails the comparison too.
        return std::abs (value) < std::numeric_limits<int>::max() ? (int) value : fallback;
    }

    return stored;
}
} // namespace Thudmesh
