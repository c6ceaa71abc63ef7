/*
 * Fetches one web address on the caller's thread and gives an empty block for any failure. On
 * Linux and BSD it drives curl itself: it pins the library once, sets up a request, then
 * alternates between transferring and polling until the reply ends or a stop wakes the poll.
 * Elsewhere it reads a JUCE stream, which a stop cancels.
 */
#include "platform/WebRequest.h"

#if JUCE_LINUX || JUCE_BSD
#include <curl/curl.h>
#include <dlfcn.h>
#endif

namespace Thudmesh
{

namespace
{
constexpr int timeoutMs = 8000;
constexpr int httpOk = 200;
constexpr size_t maxBodyBytes = 256 * 1024;
} // namespace

#if JUCE_LINUX || JUCE_BSD
// Not through WebInputStream, which here sleeps through a cancel while it connects and waits for a slow name lookup.
namespace
{
constexpr long maxRedirects = 5;

// Finds the library's path from the address of one of its functions. RTLD_NOLOAD then loads
// nothing new, and RTLD_NODELETE marks the copy already in memory as never to be unloaded.
bool loadCurlForGood()
{
    // An abandoned name lookup ends on a thread of the library, which therefore has to outlast the plug-in.
    Dl_info library {};

    return dladdr (curl_easy_strerror (CURLE_OK), &library) != 0
           && dlopen (library.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE) != nullptr
           && curl_global_init (CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

size_t appendToBody (char* data, size_t, size_t numBytes, void* target)
{
    auto& body = *static_cast<juce::MemoryBlock*> (target);

    // A body of exactly 262,144 bytes still fits. With 262,000 held, a piece of 144 is taken and
    // one of 145 is refused.
    if (body.getSize() + numBytes > maxBodyBytes)
        return 0; // fails the request

    body.append (data, numBytes);
    return numBytes;
}

void describeRequest (CURL* request, const juce::String& url, juce::MemoryBlock& body)
{
    curl_easy_setopt (request, CURLOPT_URL, url.toRawUTF8());
    curl_easy_setopt (request, CURLOPT_USERAGENT, "curl/" LIBCURL_VERSION);
    curl_easy_setopt (request, CURLOPT_WRITEFUNCTION, appendToBody);
    curl_easy_setopt (request, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt (request, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt (request, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt (request, CURLOPT_CONNECTTIMEOUT_MS, long { timeoutMs });
    // This limit spans the whole transfer, connecting included, hence 16 seconds in all.
    curl_easy_setopt (request, CURLOPT_TIMEOUT_MS, 2 * long { timeoutMs }); // as long again for the reply
    curl_easy_setopt (request, CURLOPT_NOSIGNAL, 1L);

#if CURL_AT_LEAST_VERSION(7, 87, 0)
    curl_easy_setopt (request, CURLOPT_QUICK_EXIT, 1L); // abandons a name lookup
#endif
}

bool runUntilDoneOrStopped (CURLM* transfers, std::stop_token stop)
{
    // Another thread may call curl_multi_wakeup during a poll. A wake-up that comes between the
    // loop's check and its poll is not lost, since it ends the next poll at once.
    const std::stop_callback wakeUp (stop, [transfers] { curl_multi_wakeup (transfers); });
    int numRunning = 0, numMessagesLeft = 0;

    while (! stop.stop_requested() && curl_multi_perform (transfers, &numRunning) == CURLM_OK && numRunning > 0)
        if (curl_multi_poll (transfers, nullptr, 0, timeoutMs, nullptr) != CURLM_OK)
            break;

    // The count of running transfers also falls to 0 when one fails, so success is read from the
    // transfer's own message.
    const auto* message = curl_multi_info_read (transfers, &numMessagesLeft);
    return message != nullptr && message->msg == CURLMSG_DONE && message->data.result == CURLE_OK;
}
} // namespace

juce::MemoryBlock fetchUrl (const juce::String& url, std::stop_token stop)
{
    if (static const bool isLoaded = loadCurlForGood(); ! isLoaded)
        return {};

    juce::MemoryBlock body;
    // Locals die in reverse order, so the request goes before the transfers, and both before the
    // body it writes to.
    const std::unique_ptr<CURLM, CURLMcode (*) (CURLM*)> transfers (curl_multi_init(), curl_multi_cleanup);
    const std::unique_ptr<CURL, void (*) (CURL*)> request (curl_easy_init(), curl_easy_cleanup);

    if (transfers == nullptr || request == nullptr)
        return {};

    describeRequest (request.get(), url, body);
    curl_multi_add_handle (transfers.get(), request.get());
    long status = 0;

    if (runUntilDoneOrStopped (transfers.get(), stop))
        curl_easy_getinfo (request.get(), CURLINFO_RESPONSE_CODE, &status);

    curl_multi_remove_handle (transfers.get(), request.get());
    return status == httpOk ? body : juce::MemoryBlock();
}
#else
juce::MemoryBlock fetchUrl (const juce::String& url, std::stop_token stop)
{
    juce::WebInputStream stream (juce::URL (url), false);
    const std::stop_callback cancel (stop, [&stream] { stream.cancel(); });
    juce::MemoryBlock body;

    // Reading one byte past the limit tells a body that is too long from one that just fits.
    if (stream.withConnectionTimeout (timeoutMs).connect (nullptr) && stream.getStatusCode() == httpOk)
        stream.readIntoMemoryBlock (body, (juce::int64) maxBodyBytes + 1);

    return body.getSize() <= maxBodyBytes ? body : juce::MemoryBlock();
}
#endif

} // namespace Thudmesh
