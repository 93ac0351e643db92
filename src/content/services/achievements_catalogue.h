#pragma once

/// The company's achievements, from `data/achievements.toml`, as the list that `AchievementsManager` checks.
namespace bw::services {

/// Throws a `DataError`.
void LoadAchievements();

} // namespace bw::services
