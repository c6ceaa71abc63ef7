/*
 * Runs the update checker against a small HTTP server on loopback. Each test starts a Server with
 * a canned reply, launches a check as version 0.2.2 and pumps messages until the shared Info is
 * done. The cases cover version order, bad or oversized replies, the skipped version, and a
 * checker destroyed in the middle of a request. The server works on its own thread and shares its
 * request text and two atomic flags with the test.
 */
#include "platform/UpdateChecker.h"
#include "platform/UserFolders.h"
#include "tests/support/TestProcessor.h"
#include "tests/support/Window.h"

#include <gmock/gmock.h>

#include <thread>

namespace Thudmesh
{

namespace
{
/** Serves one request on loopback. Without a status it takes the request and never answers. */
class Server
{
public:
    Server (std::optional<int> status, const juce::String& body)
    {
        // Port 0 lets the system pick a free one, so the endpoint can be built only after this
        // call. The thread starts last because it uses the listener, and it captures copies of
        // status and body, which may be temporaries of the caller.
        listener.createListener (0, "127.0.0.1");
        endpoint = "http://127.0.0.1:" + juce::String (listener.getBoundPort()) + "/api/latest_version.php";
        thread = std::jthread ([=, this] (std::stop_token stop) { serve (status, body, stop); });
    }

    juce::String endpoint;
    std::string request;
    std::atomic<bool> wasAsked { false }, clientLeft { false };

private:
    static bool waitToRead (juce::StreamingSocket& socket, std::stop_token stop)
    {
        // Waiting in steps of 10 ms lets a stop request be noticed soon. 0 means a timeout; an
        // error counts as ready as well, and so does a peer that has hung up.
        while (! stop.stop_requested())
            if (socket.waitUntilReady (true, 10) != 0)
                return true;

        return false;
    }

    void serve (std::optional<int> status, const juce::String& body, std::stop_token stop)
    {
        // Accepting a connection blocks, so it is tried only once one is waiting; otherwise the
        // destructor could hang while it joins the thread.
        const std::unique_ptr<juce::StreamingSocket> client (
            waitToRead (listener, stop) ? listener.waitForNextConnection() : nullptr);

        if (client == nullptr || ! waitToRead (*client, stop))
            return;

        // The buffer starts zeroed and the read leaves its last byte alone, so the request always
        // ends in a zero. The request is stored before wasAsked is set: a test that has seen the
        // flag may read the text without a race.
        std::array<char, 2048> received {};
        client->read (received.data(), (int) received.size() - 1, false);
        request = received.data();
        wasAsked = true;

        if (! status)
        {
            // The client has nothing more to send while it waits, so the socket turns readable
            // when it closes. A stop of the server leaves the flag false.
            clientLeft = waitToRead (*client, stop);
            return;
        }

        // The lengths count characters, which equal bytes only for ASCII, so bodies must be plain
        // ASCII.
        const auto reply = "HTTP/1.1 " + juce::String (*status)
                           + " X\r\nContent-Length: " + juce::String (body.length()) + "\r\n\r\n" + body;
        client->write (reply.toRawUTF8(), reply.length());
    }

