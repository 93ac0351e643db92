/*
 * Keeps a side row in step with two dealer events while it is enabled: a purchase refreshes its
 * owned mark, and a pick switches its status on or off. A click only raises the pick event, and
 * the clicked row learns of it through its own listener, as the others do.
 */
#include "game/ui/dealer/ui_dealer_left_item.h"

#include "engine/widgets/graphics/image.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/sprites_atlas.h"

namespace bw {

void UIDealerLeftItem::OnEnable() {
    ListenWhileEnabled(Named::DelaerVehicleBought(), this, [this] { VehicleBought(); });
    ListenWhileEnabled(Named::DelaerSelectItem(), this, [this](Ref<VehicleObject> picked) { ItemSelected(picked); });
}

void UIDealerLeftItem::Build() {
    if (vehicleIcon && vehicleObject) vehicleIcon->sprite = IconOf(*vehicleObject);
    const Ref<GameController> session = GameController::Instance();
    if (possess) possess->SetActive(session && session->HasVehicle(vehicleObject));
}

void UIDealerLeftItem::SetStatus(bool value) {
    UILeftItem::SetStatus(value);
    // Logged only when switched on, so the rows that a pick switches off add no entries.
    if (value)
        QLAnalytics::Firebase_LogSelectContent("Select_vehicle_type",
                                               vehicleObject ? vehicleObject->vehicleName : "Unknown");
}

void UIDealerLeftItem::Click() { Named::DelaerSelectItem.Run(vehicleObject); }

} // namespace bw
