/*
 * Runs the vehicle camera rig against a truck that is moved by hand, with touches and keys fed in
 * as synthetic input. ChangeVehicle() hands the rig its target, after which ticks let the view
 * settle, and the tests compare the camera's place in the truck's own frame with what the mode
 * should give. Drive() and Drag() spread motion over many ticks, because the rig reacts to change
 * from one tick to the next. The mode tests walk through the follow view, the camera points and
 * the cab.
 */
#include "content/screens/kit/basics.h"
#include "content/screens/kit/driving_controls.h"
#include "engine/input/synthetic_input.h"
#include "engine/physics/collider.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/cameras/camera_point.h"
#include "game/vehicles/cameras/vehicle_camera_controller.h"
#include "game/vehicles/input/ql_input_manager.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

using Mode = VehicleCameraController::Mode;

constexpr Vec3 kRoad{4300, 55, 2500}; ///< Where the truck stands, on a road of the town.
constexpr Vec2 kMiddle{640, 360};     ///< Of the screen, in pixels from the top left.

/// A truck on a road, the main camera's rig following it, and the HUD's orbit surface over the whole screen.
class VehicleCameraTest : public EngineTest {
protected:
    VehicleCameraTest() {
        // Set before the HUD is built, so that the orbit surface covers 1280 by 720 and kMiddle
        // really is its centre.
        Screen::SetSize(1280, 720);
        Object::Create("Events").Add<QlEventSystem>().eventsList = Named::AllEvents();
        Object::Create(std::string(QLInputManager::managerName)).Add<QLInputManager>();
        Object& hud = Object::Create("HUD");
        screens::AddCanvas(hud);
        screens::OrbitSurface({hud, "Orbit"});

        // The camera reads only what the template sets, so the vehicle's own life is left out.
        truck.At(kRoad).SetActive(false);
        // Disabled while the truck is still inactive, so the vehicle cannot start up in between.
        truck.Add<Vehicle>().SetEnabled(false);
        truck.SetActive(true);
        Object& camera = Object::Create("Main Camera").Tagged(Camera::kMainTag);
        camera.Add<Camera>();
        rig = camera.Add<VehicleCameraController>();
        // Only things on the building layer can push the view, which is why the test wall is put
        // there.
        rig->collisionMask = layers::kBuilding;
    }
    // Ends the engine while this fixture's members, rig among them, still exist. Left to the base
    // class, it would go after they are gone.
    ~VehicleCameraTest() override { engine.reset(); }

    Vehicle& vehicle() const { return *truck.Get<Vehicle>(); }
    Vec3 camera() const { return rig->transform().position(); }
    /// From the truck to the camera, turned into the truck's frame.
    Vec3 Offset() const { return truck.transform().InverseTransformDirection(camera() - truck.transform().position()); }
    // Shifts the truck by one tick's travel before each tick, so the rig can learn its speed only
    // from the change in position. Rounding the tick count keeps a product just below a whole
    // number from losing a tick.
    void Drive(Vec3 velocity, float seconds) {
        for (int tick = RoundToInt(seconds * Time::kTicksPerSecond); tick > 0; --tick) {
            truck.transform().Translate(velocity * Time::kTick);
            Tick();
        }
    }
    // Moves the finger in equal parts that end exactly at the full distance: 300 pixels in 20
    // ticks are 15 a tick. The tick after the press lets the touch register before it moves.
    void Drag(Vec2 pixels, int ticks) {
        SyntheticInput::FingerDown(0, kMiddle);
        Tick();
        for (int i = 1; i <= ticks; ++i) {
            SyntheticInput::FingerMove(0, kMiddle + pixels * (float(i) / float(ticks)));
            Tick();
        }
        SyntheticInput::FingerUp(0, kMiddle + pixels);
        Wait(1); // Also lets the drag glide out.
    }
    // Points are offered in the order they are added, and a locked one is passed over. The tests
    // add them before ChangeVehicle().
    CameraPoint& AddPoint(std::string name, bool locked) {
        CameraPoint& point = truck.Child(std::move(name)).At({0, 3, 1}).Add<CameraPoint>();
        point.isLocked = locked;
        vehicle().cameraPoints.push_back(point);
        return point;
    }

    Object& truck = Object::Create("Truck");
    Ref<VehicleCameraController> rig;
};

