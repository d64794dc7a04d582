/*
 * Runs an update check against a small HTTP server on the loopback address and checks what goes
 * over the wire and what ends up in the state file. Building a check over a due state file stamps
 * the attempt and starts the request on a worker; collectResult() then takes the answer over on
 * the test's thread and merges it into the file. Each test therefore starts its server first,
 * makes the check, and waits through collect() before reading the file. The last tests keep the
 * server silent to see a hanging request ended by destruction or by its deadline.
 */
#include "UpdateTestSupport.h"

using quorin::UpdateCheck;
using quorin::UpdateState;
using Connection = LoopbackServer::Connection;
using Request = LoopbackServer::Request;

namespace
{
class UpdateRequest : public UpdateCheckFixture
{
};

TEST_F(UpdateRequest, AsksOnceWithTheProductsPathAndHost)
{
    // The base address may bring its own path and a trailing slash: "/svc/" must give
    // /svc/api/latest, with neither the path lost nor the slash doubled.
    for (const std::string suffix : { "", "/svc/" })
    {
        SCOPED_TRACE(suffix);
        // Without this the first round's stamp would still be in the file, and the second check,
        // with the same clock, would not be due.
        stateFile.deleteFile();
        LoopbackServer server(answer(good()));
        auto check = makeCheck(server.base() + suffix);
        EXPECT_EQ(UpdateCheck::readState(stateFile).at, now) << "the attempt is stamped before the request";
        ASSERT_TRUE(collect(*check, server));
        // The requests are read only after collect(), when the exchange is over, so a second
        // request or connection would show in the counts.
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].line,
                  suffix.empty() ? "GET /api/latest?p=zqvq5 HTTP/1.1" : "GET /svc/api/latest?p=zqvq5 HTTP/1.1");
        EXPECT_EQ(requests[0].host, "127.0.0.1:" + std::to_string(server.port()));
        EXPECT_EQ(server.connections(), 1);
    }
}

TEST_F(UpdateRequest, AValidAnswerIsMergedIntoTheFileWithItsTime)
{
    // An "at" of 0 lies more than a day before the test's clock, so the check is due as soon as it
    // is made.
    writeState(true, 3, 5, 0, 11);
    LoopbackServer server(answer(good()));
    auto check = makeCheck(server.base());
    const auto stamped = now;
    writeState(true, 4, 5, stamped, 11); // another copy hides build 4 meanwhile
    // Moving the clock between the stamp and the answer tells the two times apart: "at" stays at
    // the stamp, while okAt becomes the stamp plus 250.
    now += 250;
    ASSERT_TRUE(collect(*check, server));
    // The hidden build is 4, from the file, and not the 3 the check read when it was made: an
    // answer changes only latest and okAt and keeps the rest as it stands on disk.
    const UpdateState expected{ true, 4, 7, stamped, now };
    EXPECT_EQ(check->state, expected);
    EXPECT_EQ(UpdateCheck::readState(stateFile), expected);
    EXPECT_FALSE(check->collectResult()) << "an answer is taken over once";
}

