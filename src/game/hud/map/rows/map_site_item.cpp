// Tracking a site from its row, which lot and contract rows share.
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/map/rows/map_item.h"
#include "game/hud/map/ui_map.h"
#include "game/hud/tracked_site.h"
#include "game/session/game_controller.h"
#include "game/session/records/plot_data.h" // before the building, which holds records
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr std::string_view kSiteIconPath = "IconContainer/NewMapIcon";
constexpr std::string_view kTrackingButtonPath = "Headline/TrackingButton";

void TintTrackingButton(Ref<Object> button, Color color) {
    if (!button) return;
    if (const Ref<Image> look = button->Get<Image>()) look->color = color;
}

/// Puts out the target marker of a site that is no longer tracked, and its row's highlight.
void ForgetTracked(OnMapArea& site) {
    // Only the old site is known here, not its row, so its icon is found by path and the row
    // through the icon. A site with no such icon is left as it is.
    const Ref<Object> holder = site.object().Find(kSiteIconPath);
    const Ref<MapIconPoint> icon = holder ? holder->Get<MapIconPoint>() : nullptr;
    if (!icon) return;
    icon->LightTargetMarker(false);
    // A static call, not tied to this icon: the task marker may sit on a vehicle's icon instead.
    MapIconPoint::ClearTaskMarkers();
    if (icon->listItem) TintTrackingButton(icon->listItem->object().Find(kTrackingButtonPath), UIMap::kUntrackedColor);
}

} // namespace

void MapSiteItem::ShowTracked(bool tracked) {
    if (trackingButton)
        TintTrackingButton(trackingButton->object(), tracked ? UIMap::kTrackedColor : UIMap::kUntrackedColor);
}

void MapSiteItem::TrackProject() {
    const Ref<GameController> session = GameController::Instance();
    const Ref<OnMapArea> site = iconPoint ? iconPoint->Site() : nullptr;
    if (!session || !site) return;
    // Pressing the button of the site already tracked stops the tracking, and no other site takes
    // its place.
    if (session->currentSelectedConsruction == site) {
        session->SelectConstruction(nullptr);
        ShowTracked(false);
        iconPoint->LightTargetMarker(false);
        MapIconPoint::ClearTaskMarkers();
        return;
    }
    // The old site goes first, because forgetting it clears the task markers and would put out the
    // one that MarkTask lights below. Going from A to B thus darkens A's marker and button, then
    // selects and lights B.
    if (const Ref<OnMapArea> before = session->currentSelectedConsruction) ForgetTracked(*before);
    session->SelectConstruction(site);
    ShowTracked(true);
    if (iconPoint) iconPoint->LightTargetMarker(true);
    // Left to the lot and contract rows, which find the current step's target in different ways.
    MarkTask();
}

void MapSiteItem::MarkNeededVehicle(const OnMapArea& site) {
    const Ref<Building> building = site.building;
    const Ref<Transform> target = building ? building->questTarget : nullptr;
    // The target must carry both a controller and a vehicle on the same object. Otherwise nothing
    // is marked, and as MarkTask has already cleared the old markers, none stays lit.
    if (!target || !target->object().Get<VehicleController>()) return;
    if (const Ref<Vehicle> vehicle = target->object().Get<Vehicle>()) MapIconPoint::MarkVehicle(*vehicle);
}

} // namespace bw
