/*
 * Runs a routine from start until disabled that adds one second per step to the current company's
 * play time and passes the new total to the achievements.
 */
#include "game/session/level/play_time_counter.h"

#include "game/services/social/achievements_manager.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr std::string_view kCounting = "CountSeconds";
constexpr std::string_view kPlayTimeAchievement = "play_time";
constexpr float kStep = 1; ///< Seconds.

} // namespace

// Started under a name so that OnDisable can stop it.
void PlayTimeCounter::OnStart() { StartRoutine(kCounting, CountSeconds()); }

// Once stopped it stays so, even if it is enabled again.
void PlayTimeCounter::OnDisable() { StopRoutine(kCounting); }

Routine PlayTimeCounter::CountSeconds() {
    while (true) {
        // Counted before the wait, so the first second is added at once.
        AddSecond();
        auto second = Seconds(kStep);
        co_await second;
    }
}

void PlayTimeCounter::AddSecond() {
    const Ref<GameController> session = GameController::Instance();
    // Without a company the tick is skipped, but the routine keeps running.
    if (!session || !session->currentProfile) return;
    int& playtime = session->currentProfile->profileData.playtime;
    ++playtime;
    AchievementsManager::CheckAchievement(kPlayTimeAchievement, playtime);
}

} // namespace bw
