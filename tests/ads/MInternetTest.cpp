/*
 * Runs a connectivity probe over HTTP and a time query over UDP against two real servers on
 * loopback. A probe is asynchronous: a test starts it, lets the web server reply, then steps
 * frames until the answer comes back through the scheduler. A time query blocks its caller, so its
 * server has to reply from a second thread. The fixture holds the clients, the settings and the
 * collected answers for both.
 */
#include "ads/MInternet.h"

#include "platform/network/CurlHttpClient.h"
#include "platform/network/SocketUdpClient.h"
#include "tests/ads/FrameLoop.h"
#include "tests/ads/LoopbackServer.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <future>

namespace carousel {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class MInternetTest : public testing::Test, public FrameLoop {
protected:
    // A proxy in the environment would take the requests off loopback.
    MInternetTest() { setenv("no_proxy", "*", 1); }

    void StartProbe() {
        internet.CheckInternetAsync([this](bool online) { answers.push_back(online); });
    }

    // Sleeps at least a millisecond a frame, so a probe gets 30 seconds or more of real time to
    // finish or time out. The answers are emptied on return, which lets a test start another
    // probe; with no answer at all, at(0) throws and the test fails.
    bool AwaitAnswer() {
        for (int frame = 0; answers.empty() && frame < 30'000; ++frame) {
            std::this_thread::sleep_for(1ms);
            Step();
        }
        EXPECT_EQ(answers.size(), 1u);
        return std::exchange(answers, {}).at(0);
    }

    // The callback runs before GetTime returns, if it runs at all, so an empty result means that
    // the query failed.
    std::optional<DateTime> GetTime() {
        std::optional<DateTime> time;
        internet.GetTime([&](DateTime answer) { time = answer; });
        return time;
    }

    std::optional<DateTime> GetTimeFrom(const std::string& reply) {
        // The future of std::async waits for its thread when destroyed. The serving thread is
        // therefore done before this method returns, and its references to the reply stay valid.
        const auto serving = std::async(std::launch::async, [&] {
            EXPECT_EQ(timeServer.Receive(), std::string("\x1B").append(47, '\0'));
            timeServer.Reply(reply);
        });
        return GetTime();
    }

    // Builds a 48-byte reply: 40 filler bytes, then the time with its highest byte first. For
    // 0xE93C7F00'40000000 the byte at offset 40 is 0xE9 and the last is 0x00.
    static std::string TimeReply(std::uint64_t transmitted) {
        std::string reply(40, '\x24');
        for (int shift = 56; shift >= 0; shift -= 8)
            reply += static_cast<char>(transmitted >> shift);
        return reply;
    }

