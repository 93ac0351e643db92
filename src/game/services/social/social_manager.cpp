/*
 * Signs the player in to the game services and sends scores to leaderboards. While the component
 * is enabled, a raised `OnGameSaved` runs `ReportScore`, which reads the current profile's
 * experience and reports it if the player is signed in. Friends take two steps: `LoadFriends`
 * fills `friendsList`, and `GetScoresForFriends` then matches scores against it, so scores that
 * arrive before the friends are dropped. `GCSystem` keeps a separate total in the preferences.
 */
#include "game/services/social/social_manager.h"

#include "engine/core/per_app.h"
#include "engine/platform/preferences.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "game/services/service_reply.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"

#include <limits>

namespace bw {
namespace {

constexpr std::string_view kFriendsLeaderboard = "friends_overall";
constexpr std::string_view kOverallScoreKey = "overall_score";

GameServicesProvider& Provider() { return Services::GameServices(); }

/// Errors of a score report are of no concern to the player, and the next save reports again.
void ReportQuietly(std::string_view leaderboard, std::int64_t value) {
    // An id left empty turns that leaderboard off. Past this check only a `ServiceError` is
    // swallowed; other exceptions still reach the caller.
    if (leaderboard.empty()) return;
    try {
        Provider().ReportScore(leaderboard, value);
    } catch (const ServiceError&) {
    }
}

} // namespace

Ref<SocialManager> SocialManager::Instance() { return FindCached<SocialManager>("SocialManager"); }

void SocialManager::Init() { Provider().Authenticate(WhileAlive(this, &SocialManager::ProcessAuthentication)); }

void SocialManager::ProcessAuthentication(bool success) {
    // A failed sign-in raises nothing, so listeners hear of successes only.
    if (success) OnUserAuthenticated.Raise();
}

bool SocialManager::IsAuthenticated() { return Provider().isAuthenticated; }

void SocialManager::OnEnable() {
    // The lambda picks the overload without arguments, which looks up the profile at the time of
    // the save.
    ListenWhileEnabled(EventsManager::OnGameSaved, this, [this] { ReportScore(); });
}

void SocialManager::ReportScore() {
    const GameController* session = GameController::Instance().get();
    if (session && session->currentProfile) ReportScore(session->currentProfile->GetExp());
}

void SocialManager::ReportScore(int value) {
    if (IsAuthenticated()) ReportQuietly(leaderboardId, value);
}

void SocialManager::ShowLeaderBoards() {
    if (IsAuthenticated()) Provider().ShowLeaderboards();
}

void SocialManager::LoadFriends() { Provider().LoadFriends(WhileAlive(this, &SocialManager::FriendsLoadedCallBack)); }

void SocialManager::FriendsLoadedCallBack(bool success, const std::vector<GameServicesProvider::Friend>& friends) {
    // A list that is already filled stays as it is, so loading again neither doubles the friends
    // nor resets their `scoreLoaded` marks.
    if (!success || !friendsList.empty()) return;
    for (const auto& each : friends) friendsList.push_back({each.id, each.name, false});
}

void SocialManager::GetScoresForFriends(Reply<bool> callback) {
    Provider().LoadFriendScores(kFriendsLeaderboard,
                                [alive = Ref<SocialManager>(this),
                                 callback](bool success, const std::vector<GameServicesProvider::Score>& scores) {
                                    // Only the adding depends on the manager still being there;
                                    // the callback gets its answer either way. True means that the
                                    // scores were loaded, not that one of them matched a friend.
                                    if (success && alive) alive->AddScores(scores);
                                    if (callback) callback(success);
                                });
}

void SocialManager::AddScores(const std::vector<GameServicesProvider::Score>& scores) {
    for (const auto& score : scores) {
        const auto user = std::find_if(friendsList.begin(), friendsList.end(),
                                       [&score](const SocialUser& each) { return each.id == score.userId; });
        // Scores of users who are not in `friendsList` are passed over, and a friend's second
        // score is ignored, so `scoreList` holds one entry per friend at most.
        if (user == friendsList.end() || user->scoreLoaded) continue;
        // Marked before the copy is made, so the user inside `scoreList` carries the mark too.
        user->scoreLoaded = true;
        scoreList.push_back({*user, score.rank, score.value});
    }
}

GCSystem& GCSystem::Instance() { return PerApp<GCSystem>(); }

void GCSystem::ShowAchievements() { Provider().ShowAchievements(); }

void GCSystem::ShowLeaderboard() { SocialManager::ShowLeaderBoards(); }

// The sum is made in 64 bits, so it can pass the int range before it is cut: 2147483000 + 1000
// gives 2147484000, and 2147483647 is kept.
void GCSystem::AddScore(int score) {
    // A total that would pass the largest int stays there.
    const int total = int(std::min<std::int64_t>(std::int64_t(Preferences::GetInt(kOverallScoreKey, 0)) + score,
                                                 std::numeric_limits<int>::max()));
    if (const Ref<SocialManager> manager = SocialManager::Instance())
        ReportQuietly(manager->overallLeaderboardId, total);
    // Stored even when nothing was reported. As the whole total is sent and not the points just
    // won, a later report makes up for a missed one.
    Preferences::SetInt(kOverallScoreKey, total);
}

} // namespace bw
