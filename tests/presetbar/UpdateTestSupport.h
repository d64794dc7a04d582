#pragma once

#include "LoopbackServer.h"
#include "TestFolders.h"
#include "presetbar/UpdateCheck.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <ostream>

namespace quorin
{
inline void PrintTo(const UpdateState& s, std::ostream* out)
{
    *out << "{check " << s.check << ", ignored " << s.ignored << ", latest " << s.latest << ", at " << s.at << ", okAt "
         << s.okAt << "}";
}
} // namespace quorin

// An update check over a state file in a temporary folder, with a clock the test sets.
class UpdateCheckFixture : public ::testing::Test
{
protected:
    TemporaryFolder folder;
    juce::File stateFile = folder.folder.getChildFile("QUORIN").getChildFile("zqvq5.upd");
    juce::int64 now = 1700000000000;

    void SetUp() override
    {
        // Loopback only: a proxy from the environment must never see these requests.
        for (const char* name : { "http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY" })
            unsetenv(name);
    }

    std::unique_ptr<quorin::UpdateCheck> makeCheck(const std::string& base, int build = 6)
    {
        return std::make_unique<quorin::UpdateCheck>("zqvq5", juce::String(base), stateFile, build,
                                                     [this] { return now; });
    }

    void writeState(bool check, int ignored, int latest, juce::int64 at, juce::int64 okAt = 0)
    {
        quorin::UpdateCheck::writeState({ check, ignored, latest, at, okAt }, stateFile);
    }

    // The worker's answer once the server has seen the client go (the worker hands its answer over
    // before it closes the connection); false when there was none.
    static bool collect(quorin::UpdateCheck& check, const LoopbackServer& server, int ms = 8000)
    {
        bool got = false;
        server.waitUntil([&] { return (got = check.collectResult()) || server.allConnectionsEnded(); }, ms);
        return got || check.collectResult();
    }

    static LoopbackServer::Script answer(const std::string& reply)
    {
        return [reply](LoopbackServer::Connection& c, const LoopbackServer::Request&, int) { c.send(reply); };
    }

    static std::string good() { return LoopbackServer::reply(200, R"({"prod":"zqvq5","build":7})"); }
};