    LogCapture log;
    std::vector<bool> answers;
    // Both servers must be declared above the settings, which read their ports during
    // construction.
    LoopbackServer web{SOCK_STREAM};
    LoopbackServer timeServer{SOCK_DGRAM};
    NetworkSettings settings{"http://127.0.0.1:" + std::to_string(web.Port()) + "/probe",
                             "localhost", timeServer.Port()};
    CurlHttpClient http;
    SocketUdpClient udp;
    MInternet internet{http, udp, settings, scheduler};
};

TEST_F(MInternetTest, OnlyAWholeSuccessfulReplyMeansOnline) {
    // The third reply promises 50 bytes and delivers 5, so a good status line alone is not enough.
    // The fourth sends nothing at all.
    const std::pair<std::string, bool> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\nhello", true},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\n\r\n", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nhello", false},
        {"", false},
    };
    for (const auto& [reply, online] : cases) {
        SCOPED_TRACE(reply);
        // Starts from the opposite value, so the check below passes only if the probe itself wrote
        // the flag.
        internet.IsInternet.Set(!online);
        StartProbe();
        EXPECT_THAT(web.Receive(), testing::StartsWith("GET /probe HTTP/1.1\r\n"));
        RunFor(1);
        EXPECT_THAT(answers, IsEmpty()) << "Frames go on while the server thinks";
        web.Reply(reply);
        EXPECT_EQ(AwaitAnswer(), online);
        EXPECT_EQ(internet.IsInternet.Value(), online);
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(MInternetTest, ARefusedProbeMeansOffline) {
    internet.IsInternet.Set(true);
    web.Refuse();
    StartProbe();
    EXPECT_FALSE(AwaitAnswer());
    EXPECT_FALSE(internet.IsInternet.Value());
}

TEST_F(MInternetTest, AProbeOfASilentServerTimesOut) {
    internet.IsInternet.Set(true);
    // Nothing replies here, so the answer has to come from the probe's own timeout, within the
    // wait of AwaitAnswer.
    StartProbe();
    EXPECT_FALSE(AwaitAnswer());
    EXPECT_FALSE(internet.IsInternet.Value());
}

TEST_F(MInternetTest, AnErrorWhileSendingMeansOffline) {
    struct BrokenClient : HttpClient {
        std::unique_ptr<HttpRequest> Get(const std::string&, std::chrono::seconds) override {
            throw std::runtime_error("broken");
        }
    } broken;
    MInternet offline(broken, udp, settings, scheduler);
    offline.IsInternet.Set(true);
    offline.CheckInternetAsync([this](bool online) { answers.push_back(online); });
    // No frame has run yet: a client that throws is answered during the call itself, and the
    // exception leaves no log line.
    EXPECT_THAT(answers, ElementsAre(false));
    EXPECT_FALSE(offline.IsInternet.Value());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(MInternetTest, ACancelledProbeAnswersFalseAndLeavesTheFlag) {
    internet.IsInternet.Set(true);
    StartProbe();
    web.Receive();
    // Dispose answers the pending probe at once, without a frame. Being cancelled says nothing
    // about the connection, so the flag stays true.
    internet.Dispose();
    EXPECT_THAT(answers, ElementsAre(false));

    // After Dispose a new probe is still answered, again with false and again without touching the
    // flag.
    StartProbe();
    RunFor(1);
    EXPECT_THAT(answers, ElementsAre(false, false));
    EXPECT_TRUE(internet.IsInternet.Value());
}

TEST_F(MInternetTest, AnAbandonedRequestHangsUpWithoutWaitingForItsTimeout) {
    // With a timeout of a day, a destructor that waited for the transfer would hang the test.
    auto request = http.Get(settings.ProbeAddress, 24h);
    web.Receive();
    request.reset();
    // An empty read means that the client closed the connection.
    EXPECT_EQ(web.Receive(), "");
}

TEST_F(MInternetTest, ReadsTheServersTimeToTheMillisecond) {
    const DateTime newYear = DateTime::Midnight(2024y / 1 / 1);
    EXPECT_FALSE(internet.LoadedTrueTime());
    // The upper 32 bits count seconds from the start of 1900 and the lower 32 are a fraction of a
    // second: 0x40000000 / 2^32 is 0.25, hence 250 ms.
    EXPECT_EQ(GetTimeFrom(TimeReply(0xE93C7F00'40000000)), newYear + 250ms);
    // The largest fraction is cut down to 999 ms; rounding would carry it into the next second.
    EXPECT_EQ(GetTimeFrom(TimeReply(0xE93C7F00'FFFFFFFF)), newYear + 999ms);
    // Bytes after the first 48 are ignored.
    EXPECT_EQ(GetTimeFrom(TimeReply(0xE93C7F00'00000000) + "a signature"), newYear);
    EXPECT_TRUE(internet.LoadedTrueTime());
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(MInternetTest, AShortOrBlankReplyIsAFailedQuery) {
    const std::string good = TimeReply(0xE93C7F00'40000000);
    // One reply is a byte short, one is empty, and one has the full length but a time of zero.
    for (const std::string& bad : {good.substr(0, 47), std::string(), TimeReply(0)}) {
        // A good query first sets LoadedTrueTime, so the check below shows that a failed one
        // clears it again.
        ASSERT_TRUE(GetTimeFrom(good));
        EXPECT_FALSE(GetTimeFrom(bad));
        EXPECT_FALSE(internet.LoadedTrueTime());
        EXPECT_THAT(std::exchange(log.lines, {}), ElementsAre("error: Dont Get Time From Server"));
    }
}

TEST_F(MInternetTest, SilenceRefusalAndAHostWithoutIpv4AreFailedQueries) {
    EXPECT_FALSE(GetTime());
    timeServer.Refuse();
    EXPECT_FALSE(GetTime());
    // An IPv6 address, which leaves the query no IPv4 address to send to.
    settings.TimeServerHost = "::1";
    EXPECT_FALSE(GetTime());
    EXPECT_EQ(log.Count("error: Dont Get Time From Server"), 3);
}

} // namespace carousel
