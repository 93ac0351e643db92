#include "game/construction/building/building.h"

#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"

namespace bw {

namespace {

constexpr float kRefreshInterval = 1; ///< Seconds between looks at where the player should go.

} // namespace

void Building::StartNavigationRefresh() { StartRoutine("RefreshQuestTarget", RefreshQuestTarget()); }

void Building::StopNavigationRefresh() { StopRoutine("RefreshQuestTarget"); }

Routine Building::RefreshQuestTarget() {
    if (refreshingQuestTarget_) co_await NextFrame();
    refreshingQuestTarget_ = true;
    for (;;) {
        if (currentTask && object().activeInHierarchy()) {
            questTarget = currentTask->SetQuestTarget();
            // Of a landmark's parts, only the one that the player works on leads the route.
            if (area && (!sb || sb->IsLeading())) {
                // The site stands for its building on the map.
                if (questTarget == &transform()) questTarget = area->transform();
                area->questTarget = questTarget;
            }
        }
        co_await Seconds(kRefreshInterval);
    }
}

} // namespace bw
