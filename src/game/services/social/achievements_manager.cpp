#include "game/services/social/achievements_manager.h"

#include "engine/platform/preferences.h"
#include "engine/scene/find.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/services/current_company.h"

#include <fmt/format.h>

#include <limits>

namespace bw {

std::string SingleAchievement::PreferenceKey() const {
    return fmt::format("{}_{}_{}", achievementID, requiredValue, CurrentCompanyId());
}

bool SingleAchievement::isDone() const {
    const std::string key = PreferenceKey();
    return Preferences::HasKey(key) && Preferences::GetInt(key) == 1;
}

void SingleAchievement::SetDone() {
    Preferences::SetInt(PreferenceKey(), 1);
    QLNotifications2::Instance().SendNotification(NotificationTypes::ACHIEVEMENT, {}, achievementName);
}

Ref<AchievementsManager> AchievementsManager::Instance() {
    return FindCached<AchievementsManager>("AchievementsManager");
}

void AchievementsManager::CheckAchievement(std::string_view achievementID, int value) {
    const Ref<AchievementsManager> manager = Instance();
    if (!manager || !manager->achievementsList) return;
    for (const Ref<SingleAchievement> each : manager->achievementsList->achievements)
        if (each && each->achievementID == achievementID && value >= each->requiredValue && !each->isDone())
            each->SetDone();
}

int AchievementsManager::AddToCounter(std::string_view counter, int amount) {
    const std::string key = CurrentCompanyId() + std::string(counter);
    // A counter that would pass the largest int stays there.
    const std::int64_t total = std::int64_t(Preferences::GetInt(key, 0)) + amount;
    const int stored =
        int(std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    Preferences::SetInt(key, stored);
    return stored;
}

} // namespace bw
