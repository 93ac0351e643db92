/*
 * Lets the driver open and close the truck's bed with one button and keeps the side panels in step
 * with it. A press goes through ReceiveInput to ToggleBed, which checks the speed and then either
 * packs and joins the load or lets it go. The container holds the open state in `isOpen`;
 * PanelsFollowBed copies it to the animator after a toggle or a restore, so it has to run last.
 */
#include "game/machines/trucks/flatbed.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/cargo/true_false.h"
#include "game/session/events/named_events.h"
#include "game/ui/tutorial/tutorial_manager.h"

namespace bw {
namespace {

constexpr std::string_view kStatusKey = "CargoStatus";
constexpr int kBedWorkedPage = 19; ///< The tutorial's page on loading and closing the bed.

} // namespace

void Flatbed::OnCreate() {
    SetUp();
    if (!cargoContainer) cargoContainer = GetInChildren<CargoContainer>(Inactive::Include);
}

void Flatbed::ReceiveInput(const std::string& name, float value) {
    // A release of the button sends 0.
    if (name == "Platforms" && value > 0 && !isPaused) ToggleBed();
}

void Flatbed::ToggleBed() {
    if (!cargoContainer || !_rigidbody) return;
    const float speed = Length(_rigidbody->velocity());
    if (speed > maxOpenSpeed) {
        QLNotifications2::Instance().SendNotification(NotificationTypes::FORKLIFT_CARGO_ISNT_SAFE);
        return;
    }
    // Exactly at the limit the press is dropped without a notice: with a limit of 1, 1.2 m/s
    // notifies, 1 does nothing and 0.9 works the bed.
    if (speed == maxOpenSpeed) return;
    // A contact may have frozen the animation at speed 0; without this the panels would stay stuck
    // at the next press.
    if (panelsAnimator) panelsAnimator->speed = 1;
    TutorialManager::TriggerTutorial(kBedWorkedPage);
    CargoContainer& bed = *cargoContainer;
    try {
        if (bed.isOpen) {
            // Everything must fit before anything moves.
            bed.PackCargo(false);
            bed.PackCargo(true);
            bed.ConnectJoints();
        } else {
            bed.DisconectAllJoints();
        }
    } catch (const CargoContainer::PackingFailure&) {
        QLNotifications2::Instance().SendNotification(NotificationTypes::CANT_CLOSE);
    }
    // Runs after a failed packing too, so the panels show what `isOpen` then holds rather than
    // what the driver asked for.
    PanelsFollowBed();
}

void Flatbed::PanelsFollowBed() const {
    if (panelsAnimator && cargoContainer) panelsAnimator->SetBool("IsOpen", cargoContainer->isOpen);
}

void Flatbed::OnContactEnter(const Contact& contact) {
    // Something outside the load is in the way of the panels as they fold up.
    if (!cargoContainer || cargoContainer->isOpen || !contact.otherBody) return;
    // The load's contacts are passed over, whichever side of the contact it is on; otherwise the
    // cargo itself would freeze the panels.
    if (cargoContainer->Holds(contact.otherBody) || Contains(cargoContainer->cargoColliders, contact.own)) return;
    if (panelsAnimator) panelsAnimator->speed = 0;
    Named::MoveVehicleOutOfTheWay.Run();
}

float Flatbed::GetCargoPercentage() { return cargoContainer ? cargoContainer->CargoPercentage() : 0; }

Vehicle::Variables Flatbed::SaveVariables() {
    if (!cargoContainer) return {};
    return {{std::string(kStatusKey), TrueFalse::Format(cargoContainer->isOpen)}};
}

void Flatbed::LoadVariables(const Variables& variables) {
    if (!cargoContainer) return;
    cargoContainer->LoadVariables(variables);
    PanelsFollowBed();
}

void Flatbed::MoveToPosition(Vec3 pos, Quat rotation) {
    if (cargoContainer) cargoContainer->CarryThrough([&] { Vehicle::MoveToPosition(pos, rotation); });
    else Vehicle::MoveToPosition(pos, rotation);
}

void Flatbed::OnPreventHyperspaceJump() {
    Vehicle::OnPreventHyperspaceJump();
    if (cargoContainer) cargoContainer->Spill();
}

} // namespace bw
