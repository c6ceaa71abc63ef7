#include "platform/UpdateChecker.h"

#include "platform/SafeReaders.h"
#include "platform/SafeWriters.h"
#include "platform/UserFolders.h"

#include <juce_events/juce_events.h>

namespace Thudmesh
{

namespace
{
constexpr int connectionTimeoutMs = 8000;
constexpr int httpOk = 200;
constexpr int maxReplyBytes = 256 * 1024;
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

/** Takes the stream, not the address, so that another thread can cancel it. */
juce::var fetchUrlAsJson (juce::WebInputStream& stream)
{
    if (! stream.withConnectionTimeout (connectionTimeoutMs).connect (nullptr) || stream.getStatusCode() != httpOk)
        return {};

    juce::MemoryBlock body (maxReplyBytes);
    const auto numBytes = stream.read (body.getData(), maxReplyBytes);
    const auto text = juce::String::createStringFromData (body.getData(), numBytes);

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

class UpdateChecker::Job final : public juce::Thread
{
public:
    Job (const juce::String& endpoint, std::shared_ptr<Info> infoToFill)
        : Thread ("Update check"), stream (juce::URL (endpoint), false), currentVersion (infoToFill->currentVersion),
          info (std::move (infoToFill))
    {
        startThread();
    }

    ~Job() override
    {
        cancel();
        waitForThreadToExit (-1);
    }

    void cancel()
    {
        signalThreadShouldExit();
        stream.cancel();
    }

private:
    void run() override
    {
        const auto result = interpretReply (fetchUrlAsJson (stream), currentVersion);

        if (! threadShouldExit())
            juce::MessageManager::callAsync ([target = info, result] { *target = result; });
    }

    juce::WebInputStream stream;
    const juce::String currentVersion;
    const std::shared_ptr<Info> info;
};

/** A cancelled request can take a moment to notice. Its job waits here, so that removing a plug-in from
    a track never has to; whatever still runs is joined when the framework shuts down.
*/
class UpdateChecker::RunningJobs final : private juce::DeletedAtShutdown
{
public:
    ~RunningJobs() override { clearSingletonInstance(); }

    void add (std::shared_ptr<Job> job)
    {
        const juce::ScopedLock scopedLock (lock);
        std::erase_if (jobs, [] (const auto& other) { return ! other->isThreadRunning(); });
        jobs.push_back (std::move (job));
    }

    JUCE_DECLARE_SINGLETON_INLINE (RunningJobs, false)

private:
    juce::CriticalSection lock;
    std::vector<std::shared_ptr<Job>> jobs;
};

UpdateChecker::~UpdateChecker()
{
    if (const auto running = job.lock())
        running->cancel();
}

void UpdateChecker::launch (const juce::String& currentVersion, std::shared_ptr<Info> info,
                            const juce::String& endpoint)
{
    info->currentVersion = currentVersion;
    info->done = endpoint.isEmpty();

    if (info->done)
        return;

    auto started = std::make_shared<Job> (endpoint, std::move (info));
    job = started;
    RunningJobs::getInstance()->add (std::move (started));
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
