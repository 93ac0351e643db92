#include "game/construction/building/building.h"

#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/mono_task.h"
#include "game/hud/map/map_navigation.h"
#include "game/session/events/events_manager.h"
#include "game/hud/tracked_site.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

constexpr float kRefreshInterval = 1; ///< Seconds between looks at where the player should go.
constexpr float kFarTargetArrival = 17; ///< Metres from a target away from the site at which its route ends.
constexpr float kMovedTarget = 2;       ///< Metres by which the target must move before the route is sought anew.

/// Points the map's route at the tracked site's target, and leaves one to a vehicle, which the player drives anyway.
void Guide(const Transform& target, const OnMapArea& site, float siteRadius) {
    MapNavigation& navigation = *MapNavigation::GetInstance();
    const Vec3 destination = navigation.GetDestinationPoint(), at = target.position();
    if (DistanceSquared(destination, at) < 1e-10f || navigation.isCustomTarget) return;
    if (target.object().GetInParents<Vehicle>()) return navigation.StopNavigation();
    if (Distance(destination, at) <= kMovedTarget) return;
    const bool nearSite = Distance(at, site.transform().position()) <= 2 * siteRadius;
    navigation.minDistanceToTarget = nearSite ? 2 * siteRadius : kFarTargetArrival;
    navigation.StopNavigation();
    const Ref<Vehicle> driven = DrivenVehicle();
    if (driven && !driven->isStationary) navigation.StartNavigation(at, true);
}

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
        const Ref<GameController> session = GameController::Instance();
        if (questTarget && area && session && session->currentSelectedConsruction == area &&
            MapNavigation::GetInstance() && session->isGUILoaded) {
            Guide(*questTarget, *area, size);
            EventsManager::SelectedTargetMapIconPoint(questTarget);
        }
        co_await Seconds(kRefreshInterval);
    }
}

} // namespace bw