    juce::StreamingSocket listener;
    // Declared last and so destroyed first: the jthread asks for a stop and joins while the socket
    // and flags it uses still exist.
    std::jthread thread;
};

UpdateChecker::Info check (const juce::String& endpoint)
{
    const auto info = std::make_shared<UpdateChecker::Info>();
    UpdateChecker checker;
    checker.launch ("0.2.2", info, endpoint);
    // The result arrives through the message loop, which has to be pumped here. After 15 s the
    // expectation fails and the unfinished Info is returned.
    EXPECT_TRUE (pumpUntil ([&] { return info->done; }, 15000));
    return *info;
}

juce::String offering (const juce::String& version)
{
    return R"({ "status": "ok", "version": ")" + version + R"(" })";
}
} // namespace

TEST (UpdateChecker, ComparesVersionsPartByPart)
{
    // Parts compare as numbers, so 10 beats 2. Missing parts, negative parts and trailing letters
    // count for nothing: "1.2" equals "1.2.0" and "1.2b". 4294967296 is 2 to the 32nd, which would
    // wrap to 0 in 32 bits.
    const std::tuple<const char*, const char*, int> cases[] {
        { "0.2.10", "0.2.2", 1 }, { "1.10", "1.9", 1 }, { "1.2", "1.2.0", 0 }, { "1.2b", "1.2", 0 },
        { "1.2.0.1", "1.2", 1 },  { "", "0.0.1", -1 },  { "1.-5", "1.0", 0 },  { "4294967296", "1", 1 },
    };

    for (const auto& [a, b, order] : cases)
    {
        EXPECT_EQ (compareVersionStrings (a, b), order) << a << " against " << b;
        EXPECT_EQ (compareVersionStrings (b, a), -order) << b << " against " << a;
    }
}

TEST (UpdateChecker, ReportsANewerVersion)
{
    // The blanks around the version and the notes must be trimmed from the result.
    const Server server (
        200, R"({ "status": "ok", "version": " 0.2.10 ", "url_windows": "https://a.test/get", "notes": " Louder. " })");
    const auto info = check (server.endpoint);

    ASSERT_TRUE (server.wasAsked);
    EXPECT_TRUE (server.request.starts_with ("GET /api/latest_version.php HTTP/")) << server.request;
    EXPECT_TRUE (info.updateAvailable);
    EXPECT_EQ (info.currentVersion, "0.2.2");
    EXPECT_EQ (info.latestVersion, "0.2.10");
    EXPECT_EQ (info.downloadUrl, "https://a.test/get");
    EXPECT_EQ (info.notes, "Louder.");
}

TEST (UpdateChecker, StaysQuietWithoutAGoodReplyOfANewerVersion)
{
    // Version 9.0 is newer, so in its two rows it is the HTTP status or the "error" in the body
    // that silences the offer. The last row nests 200000 arrays, to be refused without exhausting
    // the stack.
    const std::pair<int, juce::String> replies[] {
        { 200, offering ("0.2.2") },
        { 200, offering ("0.2.1") },
        { 200, offering ("") },
        { 500, offering ("9.0") },
        { 200, offering ("9.0").replace ("ok", "error") },
        { 200, "<html>" },
        { 200, juce::String::repeatedString ("[", 200000) },
    };

    // The temporary Server lives to the end of the full expression, so it is still serving while
    // check waits.
    for (const auto& [status, body] : replies)
        EXPECT_FALSE (check (Server (status, body).endpoint).updateAvailable)
            << status << ' ' << body.substring (0, 50);

    // Here the Server is gone when the statement ends, and nothing listens on its port any more.
    const auto deadEndpoint = Server (200, offering ("9.0")).endpoint;
    EXPECT_FALSE (check (deadEndpoint).updateAvailable);
    EXPECT_FALSE (check ({}).updateAvailable);
}

TEST (UpdateChecker, TakesNoVersionLongerThanANoticeShowsAndCutsLongNotes)
{
    // As a number this is 9.0 and newer, so its length alone rules it out; the 32 characters of
    // the next version are accepted.
    const auto longVersion = "9." + juce::String::repeatedString ("0", 120'000);
    EXPECT_FALSE (check (Server (200, offering (longVersion)).endpoint).updateAvailable);
    EXPECT_TRUE (
        check (Server (200, offering ("9." + juce::String::repeatedString ("0", 30))).endpoint).updateAvailable);

    const auto notes = juce::String::repeatedString ("Louder. ", 25'000);
    const auto info =
        check (Server (200, R"({ "status": "ok", "version": "9.0", "notes": ")" + notes + "\" }").endpoint);
    EXPECT_TRUE (info.updateAvailable);
    // 512 repeats of the 8 characters make 4096, less the final blank.
    EXPECT_EQ (info.notes.length(), 4095); // cut after a full stop, and trimmed
    EXPECT_TRUE (notes.startsWith (info.notes));
}

TEST (UpdateChecker, RefusesAReplyWithANumberTooLongForTheFrameworksReader)
{
    // The offer around the numbers is valid, so whether it is taken depends on them alone.
    const auto withNumbers = [] (const char* numbers)
    { return R"({ "status": "ok", "version": "9.0", "sizes": [)" + juce::String (numbers) + "] }"; };

    // The limits are asymmetric: 9223372036854775807 passes, but -9223372036854775808 is refused
    // although 64 bits can hold it. Digits inside a string are no numbers, even after an escaped
    // quote, as the last row shows.
    const std::pair<juce::String, bool> replies[] {
        { "[55555555555555555555 ", false },
        { "[2E5555555555", false },
        { withNumbers ("1.5e99999999999"), false },
        { withNumbers ("-9223372036854775808"), false },
        { withNumbers ("1234567890123456789.0e2147483647"), false },
        { withNumbers ("-e555555555555555555"), false },
        { withNumbers ("- 5"), false },
        { withNumbers ("12345, -2.5e3, 9223372036854775807, 1e-999, 0.1e2147483647, 0"), true },
        { withNumbers (R"("55555555555555555555", "2E5555555555 \"1e99999999999")"), true },
    };

    for (const auto& [body, isOffered] : replies)
    {
        const auto info = check (Server (200, body).endpoint);
        // A refused reply still has to finish the check.
        EXPECT_TRUE (info.done);
        EXPECT_EQ (info.updateAvailable, isOffered) << body;
    }
}

TEST (UpdateChecker, SkipsOnlyTheVersionThatTheUserSkipped)
{
    writeSkipVersion ("0.3.0");
    EXPECT_FALSE (check (Server (200, offering ("0.3.0")).endpoint).updateAvailable);
    EXPECT_TRUE (check (Server (200, offering ("0.3.1")).endpoint).updateAvailable);

    // A damaged file skips nothing, so 0.3.0, silenced above, is offered again.
    getUserFolder().getChildFile ("update.xml").replaceWithText ("<UPDATE skipVersion=");
    EXPECT_TRUE (check (Server (200, offering ("0.3.0")).endpoint).updateAvailable);
}

TEST (UpdateChecker, HangsUpOnASilentServerWhenItsOwnerGoes)
{
    // With https the request is still connecting; with http it waits for the reply.
    for (const auto* scheme : { "https", "http" })
    {
        const Server server (std::nullopt, {});
        const auto info = std::make_shared<UpdateChecker::Info>();
        auto checker = std::make_unique<UpdateChecker>();
        // For https the server sees the opening bytes of the handshake as its request and leaves
        // them unanswered.
        checker->launch ("0.2.2", info, server.endpoint.replace ("http", scheme));
        ASSERT_TRUE (pumpUntil ([&] { return server.wasAsked.load(); }));
        pumpMessages (300); // past the short waits with which a connection begins

        // Left alone, the request would hold the line for 8 s and then post a result.
        const auto deadline = juce::Time::getCurrentTime() + juce::RelativeTime::seconds (5);
        // The deadline is taken first, so time spent in the destructor counts against it.
        checker.reset();
        EXPECT_TRUE (pumpUntil ([&] { return server.clientLeft.load(); }));
        EXPECT_TRUE (juce::Time::getCurrentTime() < deadline) << scheme;
        // Gives a result that was posted late the chance to arrive. The test shares ownership of
        // info, so it can still be read after the checker is gone.
        pumpMessages();
        EXPECT_FALSE (info->done);
    }
}

} // namespace Thudmesh