TEST_F(UpdateRequest, OnlyAnOkAnswerForThisProductWithABuildInRangeCounts)
{
    const auto json = [](const std::string& body) { return LoopbackServer::reply(200, body); };
    // Builds a valid object whose closing brace is the byte at the given position, counted from 1.
    // The start is 33 bytes long and the end 2, so position 4096 takes 4061 filler letters. One
    // byte more and the object is cut off before it closes, which is why 4097 stores nothing.
    const auto withBraceAt = [](int position)
    {
        const std::string start = R"({"prod":"zqvq5","build":7,"pad":")";
        return start + std::string((size_t)position - start.size() - 2, 'x') + "\"}";
    };
    // Each of these letters takes two bytes in UTF-8, so 3000 of them exceed 4096 bytes but stay
    // below 4096 characters. The reply still counts, which shows that the reading limit is in
    // characters.
    std::string accents;
    for (int i = 0; i < 3000; ++i)
        accents += "\xc3\xa9";
    struct Case
    {
        const char* name;
        std::string reply;
        int build; // 0: nothing is stored
    };
    const Case cases[] = {
        { "good", good(), 7 },
        { "other product", json(R"({"prod":"zqvq6","build":7})"), 0 },
        { "product as a number", json(R"({"prod":5,"build":7})"), 0 },
        { "no product", json(R"({"build":7})"), 0 },
        { "build 0", json(R"({"prod":"zqvq5","build":0})"), 0 },
        { "build 1", json(R"({"prod":"zqvq5","build":1})"), 1 },
        { "build 99999", json(R"({"prod":"zqvq5","build":99999})"), 99999 },
        { "build 100000", json(R"({"prod":"zqvq5","build":100000})"), 0 },
        { "build -1", json(R"({"prod":"zqvq5","build":-1})"), 0 },
        // 2^32 + 7: narrowing first would read it as build 7.
        { "build 4294967303", json(R"({"prod":"zqvq5","build":4294967303})"), 0 },
        { "build 4294967303 as text", json(R"({"prod":"zqvq5","build":"4294967303"})"), 0 },
        { "build 1e10", json(R"({"prod":"zqvq5","build":1e10})"), 0 },
        { "build 99999.5e3", json(R"({"prod":"zqvq5","build":99999.5e3})"), 0 },
        { "build 7.9", json(R"({"prod":"zqvq5","build":7.9})"), 7 },
        { "build as text", json(R"({"prod":"zqvq5","build":"8"})"), 8 },
        { "404", LoopbackServer::reply(404, R"({"prod":"zqvq5","build":7})"), 0 },
        { "500", LoopbackServer::reply(500, R"({"prod":"zqvq5","build":7})"), 0 },
        { "not json", json("build 7"), 0 },
        { "an array", json(R"([{"prod":"zqvq5","build":7}])"), 0 },
        { "brace at 4096", json(withBraceAt(4096)), 7 },
        { "brace at 4097", json(withBraceAt(4097)), 0 },
        { "6000 bytes, 3036 characters", json(R"({"prod":"zqvq5","build":7,"pad":")" + accents + "\"}"), 7 },
        { "4096 brackets", json(std::string(4096, '[')), 0 },
        { "closed without an answer", "", 0 },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        stateFile.deleteFile();
        // The okAt of 11 is a marker: a refused answer must leave it alone, and an accepted one
        // replaces it with the clock's time. The "at" of 0 makes the check due in each round.
        writeState(true, 0, 0, 0, 11);
        LoopbackServer server(
            [&c](Connection& connection, const Request&, int)
            {
                // An empty reply sends no status line at all, and closing the connection then ends
                // the wait on the client's side.
                connection.send(c.reply);
                if (c.reply.empty())
                    connection.close();
            });
        auto check = makeCheck(server.base());
        // A build of 0 in the table means refusal, so the one column gives all three expectations:
        // whether collect() reports an answer, which build is stored and whether okAt moves.
        EXPECT_EQ(collect(*check, server), c.build > 0);
        EXPECT_EQ(UpdateCheck::readState(stateFile).latest, c.build);
        EXPECT_EQ(UpdateCheck::readState(stateFile).okAt, c.build > 0 ? now : 11);
    }
}

TEST_F(UpdateRequest, FollowsTwoRedirectsButNotThree)
{
    for (const int redirects : { 2, 3 })
    {
        SCOPED_TRACE(redirects);
        stateFile.deleteFile();
        LoopbackServer server(
            [redirects](Connection& c, const Request&, int n)
            {
                // The script's last argument counts requests from 0. With two redirects, requests
                // 0 and 1 are sent on to /r1 and /r2 and request 2 gets the answer; with three,
                // request 2 is sent on to /r3, which the client must not ask for.
                if (n < redirects)
                    c.send(LoopbackServer::reply(302, "", "Location: /r" + std::to_string(n + 1) + "\r\n"));
                else
                    c.send(good());
            });
        auto check = makeCheck(server.base());
        EXPECT_EQ(collect(*check, server), redirects == 2);
        const auto requests = server.requests();
        // Both rounds end at three requests: the first because the third is answered, the second
        // because the client gives up there.
        ASSERT_EQ(requests.size(), 3u);
        EXPECT_EQ(requests[1].path(), "/r1");
        EXPECT_EQ(requests[2].path(), "/r2");
    }
}

