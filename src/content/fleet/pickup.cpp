#include "content/fleet/trucks.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/models/pickup/pickup.h"
#include "game/vehicles/vehicle.h"

namespace bw::fleet {
namespace {

namespace model = models::pickup;

// Metres, from the ground under the middle of the car.
constexpr Bounds kHull = Bounds::FromMinMax({-0.93f, 0.55f, -2.62f}, {0.93f, 1.8f, 2.66f});
constexpr Vec3 kDriverEyes{-0.4f, 1.44f, 0.4f};

WheeledFrame Frame(Object& root) {
    WheeledFrame frame{.tuning = "pickup", .body = kHull, .driverEyes = kDriverEyes};
    // The model places its wheels; the front pair steers and the rear pair drives.
    for (std::size_t i = 0; i < model::kWheels.size(); ++i) {
        const std::string name(model::kWheels[i]);
        const bool front = i < 2;
        frame.wheels.push_back({.mesh = name,
                                .hub = root.FindDescendant(name)->transform().localPosition(),
                                .radius = model::kWheelRadius,
                                .steer = front,
                                .drive = !front});
    }
    return frame;
}

} // namespace

void BuildPickupVehicle(Object& root) {
        model::BuildPickup(root);
        MakeWheeledVehicle(root, root.Add<Vehicle>(), Frame(root));
}

Template PickupVehicle() { return {"Pickup", BuildPickupVehicle}; }

} // namespace bw::fleet
