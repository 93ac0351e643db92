#include "game/hud/driving/ui_steerings.h"

#include "game/session/events/events_manager.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

namespace bw {

void UISteerings::OnEnable() {
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &UISteerings::VehicleChanged);
    vehicleUiCategoryInstance = Named::VehicleUiCategory.Find();
    if (vehicleUiCategoryInstance)
        ListenWhileEnabled(vehicleUiCategoryInstance->ev, this, &UISteerings::ChangeSteering);
}

void UISteerings::OnStart() {
    // The vehicle announced its set before the HUD was there to hear it, so it is asked to announce it again.
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentVehicle) session->ChangeVehicle(*session->currentVehicle);
}

void UISteerings::ChangeSteering(const std::string& category) {
    // Hidden first, so that two sets never show at once, even for a moment.
    for (const UIVehicleSteeringsDict& set : steerings)
        if (set.container && set.id != category) set.container->SetActive(false);
    for (const UIVehicleSteeringsDict& set : steerings)
        if (set.container && set.id == category) set.container->SetActive(true);
}

} // namespace bw
