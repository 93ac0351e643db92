/*
 * Reads the achievements file and registers one `SingleAchievement` per entry as a resource,
 * collecting them in file order in a single `AchievementsList`. It has to run before
 * `AddAchievements` in the service objects, which loads that list by the same path.
 */
#include "content/services/achievements_catalogue.h"

#include "engine/core/data_table.h"
#include "game/services/social/achievements_manager.h"

#include <fmt/format.h>

namespace bw::services {
namespace {

constexpr std::string_view kFolder = "Achievements/";
constexpr std::string_view kIconAtlas = "achievements";

} // namespace

void LoadAchievements() {
    const DataTable file = DataTable::Load("achievements.toml");
    auto& list = Resources::Add<AchievementsList>(AchievementsList::kPath);
    for (const DataTable& entry : file.Tables("achievement")) {
        const auto id = entry.Get<std::string>("id");
        const int required = entry.Get<int>("required");
        // Rejects 0 and negative counts.
        if (required < 1) entry["required"].Fail("An achievement needs at least 1");
        // The count is part of the path, so one id can have several steps: id "dig" with 10 and 50
        // gives "Achievements/dig_10" and "Achievements/dig_50".
        auto& achievement = Resources::Add<SingleAchievement>(fmt::format("{}{}_{}", kFolder, id, required));
        achievement.achievementID = id;
        achievement.requiredValue = required;
        achievement.achievementName = entry.Get<std::string>("name");
        achievement.iconAtlas = kIconAtlas;
        achievement.iconName = entry.Get<std::string>("icon");
        list.achievements.push_back(achievement);
    }
    file.RejectUnknownKeys();
}

} // namespace bw::services
