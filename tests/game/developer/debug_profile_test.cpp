/*
 * Follows a debug company from activation to clean-up in a scene that already holds one vehicle.
 * Switching the holder on creates the current profile and takes over the standing pickup; the next
 * tick brings the component's own two vehicles. The positions of those two are then checked, and
 * DestroyAllVehicles is expected to empty the scene of every vehicle.
 */
#include "engine/scene/find.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/developer/debug_profile.h"
#include "game/session/controller/session_fixture.h"
#include "game/session/records/profile.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

TEST_F(SessionTest, ADebugCompanyTakesTheScenesVehiclesAndTwoMoreAndCanClearThemAway) {
    session.environmentConfiguration.startCoinsValue = 4321;
    Vehicle& standing = PlaceVehicle(pickup, {30, 0, 0});
    // A quarter turn about y points the holder's forward along world x, which is why the second
    // vehicle is expected at x = 10.
    Object& holder = Object::Create("DebugProfile").Turned({0, 90, 0}).Hidden();
    auto& debug = holder.Add<DebugProfile>();
    debug.firstVehicle = excavator.GetTemplate();
    debug.secondVehicle = pickup.GetTemplate();
    holder.SetActive(true);

    ASSERT_TRUE(session.currentProfile);
    EXPECT_EQ(session.currentProfile->userName, DebugProfile::kProfileId);
    EXPECT_EQ(session.currentProfile->profileData.coins, 4321);
    EXPECT_TRUE(session.HasVehicle(pickup)) << "the vehicle that stood in the scene";
    EXPECT_TRUE(Contains(session.vehiclesList, &standing));

    Tick();
    EXPECT_TRUE(session.HasVehicle(excavator)) << "the first of its own, made once started";
    std::vector<Vec3> made;
    for (const Ref<Vehicle> vehicle : FindAll<Vehicle>())
        if (vehicle != &standing) made.push_back(vehicle->transform().position());
    EXPECT_THAT(made, testing::UnorderedElementsAre(IsNear(Vec3{0, 0, 0}, 0.05f), IsNear(Vec3{10, 1, 0}, 0.05f)))
        << "one at the origin, one ten metres along the holder's forward and a metre up";

    debug.DestroyAllVehicles();
    Tick();
    EXPECT_TRUE(FindAll<Vehicle>().empty());
}

} // namespace
} // namespace bw
