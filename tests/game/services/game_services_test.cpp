/*
 * Tests scores, friends, achievements and counters against scripted game services, which answer as
 * a test tells them and log the calls they get. Signing in is answered some time after Init, so
 * tests wait before they report scores or ask for friends. Totals and finished achievements are
 * kept in Preferences, which is where the tests look for what has to last.
 */
#include "engine/platform/preferences.h"
#include "game/services/social/achievements_manager.h"
#include "game/services/social/social_manager.h"
#include "game/session/events/events_manager.h"
#include "services_fixture.h"

namespace bw {
namespace {

class GameServicesTest : public ServicesTest {
protected:
    GameServicesTest() : social(Make<SocialManager>("SocialManager")) { social.leaderboardId = "company"; }

    SocialManager& social;
};

TEST_F(GameServicesTest, ScoresGoOutAfterEachSaveOnlyWhileSignedIn) {
    // A refusal and an answer that never comes have to look the same to the game: not signed in,
    // and nothing sent.
    for (const Outcome outcome : {Outcome::Fail, Outcome::Never}) {
        int authenticated = 0;
        SocialManager::OnUserAuthenticated.Add([&authenticated] { ++authenticated; });
        scripted().gameServices.outcomes["Authenticate"] = outcome;
        social.Init();
        Wait(0.1f);
        EXPECT_EQ(authenticated, 0);
        social.ReportScore(500);
        SocialManager::ShowLeaderBoards();
        EXPECT_EQ(scripted().gameServices.CountOf("ReportScore"), 0);
        EXPECT_EQ(scripted().gameServices.CountOf("ShowLeaderboards"), 0);
        // The handler refers to a counter that ends with this round of the loop, while the event
        // is static and lives on, so it has to be removed here.
        SocialManager::OnUserAuthenticated.Clear();
    }

    // With no outcome set, the calls succeed again.
    scripted().gameServices.outcomes.clear();
    social.Init();
    Wait(0.1f);
    social.ReportScore(500);
    scripted().gameServices.outcomes["ReportScore"] = Outcome::Fail;
    social.ReportScore(600); // Its failure is swallowed.
    SocialManager::ShowLeaderBoards();
    // The log holds what was asked for, whatever came of it, so the failed report of 600 is in it
    // too.
    EXPECT_EQ(scripted().gameServices.CallsOf("ReportScore"),
              (std::vector<std::string>{"ReportScore company 500", "ReportScore company 600"}));
    EXPECT_EQ(scripted().gameServices.CountOf("ShowLeaderboards"), 1);
}

TEST_F(GameServicesTest, FriendsScoresAreAddedOnceAndTheOutcomeIsPassedOn) {
    scripted().gameServices.friends = {{"f1", "Ada"}, {"f2", "Bo"}};
    // One friend appears twice and one player is no friend. The first score of each friend counts,
    // so Ada keeps 900 and not 700, the stranger is dropped and Bo gets 600.
    scripted().gameServices.friendScores = {{"f1", 1, 900}, {"stranger", 2, 800}, {"f1", 3, 700}, {"f2", 4, 600}};
    social.LoadFriends();
    Wait(0.1f);
    ASSERT_EQ(social.friendsList.size(), 2u);

    std::vector<bool> outcomes;
    // The failing request goes first, so the sizes checked below also show that it left nothing
    // behind in the list.
    scripted().gameServices.outcomes["LoadFriendScores"] = Outcome::Fail;
    social.GetScoresForFriends([&outcomes](bool success) { outcomes.push_back(success); });
    Wait(0.1f);
    scripted().gameServices.outcomes.clear();
    social.GetScoresForFriends([&outcomes](bool success) { outcomes.push_back(success); });
    Wait(0.1f);
    EXPECT_EQ(outcomes, (std::vector{false, true}));
    ASSERT_EQ(social.scoreList.size(), 2u);
    EXPECT_EQ(social.scoreList[0].user.name, "Ada");
    EXPECT_EQ(social.scoreList[0].value, 900);
    EXPECT_EQ(social.scoreList[1].user.name, "Bo");
}

TEST_F(GameServicesTest, AchievementTiersCompleteOnceWhenTheirValueIsReached) {
    auto& list = Resources::Add<AchievementsList>("AchievementsList");
    // The three tiers share one achievement id and differ in the value they require.
    for (int required : {1000, 5000, 9000}) {
        auto& tier = Resources::Add<SingleAchievement>(fmt::format("Achievements/earn_money_{}", required));
        tier.achievementID = "earn_money";
        tier.requiredValue = required;
        list.achievements.push_back(tier);
    }
    Make<AchievementsManager>("AchievementsManager").achievementsList = list;
    const auto done = [&list] {
        std::vector<bool> flags;
        for (const auto& tier : list.achievements) flags.push_back(tier->isDone());
        return flags;
    };

    // One short of the first tier, and then a large value under an id that lacks its last letter:
    // neither may complete anything.
    AchievementsManager::CheckAchievement("earn_money", 999);
    AchievementsManager::CheckAchievement("earn_mone", 10000);
    EXPECT_EQ(done(), (std::vector{false, false, false}));
    // One value can complete several tiers: 6000 passes both 1000 and 5000 but not 9000.
    AchievementsManager::CheckAchievement("earn_money", 6000);
    EXPECT_EQ(done(), (std::vector{true, true, false}));
    EXPECT_EQ(Preferences::GetInt("earn_money_5000_"), 1) << "Keyed by the tier and the (here empty) company id";
    AchievementsManager::CheckAchievement("earn_money", 9000);
    EXPECT_EQ(done(), (std::vector{true, true, true}));
}

TEST_F(GameServicesTest, CountersAddUpAndStopAtTheLargestNumber) {
    EXPECT_EQ(AchievementsManager::AddToCounter("revenue", 300), 300);
    EXPECT_EQ(AchievementsManager::AddToCounter("revenue", 200), 500);
    // The plain sum, 500 more than the largest 32-bit number, would overflow, so the counter stays
    // at that number.
    EXPECT_EQ(AchievementsManager::AddToCounter("revenue", INT32_MAX), INT32_MAX);
}

TEST_F(GameServicesTest, TheOverallScoreIsATotalThatSurvivesARestart) {
    social.overallLeaderboardId = "overall";
    social.Init();
    Wait(0.1f);
    GCSystem::Instance().AddScore(40);
    GCSystem::Instance().AddScore(2);
    // Each report carries the total so far, 40 and then 40 + 2, not the points just added.
    EXPECT_EQ(scripted().gameServices.CallsOf("ReportScore"),
              (std::vector<std::string>{"ReportScore overall 40", "ReportScore overall 42"}));
    // Written out before the restart, so that the total can be read back: one more point then
    // makes 43, where a lost total would give 1.
    Preferences::Flush();
    RestartScripted();
    GCSystem::Instance().AddScore(1);
    EXPECT_EQ(Preferences::GetInt("overall_score"), 43);
}

} // namespace
} // namespace bw
