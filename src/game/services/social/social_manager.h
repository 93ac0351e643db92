#pragma once

#include "engine/platform/services/game_services_provider.h"
#include "engine/scene/component.h"

namespace bw {

class SingleAchievement;

struct SocialUser {
    std::string id;
    std::string name;
    bool scoreLoaded = false;
};

struct SocialScore {
    SocialUser user;
    int rank = 0;
    std::int64_t value = 0;
};

/// Signs the player in to the platform's game services, and reports the company's experience after every save.
class SocialManager : public Component {
public:
    using UserAuthenticatedAction = Event<>::Callback;

    static Ref<SocialManager> Instance();
    static inline StaticEvent<> OnUserAuthenticated;

    std::string leaderboardId;
    std::string overallLeaderboardId; ///< That of `GCSystem`.
    std::vector<SocialUser> friendsList;
    std::vector<SocialScore> scoreList;

    void Init();
    void ProcessAuthentication(bool success);
    static bool IsAuthenticated();

    // These do nothing while nobody is signed in.

    void ReportScore();
    void ReportScore(int value);
    static void ShowLeaderBoards();

    void LoadFriends();
    /// Adds the friends' scores to `scoreList`, and tells whether they could be loaded.
    void GetScoresForFriends(Reply<bool> callback);
    /// Achievements are the game's own, and reach no service.
    void ReportAchievement(const SingleAchievement& /*achievement*/) {}

private:
    void OnCreate() override { object().KeepAcrossScenes(); }
    void OnEnable() override;
    void FriendsLoadedCallBack(bool success, const std::vector<GameServicesProvider::Friend>& friends);
    void AddScores(const std::vector<GameServicesProvider::Score>& scores);
};

/// A running total of points on a leaderboard of its own.
class GCSystem {
public:
    static GCSystem& Instance();

    void init() {}
    void ShowAchievements();
    void ShowLeaderboard();
    void AddScore(int score);
};

} // namespace bw
