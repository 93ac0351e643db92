#include "game/hud/reset_vehicle.h"

#include "engine/physics/rigidbody.h"
#include "engine/widgets/graphics/image.h"
#include "game/construction/sites/on_map_area.h"
#include "game/hud/map/ui_map_events.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/hud/tracked_site.h"
#include "game/roads/ql_road_manager.h"
#include "game/session/environment_configuration.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>

namespace bw {
namespace {

bool IsRented(const Vehicle& vehicle) {
    const Ref<GameController> session = GameController::Instance();
    return session && std::ranges::any_of(session->rentalVehicles,
                                          [&](const Ref<Vehicle>& rented) { return rented.get() == &vehicle; });
}

void Notify(NotificationTypes type) { QLNotifications2::Instance().SendNotification(type); }

} // namespace

void ResetVehicle::OnCreate() {
    if (!icon) icon = GetInChildren<Image>(Inactive::Include);
    modalWindow = GetInChildren<ModalWindowUI>(Inactive::Include);
    if (ModalWindowUI::ButtonData* first = buttonData()) first->active = false;
    ChangeModalWindow();
}

void ResetVehicle::OnEnable() {
    ListenWhileEnabled(EventsManager::OnChangeVehicle, this, &ResetVehicle::VehicleChanged);
    ListenWhileEnabled(UIMapEvents::OnTrackingProjectChange, this, &ResetVehicle::ChangeModalWindowOnMapAreaBool);
}

ModalWindowUI::ButtonData* ResetVehicle::buttonData() const {
    return modalWindow && !modalWindow->buttons.empty() ? &modalWindow->buttons.front() : nullptr;
}

void ResetVehicle::ChangeModalWindow() {
    if (ModalWindowUI::ButtonData* first = buttonData()) first->active = bool(TrackedSite());
}

void ResetVehicle::VehicleChanged(Vehicle& vehicle) {
    const bool offered = !vehicle.isTransported && !vehicle.isStationary && !IsRented(vehicle);
    // The object holding this component stays active, so that the listeners outlive a hidden button.
    if (iconContainer) iconContainer->SetActive(offered);
    if (icon) icon->takesPointers = offered;
}

void ResetVehicle::RoadReset() {
    const Ref<Vehicle> driven = DrivenVehicle();
    if (!driven) return;
    // The points only tell whether there is a road at all: the vehicle picks its own place.
    const Ref<QLRoadManager> roads = QLRoadManager::GetInstance();
    const bool found = roads && (roads->GetNearestPoint(driven->transform(), {}, true, false) ||
                                 roads->GetNearestPointDesperationMode(driven->transform().position()));
    if (!found) {
        Notify(NotificationTypes::NO_PARKINGSPACE_IN_BASE);
        return;
    }
    StartRoutine(ResetBehindFade(driven));
}

Routine ResetVehicle::ResetBehindFade(Ref<Vehicle> vehicle) {
    EventsManager::FadeOutInScreen(1);
    co_await Seconds(EnvironmentConfiguration::Current().fadeInOutSpeed);
    if (vehicle && vehicle->ResetVehicleToNearestRoadPoint()) Notify(NotificationTypes::CAR_RESTARTED);
}

void ResetVehicle::ConstructionReset() {
    const Profile* profile = Profile::Current();
    const Ref<OnMapArea> site = TrackedSite();
    const Ref<Vehicle> driven = DrivenVehicle();
    const int price = EnvironmentConfiguration::Current().vehicleDeliveryPrice;
    if (!profile || profile->profileData.coins < price || !site || !driven) return;
    if (driven->_rigidbody) {
        driven->_rigidbody->SetVelocity({});
        driven->_rigidbody->SetAngularVelocity({});
    }
    driven->isTransported = false;
    if (site->DeliverVehiclePaid(*driven, price)) Notify(NotificationTypes::CAR_RESTARTED_ON_SITE);
}

void MoveToDestination::OnClick() {
    const Ref<GameController> session = GameController::Instance();
    const Ref<Vehicle> driven = DrivenVehicle();
    if (!session || !driven) return;
    if (moveToBase) session->MoveToMainBase(*driven);
    else if (const Ref<OnMapArea> site = TrackedSite()) site->DeliverVehiclePaid(*driven, kSiteTripPrice);
}

} // namespace bw
