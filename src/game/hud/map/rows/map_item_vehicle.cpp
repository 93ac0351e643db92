/*
 * Shows a vehicle with its load and a button to get into it. Build reads everything afresh from
 * the icon's vehicle, and runs when the row is enabled and when the driven vehicle changes.
 * Entering only asks the session to switch; the row then follows through the change event.
 */
#include "game/hud/map/rows/map_item_vehicle.h"

#include "engine/core/text.h"
#include "engine/platform/localization.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/layout/layout_group.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/hud/map/map_icon_point.h"
#include "game/hud/tracked_site.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/sprites_atlas.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_type.h"

namespace bw {
namespace {

constexpr std::string_view kCargoVehicle = "Dump Truck"; ///< The one vehicle whose row shows its load.
constexpr float kCargoBlockHeight = 55;

} // namespace

void MapItemVehicle::OnCreate() {
    MapItem::OnCreate();
    Bind(enterButton, &MapItemVehicle::EnterVehicle);
}

void MapItemVehicle::OnEnable() {
    // Events are heard only while the row is enabled, so the Build below has to catch up on what
    // came before.
    ListenWhileEnabled(Named::ChangedVehicle(), this, &MapItemVehicle::VehicleChanged);
    // The driven vehicle, its load and its name may all have changed while the map was closed.
    if (iconPoint) Build();
}

void MapItemVehicle::Build() {
    const Ref<Vehicle> vehicle = iconPoint ? iconPoint->vehicle : nullptr;
    const Ref<VehicleObject> model = vehicle ? vehicle->vehicleObject : nullptr;
    if (!model) return;
    const std::string term = Localization::Term("VEHICLE_", model->vehicleName);
    Describe(term);
    if (model->vehicleType) ShowIcon(IconOf(*model->vehicleType));
    if (fuelContainer) fuelContainer->SetActive(false);
    // The vehicle already being driven offers no way in, which is why a change of vehicle must
    // rebuild the row.
    if (enterButton) enterButton->object().SetActive(vehicle != DrivenVehicle());
    if (cargoValue) cargoValue->SetText(PercentLabel(vehicle->GetCargoPercentage()));
    const bool carries = model->vehicleName == kCargoVehicle;
    if (!carries && cargoContainer) cargoContainer->SetActive(false);
    // Only a model named exactly "Dump Truck" gets the 55 high block; for others a preferred
    // height of 0 leaves no gap where the load would be.
    if (detailsInfo) detailsInfo->SetPreferredHeight(carries ? kCargoBlockHeight : 0);
    if (enterButtonLabel) {
        // The label is a sentence with a slot: "Enter <VEHICLE>" and a vehicle translated as
        // "Crane" give "Enter Crane".
        enterButtonLabel->SetText(
            ReplaceAll(Localization::Translate("ENTER_VEHICLE_WITH_NAME"), "<VEHICLE>", Localization::Translate(term)));
    }
}

void MapItemVehicle::EnterVehicle() {
    const Ref<GameController> session = GameController::Instance();
    const Ref<Vehicle> vehicle = iconPoint ? iconPoint->vehicle : nullptr;
    if (session && vehicle) session->ChangeVehicle(*vehicle);
}

} // namespace bw
