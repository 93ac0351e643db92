// The driving camera in the town: the views that each machine offers, and the follow view by the houses.
#include "play/play_test.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "game/layers.h"
#include "game/session/game_controller.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/vehicle.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

constexpr float kRoomInFront = 3; ///< Metres between a house's front and the parked pickup's middle.
constexpr int kHousesTried = 6;

// A house is known only by the name of the collider's parent; a collider without a parent is none.
// If that name changes, no house is found and the count at the end of the follow view test fails.
bool IsHouseWall(const Collider& collider) {
    return collider.object().parent() && collider.object().parent()->name == "House walls";
}

/// Where a vehicle stands a few metres in front of the house, facing away from it, when nothing else stands there.
std::optional<Vec3> SpotInFrontOf(const BoxCollider& wall) {
    const Transform& house = wall.transform();
    // For a wall box 10 m deep the spot lies 5 + 3 = 8 m from the wall's position, along its
    // forward direction.
    const Vec3 spot = house.position() + house.forward() * (wall.size().z / 2 + kRoomInFront);
    const LayerMask solid{layers::kDefault, layers::kVehicle, layers::kTraffic};
    // The sphere's radius of 2.5 m is less than the 3 m to the house's front, so the house itself
    // does not rule the spot out. Raising kRoomInFront is harmless to this, but lowering it below
    // the radius would reject every spot.
    if (!Physics::OverlapSphere(spot + kUp * 2, 2.5f, solid, Triggers::Ignore).empty()) return std::nullopt;
    return spot;
}

class CamerasPlayTest : public PlayTest {};

using Mode = VehicleCameraController::Mode;

TEST_F(CamerasPlayTest, TheCameraKeyTakesEachMachineThroughItsViewsAndBackToTheFollowView) {
    struct Machine {
        std::string_view name;
        int workViews; ///< Camera points offered as it stands in the base.
    };
    // A count of 0 means that the first key press goes from the follow view straight to the cab.
    static constexpr Machine kMachines[] = {{"Pickup", 0},      {"CompactExcavator", 1}, {"HeavyExcavator", 1},
                                            {"MobileCrane", 1}, {"Forklift", 1},         {"ConcreteMixer", 0}};
    Do("company Works\ngrant fleet");
    VehicleCameraController& rig = *GameController::Instance()->cameraController;
    for (const Machine& machine : kMachines) {
        Do(fmt::format("drive {}\nwait 1", machine.name));
        EXPECT_EQ(rig.mode, Mode::SmoothFollow) << machine.name;
        EXPECT_GT(rig.OrbitAngles().y, 0) << machine.name << ": the follow view begins from above";
        int points = 0;
        // The key is pressed once before the loop and once after each pass, so the body runs once
        // for each work view. With one view, the first press reaches it, points becomes 1, and the
        // second press reaches the cab and ends the loop.
        for (Do("key press C\nwait 0.5"); rig.mode == Mode::CameraPoint; Do("key press C\nwait 0.5")) {
            ++points;
            // Also keeps the loop from running forever if the key never leaves the work views.
            ASSERT_LE(points, 3) << machine.name;
            EXPECT_LT(Distance(rig.transform().position(), DrivenVehicle().transform().position()), 15)
                << machine.name << ": a work view stays by the machine";
        }
        EXPECT_EQ(points, machine.workViews) << machine.name;
        EXPECT_EQ(rig.mode, Mode::Fixed) << machine.name << ": after the work views comes the cab";
        Do("key press C\nwait 0.5");
        EXPECT_EQ(rig.mode, Mode::SmoothFollow) << machine.name;
        EXPECT_GE(rig.transform().position().y, VehicleCameraController::kFloorHeight) << machine.name;
    }
}

TEST_F(CamerasPlayTest, TheFollowViewStaysOutOfTheHouseThatAVehicleBacksUpTo) {
    Do("company Works");
    int tried = 0;
    for (const Ref<BoxCollider>& wall : FindAll<BoxCollider>()) {
        // Only houses with a free spot in front count towards the limit; blocked ones are passed
        // over.
        if (tried == kHousesTried) break;
        if (!IsHouseWall(*wall)) continue;
        const std::optional<Vec3> spot = SpotInFrontOf(*wall);
        if (!spot) continue;
        ++tried;
        // Taking the house's own yaw turns the pickup's back to it, so a camera that follows from
        // behind is pushed towards the house.
        const float yaw = wall->transform().euler().y;
        Do(fmt::format("place {} {} {}\nwait 3", spot->x, spot->z, yaw));
        Shot(fmt::format("backed-up-to-house-{}", tried));
        const Vec3 camera = Camera::Main()->transform().position();
        // A sphere of 5 cm serves as a test of the camera's point, and all layers are searched so
        // that the wall is found whichever layer it is on.
        for (const Ref<Collider>& inside : Physics::OverlapSphere(camera, 0.05f, LayerMask::All(), Triggers::Ignore))
            EXPECT_FALSE(IsHouseWall(*inside)) << "the view is inside the house behind " << spot->x << " " << spot->z;
        const Vec3 back = camera - DrivenVehicle().transform().position();
        EXPECT_GT(back.y, 0) << "and looks down on the pickup over the house's front";
    }
    // Without this the test would pass with nothing checked if no house matched or no spot was
    // free.
    EXPECT_EQ(tried, kHousesTried);
}

} // namespace
} // namespace bw::driver
