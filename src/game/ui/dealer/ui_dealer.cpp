/*
 * Fills the dealer's list with a row for each vehicle on sale and scrolls to a model when an event
 * asks for it. The list order ties the two together: a vehicle's index in `dealerVehicles` is also
 * its row.
 */
#include "game/ui/dealer/ui_dealer.h"

#include "engine/widgets/controls/scroll_view.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/ui/frame/rows.h"
#include "game/vehicles/places/main_base.h"

namespace bw {

void UIDealer::OnEnable() {
    ListenWhileEnabled(EventsManager::OnDealerSelectVehicle, this, &UIDealer::SelectVehicle);
    QLAnalytics::Firebase_LogSelectContent("UI_Element", "vehicle_store");
    QLAnalytics::Firebase_LogViewList("vehicle_store");
}

void UIDealer::Build() {
    if (!vehiclesListContainer) return;
    // Cleared before the list is checked, so a missing list leaves an empty panel and a second
    // `Build` does not double the rows.
    ClearRows(*vehiclesListContainer);
    if (!vehiclesList) return;
    for (const Ref<VehicleObject> vehicle : vehiclesList->dealerVehicles) {
        UIDealerItem& row = AddRow<UIDealerItem>(vehicleItem, *vehiclesListContainer);
        // Set before the row's `Build`, which runs without arguments and so has to find its
        // vehicle in the row.
        row.vehicleObject = vehicle;
        row.Build();
    }
}

// Holds while the base can offer a spawn point; no session or no base counts as a no.
bool UIDealer::Validate() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->mainBase && session->mainBase->GetVehicleSpawnPoint();
}

void UIDealer::SelectVehicle(Ref<VehicleType> type, int level) {
    if (!scroll || !vehiclesList) return;
    const RefList<VehicleObject>& vehicles = vehiclesList->dealerVehicles;
    const auto matches = [&](const Ref<VehicleObject>& vehicle) {
        return vehicle && vehicle->vehicleType == type && int(vehicle->vehicleLevel) == level;
    };
    const auto found = std::ranges::find_if(vehicles, matches);
    // With no match the index is -1, which `DealerScrollPosition` turns into 0. When several
    // vehicles match, the first one wins.
    const int index = found == vehicles.end() ? -1 : int(found - vehicles.begin());
    scroll->SetVerticalPosition(DealerScrollPosition(index, Count(vehicles)));
}

} // namespace bw
