/*
 * Starts the service managers with the providers they get by default, uses them as the game would,
 * and checks that they answer without opening a connection.
 */
#include "engine/platform/http.h"
#include "game/services/ads/ads_manager.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/rating/rate.h"
#include "game/services/social/facebook_manager.h"
#include "game/services/social/social_manager.h"
#include "support/engine_test.h"

#include <filesystem>

namespace bw {
namespace {

/// The sockets that this process holds open.
int OpenSockets() {
    int sockets = 0;
    // On Linux this folder has a link for each open descriptor, and the link of a socket reads
    // "socket:" and a number.
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd")) {
        // With an error code, a descriptor that has closed in the meantime gives an empty path and
        // is not counted, where the other overload would throw.
        std::error_code error;
        if (std::filesystem::read_symlink(entry.path(), error).string().starts_with("socket:")) ++sockets;
    }
    return sockets;
}

using LocalServicesTest = EngineTest;

TEST_F(LocalServicesTest, ByDefaultEveryServiceAnswersFromThisDeviceWithoutAConnection) {
    // Counted before the managers exist, so that a connection made while they start shows as well.
    // The two numbers complement each other: the sockets include those opened by other means than
    // Http, and the connections include those already closed.
    const int sockets = OpenSockets(), connections = Http::ConnectionsOpened();
    auto& firebase = Object::Create("FirebaseManager").Add<FirebaseManager>();
    auto& analytics = Object::Create("QLAnalytics").Add<QLAnalytics>();
    auto& facebook = Object::Create("FacebookManager").Add<FacebookManager>();
    auto& social = Object::Create("SocialManager").Add<SocialManager>();
    auto& unit = Resources::Add<AdsUnit>("AdsUnits/Menu");
    unit.unitName = "Menu", unit.androidUnitId = "menu";
    Object::Create("AdsManager").Add<Quellor::AdsManager>().adsUnits = {unit};
    auto& rate = Object::Create("Rate").Add<Rate>();
    int authenticated = 0;
    SocialManager::OnUserAuthenticated.Add([&authenticated] { ++authenticated; });

    firebase.Init();
    facebook.Init();
    social.Init();
    Wait(0.5f);
    facebook.Login();
    facebook.Publish("100");
    social.ReportScore(100);
    QLAnalytics::LogEvent("Tutorial", "Show", "1", 1);
    rate.SendForm("fine");
    Wait(1);
    // A request still on its way could open its connection after the counts below.
    Http::WaitForRequests();

    EXPECT_TRUE(firebase.IsInitialized());
    EXPECT_EQ(FirebaseManager::GetRemoteValue("AD_EVERY_VIEWS"), 2);
    EXPECT_TRUE(facebook.isInit);
    EXPECT_FALSE(FacebookManager::IsLoggedIn()) << "The social network is unavailable";
    EXPECT_FALSE(analytics.isLoggedIn);
    EXPECT_EQ(authenticated, 1) << "Signed in to the game services at once";
    EXPECT_FALSE(Quellor::AdsManager::Instance()->IsAdLloaded("menu")) << "There is never an advertisement";
    EXPECT_EQ(Http::ConnectionsOpened(), connections);
    EXPECT_EQ(OpenSockets(), sockets);
}

} // namespace
} // namespace bw
