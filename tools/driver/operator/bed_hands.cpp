/*
 * Opens and closes a truck's bed by pressing a key, as a player does, and gives points on its
 * floor in world space. The constructor throws for a truck with no bed.
 */
#include "driver/operator/bed_hands.h"

#include "driver/operator/operator.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/vehicles/vehicle.h"

#include <fmt/core.h>

namespace bw::driver {
namespace {

constexpr float kPanelSeconds = 2.5f; ///< For the panels to fold, and the load to be strapped down after closing.

CargoContainer& BedOf(Vehicle& truck) {
    const Ref<CargoContainer> bed = truck.GetInChildren<CargoContainer>(Inactive::Include);
    if (!bed) throw CommandError(fmt::format("the {} has no bed", truck.object().name));
    return *bed;
}

} // namespace

BedHands::BedHands(Operator& op, Vehicle& truck) : op_(op), truck_(truck), bed_(BedOf(truck)) {}

bool BedHands::IsOpen() const { return bed_.isOpen; }

void BedHands::SetOpen(bool open) {
    op_.Doing(fmt::format("{} the bed of the {}", open ? "opening" : "closing", truck_.object().name));
    // The panels move only while the truck stands.
    op_.WaitUntil([&] { return truck_.GetSpeed() < 0.2f; }, 10);
    // The same key opens and closes, so the state is checked before each press: a bed that already
    // stands as asked gets none, and a stubborn one at most three.
    for (int press = 0; press < 3 && IsOpen() != open; ++press) {
        op_.hands.Press("E");
        op_.WaitUntil([&] { return IsOpen() == open; }, kPanelSeconds);
    }
    if (IsOpen() != open) throw CommandError("the bed would not " + std::string(open ? "open" : "close"));
    op_.Wait(kPanelSeconds);
}

float BedHands::FloorHeight() const { return bed_.packingOrigin->position().y; }

// Both arguments are shares of the packing space: in one of 2 by 4, (0.5, 0.5) lies 1 across and 2
// along from the packing origin.
Vec3 BedHands::OnFloor(float across, float along) const {
    return bed_.packingOrigin->TransformPoint({across * bed_.packingSpace.x, 0, along * bed_.packingSpace.y});
}

} // namespace bw::driver
