// A traffic car's drive on its wheels, which the drivers use near the player.
#include "content/traffic/traffic.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/layers.h"
#include "game/roads/traffic/wheel_car_controller.h"
#include "support/engine_test.h"

#include <limits>

namespace bw {
namespace {

// One car from the first of the traffic shapes, set down far from the origin and ticked once
// before each test. The tests then call Move by hand and read the wheels with no tick between, so
// what they see is Move's own doing.
class TrafficCarTest : public EngineTest {
protected:
    TrafficCarTest() {
        DefineLayers();
        Object& object = traffic::TrafficCar(models::traffic::Shapes()[0]).Instantiate({{100, 0, 40}, {}});
        car = object.Get<WheelCarController>();
        body = object.Get<Rigidbody>();
        Tick();
    }

    WheelCollider& Wheel(int i) const { return *car->m_WheelColliders[i]; }
    // The unsigned angle from the unturned mesh, in degrees, so it can't tell forward from
    // backward.
    float Spin(int i) const {
        return Angle(car->m_WheelMeshes[i]->transform().localRotation(), Quat::Euler({0, 0, 0}));
    }

    Ref<WheelCarController> car;
    Ref<Rigidbody> body;
};

TEST_F(TrafficCarTest, TheDriversTwoCommandsDriveTheFrontWheelsOrLockThemAll) {
    struct Case {
        const char* what;
        float steering, accel, footbrake, handbrake;
        float frontTorque, brake;
    };
    constexpr float kLocked = std::numeric_limits<float>::max();
    // What traction control leaves of the full torque, shared by the two front wheels: 1000 with a
    // control of 0.2 would give 400 each.
    const float driven = car->m_FullTorqueOverAllWheels * (1 - car->m_TractionControl) / 2;
    // The cases run on one car in turn, so the last also shows that the lock set by the one before
    // is let go.
    for (const Case& c : {Case{"drive", 0.5f, 1, 0, 0, driven, 0}, Case{"stop", -0.5f, 0, 1, 1, 0, kLocked},
                          Case{"a positive foot brake alone", 0, 0, 1, 0, 0, 0}}) {
        SCOPED_TRACE(c.what);
        car->Move(c.steering, c.accel, c.footbrake, c.handbrake, true);
        EXPECT_FLOAT_EQ(Wheel(0).steerAngle, c.steering * car->m_MaximumSteerAngle);
        EXPECT_FLOAT_EQ(Wheel(1).steerAngle, c.steering * car->m_MaximumSteerAngle);
        EXPECT_EQ(Wheel(2).steerAngle, 0) << "the rear wheels never steer";
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(Wheel(i).motorTorque, i < 2 ? c.frontTorque : 0, 1e-3f) << "wheel " << i;
            EXPECT_EQ(Wheel(i).brakeTorque, c.brake) << "wheel " << i;
        }
    }
}

TEST_F(TrafficCarTest, ACarFasterThanItsTopSpeedIsSlowedToItInOneCall) {
    body->SetVelocity({0, 0, 3 * car->m_Topspeed});
    car->Move(0, 1, 0, 0, true);
    EXPECT_NEAR(Length(body->velocity()), car->m_Topspeed, 1e-3f);
}

TEST_F(TrafficCarTest, TheWheelsTurnByTheRoadCoveredSinceTheLastCall) {
    car->Move(0, 0, 0, 0, true);
    EXPECT_NEAR(Spin(0), 0, 0.1f) << "coming out of the pool far from the origin turns nothing";

    // An eighth of a turn of road, while the body's own speed would claim much more.
    body->SetVelocity({0, 0, 5});
    // 2.19911 m is the way round a wheel of 0.35 m radius, so this eighth, about 0.27 m, turns it
    // 45 degrees.
    car->transform().SetPosition(car->transform().position() + Vec3{0, 0, 2.19911f / 8});
    car->Move(0, 0, 0, 0, true);
    EXPECT_NEAR(Spin(0), 45, 0.5f);
    EXPECT_NEAR(Spin(3), 45, 0.5f);
    // The velocity is still set, but the position hasn't changed.
    car->Move(0, 0, 0, 0, true);
    EXPECT_NEAR(Spin(0), 45, 0.5f) << "standing still, the wheels stand still";
}

} // namespace
} // namespace bw
