/*
 * Registers the trucks and excavators, places each vehicle template in turn and checks its map
 * icon: that it exists, is of the vehicle type and lies on the map's layer. The meshes of the
 * signs are gathered in a set and counted at the end.
 */
#include "content/fleet/excavators/excavators.h"
#include "content/fleet/trucks.h"
#include "engine/scene/resources.h"
#include "fleet_fixture.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/hud/map/map_icon_point.h"
#include "game/layers.h"
#include "game/vehicles/vehicle.h"

#include <set>

namespace bw {
namespace {

// The map tells vehicles apart, and the switcher finds the one that a step needs, by the mesh of the icon's sign.
TEST_F(FleetTest, EveryModelOfVehicleHasAMapIconWithASignOfItsOwn) {
    fleet::RegisterTrucks();
    fleet::RegisterExcavators();
    const std::vector<Template> models = Resources::LoadAllTemplates(VehicleObject::kTemplateFolder);
    // Without this an empty folder would pass: the loop would check nothing, and the sizes
    // compared at the end would both be 0.
    ASSERT_GE(models.size(), 6);
    std::set<const Mesh*> signs;
    for (const Template& model : models) {
        SCOPED_TRACE(model.name());
        Object& made = Place(model);
        const Ref<Vehicle> vehicle = made.Get<Vehicle>();
        ASSERT_TRUE(vehicle);
        ASSERT_TRUE(vehicle->mapIcon);
        ASSERT_TRUE(vehicle->iconMesh);
        // Told apart by address: two models that share a mesh add one entry, and the set ends up
        // smaller than the list.
        signs.insert(vehicle->iconMesh.get());
        Object& icon = vehicle->mapIcon.Instantiate();
        const Ref<MapIconPoint> point = icon.Get<MapIconPoint>();
        ASSERT_TRUE(point);
        EXPECT_EQ(point->type, MapIconPoint::MapIconType::VEHICLE);
        EXPECT_EQ(icon.layer(), layers::kMap);
        icon.Destroy();
        made.Destroy();
        // The next model is placed on the same spot, so this one is removed and a tick run first.
        Tick();
    }
    EXPECT_EQ(signs.size(), models.size());
}

} // namespace
} // namespace bw