TEST_F(VehicleCameraTest, TheFollowViewTrailsTheTruckAndTurnsToItsFrontWhileItReverses) {
    rig->ChangeVehicle(vehicle());
    Wait(2);
    EXPECT_EQ(rig->mode, Mode::SmoothFollow);
    EXPECT_NEAR(Distance(camera(), kRoad), rig->orbitSettings.distance, 0.01f);
    EXPECT_LT(Offset().z, 0) << "behind the truck";
    EXPECT_GT(Offset().y, 0) << "and above it";

    Drive({0, 0, 8}, 2.5f);
    EXPECT_NEAR(Distance(camera(), truck.transform().position()), 10, 0.01f);
    EXPECT_LT(Offset().z, 0);

    Drive({0, 0, -3}, 2.5f);
    Wait(2); // The view swings round smoothly.
    // The truck stood still during the wait, so stopping alone does not send the view back behind
    // it; the drive forward below does.
    EXPECT_GT(Offset().z, 0) << "in front of a truck that backs up";
    Drive({0, 0, 3}, 4);
    EXPECT_LT(Offset().z, 0);
}

TEST_F(VehicleCameraTest, EachVehicleIsFramedByItsOwnOrbitAndEveryChangeBeginsFromAbove) {
    Object& crane = Object::Create("Crane").At(kRoad + Vec3{20, 0, 0});
    Vehicle& tall = crane.Add<Vehicle>();
    tall.SetEnabled(false);
    VehicleObject& model = Resources::Add<VehicleObject>("Vehicles/Crane");
    // A distance of its own makes the crane's orbit differ from the usual 10. The truck's model
    // below is left as created, so it falls back to that 10.
    model.orbitSettings.distance = 30;
    tall.vehicleObject = model;
    vehicle().vehicleObject = Resources::Add<VehicleObject>("Vehicles/Truck");

    rig->ChangeVehicle(vehicle());
    Wait(2);
    rig->ChangeVehicle(tall);
    Wait(3);
    EXPECT_NEAR(Distance(camera(), crane.transform().position()), 30, 0.01f);
    // This 30 is the pitch in degrees and has nothing to do with the crane's distance of 30 above.
    EXPECT_FLOAT_EQ(rig->OrbitAngles().y, 30) << "from above, as on the first vehicle, not level with the ground";
    rig->ChangeVehicle(vehicle());
    Wait(3);
    EXPECT_NEAR(Distance(camera(), kRoad), 10, 0.01f) << "a model without an orbit of its own takes the usual one";
}

TEST_F(VehicleCameraTest, AFingerOrbitsTheFollowViewAndTwoFingersZoomIt) {
    rig->ChangeVehicle(vehicle());
    Wait(2);
    const Vec3 before = Offset();
    Drag({300, 0}, 20);
    const Vec3 after = Offset();
    EXPECT_GT(std::abs(rig->OrbitAngles().x), 20);
    // The height is left out, so only the turn around the truck counts and a change of pitch could
    // not pass for it.
    EXPECT_GT(Angle(Vec3{before.x, 0, before.z}, Vec3{after.x, 0, after.z}), 20) << "the view went round the truck";
    EXPECT_NEAR(Distance(camera(), kRoad), 10, 0.05f) << "at the same distance";

    // Fingers that close zoom out, as far as the limit; fingers that spread zoom in.
    SyntheticInput::FingerDown(0, kMiddle - Vec2{300, 0});
    SyntheticInput::FingerDown(1, kMiddle + Vec2{300, 0});
    Tick();
    // The gap shrinks from 600 to 100 pixels as this finger passes the middle and stops beside the
    // other.
    SyntheticInput::FingerMove(1, kMiddle - Vec2{200, 0});
    Wait(0.5f);
    SyntheticInput::FingerUp(0, kMiddle - Vec2{300, 0});
    SyntheticInput::FingerUp(1, kMiddle - Vec2{200, 0});
    Wait(0.5f);
    // Zooming changes the rig's own orbit distance, and the camera then moves out to match it,
    // hence the wait before this check.
    EXPECT_FLOAT_EQ(rig->orbitSettings.distance, rig->orbitSettings.maxDistance);
    EXPECT_NEAR(Distance(camera(), kRoad), rig->orbitSettings.maxDistance, 0.05f);
}

TEST_F(VehicleCameraTest, TheViewNeverSinksBelowTheTownsFloor) {
    rig->ChangeVehicle(vehicle());
    Wait(1);
    // Upward strokes lower the view to its lowest pitch, which would put it under the road.
    for (int stroke = 0; stroke < 4; ++stroke) {
        // Starts near the bottom edge to leave room: each stroke climbs 11 * 30 = 330 pixels, and
        // four of them make 1320, more than the screen's height.
        const Vec2 from{640, 680};
        SyntheticInput::FingerDown(0, from);
        Tick();
        for (int i = 1; i <= 11; ++i) {
            SyntheticInput::FingerMove(0, from - Vec2{0, 30.0f * float(i)});
            Tick();
            // Checked on every tick, since a view that dipped under the floor and came back would
            // pass a check at the end. The assertion stops at the first dip.
            ASSERT_GE(camera().y, VehicleCameraController::kFloorHeight) << "stroke " << stroke << ", tick " << i;
        }
        SyntheticInput::FingerUp(0, from - Vec2{0, 330});
        Tick();
    }
    // The pitch does reach its limit, so it is the camera's position that the floor holds up, not
    // the angle.
    EXPECT_FLOAT_EQ(rig->OrbitAngles().y, rig->orbitSettings.minVerticalAngle);
    Wait(2);
    EXPECT_FLOAT_EQ(camera().y, VehicleCameraController::kFloorHeight);
}

