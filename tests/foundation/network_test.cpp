/*
 * Runs the connection check, the choice of content host and the online clock against small local
 * servers. Each test writes server addresses into the build settings, starts the operation, lets
 * requests and frames alternate, and then reads the promise and the resulting state. The shared
 * concern is that start-up goes on: the host and clock promises resolve even when nothing useful
 * came back.
 */
#include "foundation/network/connection_check_util.h"
#include "foundation/network/preferred_cdn_checker.h"
#include "foundation/time/online_time_provider.h"
#include "foundation/time/time_provider.h"
#include "platform/build_settings.h"
#include "platform/http.h"
#include "platform/stand_in.h"
#include "support/loopback_server.h"
#include "support/service_test.h"

namespace Code {
namespace {

using namespace std::chrono_literals;
namespace Settings = Platform::BuildSettings;

class NetworkTest : public ServiceTest {
protected:
    // An answer is handled in a frame and may start the next request, so waiting once is not
    // enough. Eight rounds cover the longest chain of fallbacks used here; a longer chain needs
    // more.
    static void LetRequestsFinish() {
        for (int frame = 0; frame < 8; ++frame) {
            Platform::Http::WaitForAnswers();
            Loop::Frame();
        }
    }
};

TEST_F(NetworkTest, TheInternetCheckMovesOnUntilASiteAnswers) {
    // The check has to give up on this server before it answers, so its time limit must stay below
    // 3.2 seconds.
    const LoopbackServer slow(200, {}, 3200ms);
    const LoopbackServer answering;
    const LoopbackServer spare;
    Settings::Set("internetCheckUrls",
                  Join(List<std::string>{LoopbackServer::Refusing, slow.Url(), answering.Url(), spare.Url()}, ", "));

    const Promise<bool> check = ConnectionCheckUtil::Check(ConnectionCheckPlace::EntryPoint);
    // A check asked for from another place while one is running joins it and gets the same
    // promise.
    EXPECT_EQ(ConnectionCheckUtil::Check(ConnectionCheckPlace::RemoteSave), check);
    LetRequestsFinish();

    EXPECT_TRUE(check.Result());
    // Answers at once from the finished check. The request counts are read after this call, so
    // they cover it too.
    EXPECT_TRUE(ConnectionCheckUtil::CheckLazy(ConnectionCheckPlace::CDN).Result());
    EXPECT_EQ(answering.Requests(), 1);
    EXPECT_EQ(spare.Requests(), 0);
}

TEST_F(NetworkTest, AnOfflineStartGoesOnAndPicksAHostWhenTheRecheckSucceeds) {
    Platform::StandIn::SetFailing(true);
    Get<ConnectionCheckUtil>().Init();
    EXPECT_TRUE(Get<PreferredCDNChecker>().PickPreferredCDN().IsResolved());
    // Lifted only after the pick has resolved, so that the start itself finds no host and the
    // later recheck has to.
    Platform::StandIn::SetFailing(false);

    // The limit of 40 ends the loop if no host is ever picked. The exact count of 31 ties the test
    // to the recheck delay, so changing that delay changes this number.
    int seconds = 0;
    Get<TimeProvider>().OnEverySecond.Connect(nullptr, [&] { ++seconds; });
    while (!PreferredCDNChecker::HasPreferredCDN() && seconds < 40) Loop::Frame();
    EXPECT_EQ(seconds, 31);
}

TEST_F(NetworkTest, ContentComesFromWhicheverHostAnswers) {
    // Any answer proves that a host can be reached, so a 404 for the ping file still makes it
    // eligible.
    const LoopbackServer withoutPingFile(404);
    const LoopbackServer healthy;
    const auto setHosts = [](const std::string& main, const std::string& other) {
        Settings::Set("contentServerUrl", main);
        Settings::Set("ruContentServerUrl", other);
    };
    auto& checker = Get<PreferredCDNChecker>();

    setHosts(LoopbackServer::Refusing, withoutPingFile.Url());
    const Promise<> picked = checker.PickPreferredCDN();
    LetRequestsFinish();
    EXPECT_TRUE(picked.IsResolved());
    EXPECT_EQ(PreferredCDNChecker::PickedCDN(), withoutPingFile.Url());

    // A failed download triggers a new choice. The main host still refuses, so the same host is
    // kept even though it was the one that failed.
    checker.OnDownloadFailed(withoutPingFile.Url() + "/bundle");
    LetRequestsFinish();
    EXPECT_EQ(PreferredCDNChecker::PickedCDN(), withoutPingFile.Url());

    // The hosts are read again at the next choice, so the new main host wins without a restart.
    setHosts(healthy.Url(), withoutPingFile.Url());
    checker.OnDownloadFailed(withoutPingFile.Url() + "/bundle");
    LetRequestsFinish();
    EXPECT_EQ(PreferredCDNChecker::PickedCDN(), healthy.Url());
}

TEST_F(NetworkTest, TheClockIsCorrectedOnlyByAReadableDate) {
    // Letter case and a UTC suffix are accepted, and an unknown month name counts as January
    // without an error. A day of 45 or text that is no date leaves the clock at DateTime() and
    // logs one error.
    const struct {
        const char* Header;
        DateTime Expected;
        int Errors;
    } cases[] = {
        {"Tue, 45 Nov 1994 08:12:31 GMT", DateTime(), 1},
        {"soon", DateTime(), 1},
        {"Tue, 15 Nov 1994 08:12:31 GMT", DateTime(1994, 11, 15, 8, 12, 31), 0},
        {"Sun, 06 jun 2021 10:20:30 GMT", DateTime(2021, 6, 6, 10, 20, 30), 0},
        {"Fri, 24 Dec 2027 23:59:59 UTC", DateTime(2027, 12, 24, 23, 59, 59), 0},
        {"Mon, 01 ??? 2024 00:00:00 GMT", DateTime(2024, 1, 1), 0},
    };
    for (const auto& [header, expected, errors] : cases) {
        const LoopbackServer server(200, {{"Date", header}});
        Settings::Set("onlineTimeUrl", server.Url());
        // Gives each row a clock that no earlier row has corrected.
        RestartServices();
        const Promise<> set = Get<TimeProvider>().Initialize();
        LetRequestsFinish();

        EXPECT_TRUE(set.IsResolved()) << header;
        EXPECT_EQ(Get<TimeProvider>().GetDateTime(), expected) << header;
        EXPECT_EQ(TakeErrors().Count(), errors) << header;
    }
}

TEST_F(NetworkTest, OnlyAnAbsoluteAddressIsAskedForTheTime) {
    // A scheme is required and must not begin with a digit. A web address also needs a host, and a
    // port must be a number, while mailto passes without any host.
    const struct {
        const char* Url;
        bool IsAbsolute;
    } cases[] = {
        {"https://example.org", true},
        {"http://user@127.0.0.1:8080/x?y#z", true},
        {"mailto:someone", true},
        {"example.org", false},
        {"https://", false},
        {"http://host:port/", false},
        {"https://two words.org", false},
        {"1http://example.org", false},
        {"", false},
    };
    for (const auto& [url, isAbsolute] : cases) {
        EXPECT_EQ(OnlineTimeProvider::UrlToUri(url).has_value(), isAbsolute) << url;
        const List<std::string> errors = TakeErrors();
        EXPECT_EQ(errors.Count(), isAbsolute ? 0 : 1) << url;
        // The emptiness check keeps a missing error a plain test failure instead of a read past
        // the end.
        if (!isAbsolute && !errors.IsEmpty())
            EXPECT_EQ(errors[0], std::string("Could not create URI from URL: ") + url);
    }

    Settings::Set("onlineTimeUrl", "time server");
    RestartServices();
    // No frames are run first: with an address that cannot be used there is no request to wait
    // for, and the promise is resolved at once.
    EXPECT_TRUE(Get<TimeProvider>().Initialize().IsResolved());
    EXPECT_EQ(TakeErrors().Count(), 1);
}

}  // namespace
}  // namespace Code
