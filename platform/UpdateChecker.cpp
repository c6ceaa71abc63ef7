#include "platform/UpdateChecker.h"

#include "platform/SafeReaders.h"
#include "platform/SafeWriters.h"
#include "platform/UserFolders.h"
#include "platform/WebRequest.h"

#include <juce_events/juce_events.h>

#include <charconv>

namespace Thudmesh
{

namespace
{
constexpr int maxReplyBrackets = 512; // the JSON parser recurses on each one

// What a notice can show in a dialog: a longer version is no version, longer notes are cut.
constexpr int maxVersionLength = 32, maxNotesLength = 4096;
constexpr auto skipVersionKey = "skipVersion";

juce::File skipFile()
{
    return getUserFolder().getChildFile ("update.xml");
}

bool isSkipped (const juce::String& version)
{
    const auto skipped = parseXmlSafely (skipFile());
    return skipped != nullptr && skipped->getStringAttribute (skipVersionKey) == version;
}

bool isDigit (char c)
{
    return c >= '0' && c <= '9';
}

/** The run of digits that starts the text, which it takes off. */
std::string_view takeDigits (std::string_view& text)
{
    const auto run = text.substr (0, std::min (text.find_first_not_of ("0123456789"), text.size()));
    text.remove_prefix (run.size());
    return run;
}

template <typename Number>
std::optional<Number> valueOf (std::string_view digits)
{
    Number value {};
    const auto result = std::from_chars (digits.data(), digits.data() + digits.size(), value);
    return result.ec == std::errc() ? std::optional (value) : std::nullopt;
}

/** Whether the framework's reader can read the number at the start of the text, which it takes off. It keeps the
    digits before any point in a 64-bit integer and the exponent in an int, without a check, and the first 18
    significant digits only, adding one to the exponent for each digit dropped before the point.
*/
bool isReadableNumber (std::string_view& text)
{
    const auto whole = takeDigits (text);

    if (! valueOf<juce::int64> (whole))
        return false;

    if (text.starts_with ('.'))
    {
        text.remove_prefix (1);
        takeDigits (text);
    }

    if (! text.starts_with ('e') && ! text.starts_with ('E'))
        return true;

    text.remove_prefix (1);
    const bool isPositive = ! text.starts_with ('-');

    if (text.starts_with ('-') || text.starts_with ('+'))
        text.remove_prefix (1);

    const auto significant = whole.substr (std::min (whole.find_first_not_of ('0'), whole.size()));
    const int dropped = std::max ((int) significant.size() - 18, 0);
    const auto exponent = takeDigits (text);
    const auto written = exponent.empty() ? std::optional (0) : valueOf<int> (exponent);

    return written && (! isPositive || *written <= std::numeric_limits<int>::max() - dropped);
}

/** Whether the framework can read every number outside the strings of a JSON text. */
bool hasOnlyReadableNumbers (std::string_view text)
{
    for (char quote = 0; ! text.empty();)
    {
        const char c = text.front();

        if (quote == 0 && isDigit (c))
        {
            if (! isReadableNumber (text))
                return false;

            continue;
        }

        // The framework takes whatever follows a minus for the number's first digit.
        if (quote == 0 && c == '-' && (text.size() < 2 || ! isDigit (text[1])))
            return false;

        if (quote != 0 && c == '\\')
            text.remove_prefix (std::min<size_t> (2, text.size()) - 1);
        else if (c == quote)
            quote = 0;
        else if (quote == 0 && (c == '"' || c == '\''))
            quote = c;

        text.remove_prefix (1);
    }

    return true;
}

juce::var fetchUrlAsJson (const juce::String& url, std::stop_token stop)
{
    const auto body = fetchUrl (url, stop);
    const auto text = juce::String::createStringFromData (body.getData(), (int) body.getSize());
    const bool isSafe = text.retainCharacters ("[{").length() <= maxReplyBrackets
                        && hasOnlyReadableNumbers ({ text.toRawUTF8(), text.getNumBytesAsUTF8() });

    return isSafe ? juce::JSON::parse (text) : juce::var();
}

UpdateChecker::Info interpretReply (const juce::var& reply, const juce::String& currentVersion)
{
    const auto field = [&reply] (const char* key) { return reply[key].toString().trim(); };

    UpdateChecker::Info result;
    result.done = true;
    result.currentVersion = currentVersion;

    if (field ("status") != "ok")
        return result;

    const auto version = field ("version");

    if (version.length() > maxVersionLength)
        return result;

    result.latestVersion = version;
    result.downloadUrl = field ("url_windows");
    result.notes = field ("notes").substring (0, maxNotesLength).trimEnd();
    result.updateAvailable =
        compareVersionStrings (result.latestVersion, currentVersion) > 0 && ! isSkipped (result.latestVersion);

    if (result.downloadUrl.isEmpty())
        result.downloadUrl = BuildSettings::homePage();

    return result;
}
} // namespace

void UpdateChecker::run (std::stop_token stop, const juce::String& endpoint, const juce::String& currentVersion,
                         const std::shared_ptr<Info>& info)
{
    const auto result = interpretReply (fetchUrlAsJson (endpoint, stop), currentVersion);

    if (! stop.stop_requested())
        juce::MessageManager::callAsync ([info, result] { *info = result; });
}

void UpdateChecker::launch (const juce::String& currentVersion, std::shared_ptr<Info> info,
                            const juce::String& endpoint)
{
    info->currentVersion = currentVersion;
    info->done = endpoint.isEmpty();

    if (! info->done)
        job = std::jthread (run, endpoint, currentVersion, std::move (info));
}

int compareVersionStrings (const juce::String& a, const juce::String& b)
{
    const auto partsOfA = juce::StringArray::fromTokens (a, ".", {});
    const auto partsOfB = juce::StringArray::fromTokens (b, ".", {});
    const auto numberIn = [] (const juce::String& part)
    { return part.initialSectionContainingOnly ("0123456789").getDoubleValue(); };

    for (int i = 0; i < std::max (partsOfA.size(), partsOfB.size()); ++i)
        if (const auto order = numberIn (partsOfA[i]) <=> numberIn (partsOfB[i]); std::is_neq (order))
            return std::is_gt (order) ? 1 : -1;

    return 0;
}

void writeSkipVersion (const juce::String& version)
{
    juce::XmlElement document ("UPDATE");
    document.setAttribute (skipVersionKey, version);

    // If this fails the version is simply offered again.
    std::ignore = writeXmlSafely (skipFile(), document);
}

} // namespace Thudmesh