TEST_F(UpdateRequest, AHundredMegabyteReplyIsReadOnlyAsFarAsItIsParsed)
{
    constexpr long long hundredMegabytes = 100LL << 20;
    LoopbackServer server(
        [](Connection& c, const Request&, int)
        {
            // No Content-Length is given, so the client cannot tell the size beforehand and has to
            // stop by its own limit. The object comes first and only blanks follow, so the part
            // that is read still parses.
            if (!c.send("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n"
                        R"({"prod":"zqvq5","build":7})"))
                return;
            const std::string spaces(64 * 1024, ' ');
            // Up to 1600 blocks of 64 KiB make the hundred megabytes. The loop ends early once
            // send() fails, which is how the server learns that the client has gone.
            for (long long sent = 0; sent < hundredMegabytes && c.send(spaces); sent += (long long)spaces.size())
            {
            }
            c.close();
        });
    const auto start = juce::Time::getMillisecondCounterHiRes();
    auto check = makeCheck(server.base());
    EXPECT_TRUE(collect(*check, server));
    EXPECT_LT(juce::Time::getMillisecondCounterHiRes() - start, 5000.0);
    EXPECT_LT(server.bytesSent(), hundredMegabytes / 4) << "the client stops reading long before the end";
    RecordProperty("bytesSent", std::to_string(server.bytesSent()));
    EXPECT_EQ(UpdateCheck::readState(stateFile).latest, 7);
}

// The server takes the request and never answers.
LoopbackServer::Script silence()
{
    // A minute is far longer than the tests wait, so a connection that ends in time was ended by
    // the client.
    return [](Connection& c, const Request&, int) { c.wait(60000); };
}

TEST_F(UpdateRequest, DestructionDuringAHangingRequestEndsItWithinASecond)
{
    LoopbackServer server(silence());
    auto check = makeCheck(server.base());
    ASSERT_TRUE(server.waitUntil([&] { return server.requests().size() == 1; }, 3000));
    // The server has the request by now; the pause lets the worker settle into waiting for the
    // reply, so that destruction meets it there.
    juce::Thread::sleep(300);
    const auto start = juce::Time::getMillisecondCounterHiRes();
    check.reset();
    RecordProperty("destructionMs", std::to_string(juce::roundToInt(juce::Time::getMillisecondCounterHiRes() - start)));
    // Cancelling closes the connection at once; the worker then leaves JUCE's curl loop at the end
    // of its current wait, which is at most a second.
    EXPECT_LT(juce::Time::getMillisecondCounterHiRes() - start, 1500.0);
    // Destruction must also close the socket and not just return: the server has to see the
    // connection end.
    EXPECT_TRUE(server.waitUntil([&] { return server.allConnectionsEnded(); }, 1000));
}

TEST_F(UpdateRequest, ARequestOpenPastItsDeadlineIsCancelledByTheNextCollect)
{
    LoopbackServer server(silence());
    auto check = makeCheck(server.base());
    ASSERT_TRUE(server.waitUntil([&] { return server.requests().size() == 1; }, 3000));
    // The deadline is measured on the test's clock, so no real time has to pass. A request exactly
    // requestDeadlineMs old is still left open; one millisecond more and it is cancelled.
    now += UpdateCheck::requestDeadlineMs;
    EXPECT_FALSE(check->collectResult());
    EXPECT_FALSE(server.waitUntil([&] { return server.allConnectionsEnded(); }, 300)) << "not yet at the deadline";
    now += 1;
    const auto start = juce::Time::getMillisecondCounterHiRes();
    // The cancelling happens inside collectResult(), so a request stays open past its deadline
    // until someone calls it. It returns false because a cancelled request brings no answer, and
    // okAt stays 0.
    EXPECT_FALSE(check->collectResult());
    EXPECT_TRUE(server.waitUntil([&] { return server.allConnectionsEnded(); }, 1500));
    EXPECT_LT(juce::Time::getMillisecondCounterHiRes() - start, 1500.0);
    EXPECT_EQ(UpdateCheck::readState(stateFile).okAt, 0);
}
} // namespace
