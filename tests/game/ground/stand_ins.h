#pragma once

// The construction step's own bodies are written apart from the ground. Until they are built, the ground's tests and
// benchmark link against these, which do only what the ground relies on. Each is weak, so the real one wins wherever
// it is linked. Include this in one source file of a program.
#if !__has_include("game/construction/tasks/building_task.cpp")
#include "game/construction/tasks/building_task.h"

#include "game/construction/building/building.h"

namespace bw {

[[gnu::weak]] void BuildingTask::Init() {
    build = GetInParents<Building>();
    inited = true;
}
[[gnu::weak]] Ref<Transform> BuildingTask::GetQuestTarget() { return transform(); }
[[gnu::weak]] void BuildingTask::JobProgress(float /*percent*/) {}

} // namespace bw
#endif

#if !__has_include("game/construction/building/building.cpp")
#include "game/construction/building/building.h"

namespace bw {

[[gnu::weak]] void Building::OnCreate() {}
[[gnu::weak]] void Building::OnStart() {}

} // namespace bw
#endif

#if !__has_include("game/services/social/achievements_manager.cpp")
#include "game/services/social/achievements_manager.h"

namespace bw {

[[gnu::weak]] void AchievementsManager::CheckAchievement(std::string_view /*achievementID*/, int /*value*/) {}

} // namespace bw
#endif
