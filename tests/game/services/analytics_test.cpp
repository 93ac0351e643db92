/*
 * Covers three services that report on the player, all against scripted back ends whose outcomes a
 * test can set to fail or never answer. The Firebase manager checks its dependencies, announces
 * readiness and then lets fetched values replace its defaults. The analytics component sends
 * category reports to both the analytics service and the social network, and retries its start
 * until authentication works. Outcomes are set before the component that meets them is started,
 * and waits give the retries and answers time to arrive.
 */
#include "engine/scene/find.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/facebook_manager.h"
#include "services_fixture.h"

namespace bw {
namespace {

using AnalyticsTest = ServicesTest;

TEST_F(AnalyticsTest, ReadinessComesOnceAndRemoteValuesFollowDefaultsThenTheFetch) {
    int ready = 0;
    FirebaseManager::OnFirebaseReady.Add([&ready] { ++ready; });
    scripted().analytics.serverValues["AD_EVERY_VIEWS"] = 5;
    // The server holds 5, but with no answer to the fetch the default of 2 must stand.
    scripted().analytics.outcomes["FetchRemoteValues"] = Outcome::Never;
    auto& manager = Make<FirebaseManager>("FirebaseManager");
    manager.Init();
    // The second call must not start a second round: readiness is counted once below.
    manager.Init();
    EXPECT_EQ(FirebaseManager::GetRemoteValue("AD_EVERY_VIEWS"), 0) << "No default before the service is ready";

    Wait(1);
    EXPECT_EQ(ready, 1);
    EXPECT_TRUE(manager.IsInitialized());
    EXPECT_EQ(FirebaseManager::GetRemoteValue("AD_EVERY_VIEWS"), 2) << "The fetch never answered: the default holds";

    // With the fetch answering again, a new manager must end on the server's 5 rather than the
    // default 2.
    scripted().analytics.outcomes.Remove("FetchRemoteValues");
    RestartScripted();
    scripted().analytics.serverValues["AD_EVERY_VIEWS"] = 5;
    Make<FirebaseManager>("FirebaseManager").Init();
    Wait(1);
    EXPECT_EQ(FirebaseManager::GetRemoteValue("AD_EVERY_VIEWS"), 5);
    EXPECT_TRUE(Logged("Remote data loaded and ready"));
}

TEST_F(AnalyticsTest, UnresolvedDependenciesAreFixedOnceThenLeaveTheServiceUnused) {
    int ready = 0;
    FirebaseManager::OnFirebaseReady.Add([&ready] { ++ready; });
    scripted().analytics.outcomes["CheckDependencies"] = Outcome::Fail;
    Make<FirebaseManager>("FirebaseManager").Init();
    Wait(1);
    // The first check fails, one fix is tried, and the second check fails too. After that the
    // manager gives up, so neither readiness nor a fetch follows.
    EXPECT_EQ(scripted().analytics.CountOf("CheckDependencies"), 2);
    EXPECT_EQ(scripted().analytics.CountOf("FixDependencies"), 1);
    EXPECT_EQ(ready, 0);
    EXPECT_EQ(scripted().analytics.CountOf("FetchRemoteValues"), 0);
    EXPECT_TRUE(Logged("Missing"));
}

TEST_F(AnalyticsTest, CategoryReportsAreCheckedStrippedButSentAsFormed) {
    Make<FacebookManager>("FacebookManager");
    const struct {
        std::string_view category, action, label;
        std::string_view parameter; ///< Empty when only the social network hears of it.
    } cases[] = {
        {"Tutorial", "Show", "3", "Show_3"},
        {"Building", "Finished", "House (1", ""},
        {"Building", "Finished", "House)", "Finished_House)"},
        {"Payment", "Buy", "Dump Truck", ""},
    };
    for (const auto& each : cases) {
        // Both records are emptied so that each case sees just its own report.
        scripted().analytics.reports.clear();
        scripted().social.calls.clear();
        QLAnalytics::LogEvent(each.category, each.action, each.label, 7);
        EXPECT_EQ(scripted().social.CallsOf("LogAppEvent"),
                  std::vector{fmt::format("LogAppEvent {} 7 name={}", each.category, each.label)});
        if (each.parameter.empty()) {
            EXPECT_TRUE(scripted().analytics.reports.empty()) << each.label;
            continue;
        }
        // An assertion, not an expectation, because the next checks index the first report.
        ASSERT_EQ(scripted().analytics.reports.size(), 1u) << each.label;
        EXPECT_EQ(scripted().analytics.reports[0].name, each.category);
        EXPECT_EQ(scripted().analytics.reports[0].parameters,
                  (EventParameters{{std::string(each.parameter), EventValue(7.0)}}));
    }
}

// Follows one session from failed authentication through an anonymous start to a social log-in.
TEST_F(AnalyticsTest, StartIsRetriedUntilAuthenticationWorksAndEachNewUserIsAnnounced) {
    int logins = 0;
    QLAnalytics::OnLoginAction.Add([&logins] { ++logins; });
    scripted().analytics.outcomes["StartAuthentication"] = Outcome::Fail;
    Make<FirebaseManager>("FirebaseManager").Init();
    auto& analytics = Make<QLAnalytics>("QLAnalytics");
    Make<QLAnalytics>("Second QLAnalytics");
    Tick();
    EXPECT_FALSE(FindObject("Second QLAnalytics")) << "A second instance destroys itself";

    Wait(1.2f);
    // 1.2 s must hold at least two attempts, and no event may go out before one succeeds.
    EXPECT_GE(scripted().analytics.CountOf("StartAuthentication"), 2);
    EXPECT_TRUE(scripted().analytics.CallsOf("LogEvent").empty());
    scripted().analytics.outcomes.Remove("StartAuthentication");
    // Long enough for the next attempt, which now succeeds and sends a single app_open.
    Wait(0.6f);
    EXPECT_EQ(scripted().analytics.CallsOf("LogEvent"), std::vector<std::string>{"LogEvent app_open"});
    EXPECT_THAT(scripted().analytics.userId, testing::StartsWith("Unknown_"));

    // The social log-in hands its credential over, and the new user is announced once.
    Services::Social().accessToken = "token";
    // The access token is put in place first, since it is the credential that the sign-in passes
    // on.
    analytics.SignInWithFacebook();
    Wait(0.5f);
    EXPECT_EQ(scripted().analytics.CountOf("SignIn"), 1);
    EXPECT_EQ(logins, 1);
    EXPECT_TRUE(analytics.isLoggedIn);
    // The event can come without a change of user, so it must not by itself count as a new log-in.
    scripted().analytics.userChanged.Raise();
    EXPECT_EQ(logins, 1) << "The same user again";
    EXPECT_EQ(scripted().analytics.userProperties.Get("method"), "Facebook");
}

} // namespace
} // namespace bw
