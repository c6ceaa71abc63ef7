#include "platform/UpdateChecker.h"

#include "platform/SafeReaders.h"
#include "platform/SafeWriters.h"
#include "platform/UserFolders.h"
#include "platform/WebRequest.h"

#include <juce_events/juce_events.h>

namespace Thudmesh
{

namespace
{
constexpr int maxReplyBrackets = 512; // the JSON parser recurses on each one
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

juce::var fetchUrlAsJson (const juce::String& url, std::stop_token stop)
{
    const auto body = fetchUrl (url, stop);
    const auto text = juce::String::createStringFromData (body.getData(), (int) body.getSize());

    return text.retainCharacters ("[{").length() <= maxReplyBrackets ? juce::JSON::parse (text) : juce::var();
}

UpdateChecker::Info interpretReply (const juce::var& reply, const juce::String& currentVersion)
{
    const auto field = [&reply] (const char* key) { return reply[key].toString().trim(); };

    UpdateChecker::Info result;
    result.done = true;
    result.currentVersion = currentVersion;

    if (field ("status") != "ok")
        return result;

    result.latestVersion = field ("version");
    result.downloadUrl = field ("url_windows");
    result.notes = field ("notes");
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