TEST_F(VehicleCameraTest, ATeleportedTruckTakesTheViewAlongWithoutAJump) {
    rig->ChangeVehicle(vehicle());
    Wait(2);
    const Vec3 offset = Offset();
    // The heading stays the same, so an unchanged offset means the camera made the whole leap with
    // the truck within one tick.
    truck.transform().SetPose({kRoad + Vec3{600, 0, -300}, Quat::Yaw(0)});
    Tick();
    EXPECT_THAT(Offset(), IsNear(offset, 0.01f));
    Wait(3);
    // The leap goes 300 back along z. Taken as speed it would look like reversing, and the view
    // would swing to the front during this wait.
    EXPECT_THAT(Offset(), IsNear(offset, 0.01f)) << "a leap reads as no steady travel";

    // With time stopped there is no speed to measure.
    Time::SetScale(0);
    Tick(3);
    Time::SetScale(1);
    Tick();
    // Distance divided by a time of zero gives infinity or NaN, and such a value would stick in
    // the camera's position.
    EXPECT_TRUE(IsFinite(camera()));
    EXPECT_THAT(Offset(), IsNear(offset, 0.01f));
}

TEST_F(VehicleCameraTest, AWallPushesTheViewInFrontOfItUnlessItIsDiggingGround) {
    for (const char* tag : {"", "DiggingGround", "CameraIgnoreCollision"}) {
        Object& wall = Object::Create("Wall").At(kRoad + Vec3{0, 5, -6}).Tagged(tag).OnLayer(layers::kBuilding);
        wall.Add<BoxCollider>(Vec3{20, 20, 0.5f});
        rig->ChangeVehicle(vehicle());
        Wait(1);
        // Only the untagged wall may push; the other two tags let the view pass through.
        const bool pushed = std::string_view(tag).empty();
        // The wall stands 6 behind the truck and the free view sits at 10, so a limit of 8
        // separates a pushed view from a free one.
        EXPECT_EQ(Distance(camera(), kRoad) < 8, pushed) << "wall tagged '" << tag << "'";
        wall.DestroyNow();
    }
}

TEST_F(VehicleCameraTest, TheCameraKeyCyclesThroughTheOfferedPointsAndBackToTheCab) {
    CameraPoint& rear = AddPoint("Rear", false);
    AddPoint("Crane", true);
    CameraPoint& bed = AddPoint("Bed", false);
    rig->ChangeVehicle(vehicle());
    Tick();

    struct Step {
        Mode mode;
        CameraPoint* point;
    };
    // The locked crane point never shows up. After the last offered point come the cab and the
    // follow view, and then the round starts over.
    for (const Step step : {Step{Mode::CameraPoint, &rear}, Step{Mode::CameraPoint, &bed}, Step{Mode::Fixed, nullptr},
                            Step{Mode::SmoothFollow, nullptr}, Step{Mode::CameraPoint, &rear}}) {
        // Goes through the key rather than ChangeCamera(), so the input manager is covered as
        // well. The release lets the next pass count as a new press.
        SyntheticInput::Key("C", true);
        Tick();
        SyntheticInput::Key("C", false);
        Tick();
        EXPECT_EQ(rig->mode, step.mode);
        if (step.point) {
            EXPECT_EQ(rig->currentCameraPoint.get(), step.point);
        }
    }

    // While a thing is on show, the view stays put.
    rig->OrbitOnObject(true, bed.transform());
    rig->ChangeCamera();
    // ChangeCamera() has no effect while an object is on show. Ending the show restores the mode
    // from before it, here the rear point's.
    EXPECT_EQ(rig->mode, Mode::MouseOrbit);
    rig->OrbitOnObject(false, nullptr);
    EXPECT_EQ(rig->mode, Mode::CameraPoint);
}

TEST_F(VehicleCameraTest, ATruckWithoutOfferedPointsGoesFromTheFollowViewToTheCab) {
    AddPoint("Crane", true);
    rig->ChangeVehicle(vehicle());
    rig->ChangeCamera();
    // The mode changes within the call, so no tick is needed. With its only point locked, the
    // truck has just these two views to alternate between.
    EXPECT_EQ(rig->mode, Mode::Fixed);
    rig->ChangeCamera();
    EXPECT_EQ(rig->mode, Mode::SmoothFollow);
}

} // namespace
} // namespace bw
