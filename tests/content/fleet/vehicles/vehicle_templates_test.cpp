#include "../fleet_fixture.h"
#include "content/fleet/excavators/excavators.h"
#include "content/fleet/trucks.h"
#include "game/layers.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

TEST_F(FleetTest, VehicleTemplatesBearTheCataloguesNamesAndAreSetDownFromAbove) {
    const struct {
        std::string_view name;
        Template vehicle;
    } cases[]{{"Pickup", fleet::PickupVehicle()},
              {"FlatbedTruck", fleet::FlatbedTruckVehicle()},
              {"MobileCrane", fleet::MobileCraneVehicle()},
              {"BoxTruck", fleet::BoxTruckVehicle()},
              {"CompactExcavator", fleet::CompactExcavatorMachine()},
              {"HeavyExcavator", fleet::HeavyExcavatorMachine()}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Object& vehicle = Place(test.vehicle);
        EXPECT_EQ(vehicle.name, test.name);
        const Vehicle& base = *vehicle.Get<Vehicle>();
        // Set-down rays start from the pivot, which must stand clear of the ground that the check box ends on.
        EXPECT_LT(base.collisionCheckBounds.min().y, -0.1f);
        EXPECT_TRUE(base.mask.Has(layers::kGround));
        for (const Layer vehicles : {layers::kVehicle, layers::kWheel, layers::kTrailer})
            EXPECT_FALSE(base.mask.Has(vehicles));
        // The driver's view looks out of the cab, not from the pivot between the wheels or tracks.
        ASSERT_TRUE(base.driverCam);
        const float eyes = base.driverCam->transform().position().y - kTown.y;
        EXPECT_GT(eyes, 1.2f);
        EXPECT_LT(eyes, 4);
        vehicle.Destroy();
    }
}

} // namespace
} // namespace bw
