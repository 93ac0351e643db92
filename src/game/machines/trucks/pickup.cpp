#include "game/machines/trucks/pickup.h"

#include "game/machines/cargo/cargo_container.h"

namespace bw {

void Pickup::OnCreate() {
    SetUp();
    if (!cargoContainer) cargoContainer = GetInChildren<CargoContainer>(Inactive::Include);
}

void Pickup::ReceiveInput(const std::string& name, float /*value*/) {
    // A parked pickup must not work the bed of the vehicle that is driven. The control sends one event a press.
    if (isPaused || name != "TrailerRampOpenCloses" || !cargoContainer) return;
    CargoContainer& bed = *cargoContainer;
    if (bed.isOpen) {
        // A load set down by a crane since the last packing is strapped down too; what does not fit is strapped down
        // where it lies.
        bed.TryPackCargo(false);
        bed.ConnectJoints();
    } else {
        bed.Open();
    }
}

void Pickup::LoadVariables(const Variables& variables) {
    // The pickup keeps no state of its own: its bed comes back closed, with what lies on it strapped down.
    if (cargoContainer) cargoContainer->LoadVariables(variables);
}

void Pickup::MoveToPosition(Vec3 pos, Quat rotation) {
    if (cargoContainer) cargoContainer->CarryThrough([&] { Vehicle::MoveToPosition(pos, rotation); });
    else Vehicle::MoveToPosition(pos, rotation);
}

} // namespace bw
