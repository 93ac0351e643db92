#include "../driving_fixture.h"
#include "game/layers.h"
#include "game/vehicles/visuals/steering_wheel_tq.h"
#include "game/vehicles/visuals/wheel_layer_manager.h"
#include "game/vehicles/visuals/wheel_models.h"

namespace bw {
namespace {

class WheelVisualsTest : public DrivingTest {
protected:
    /// Degrees that a wheel's model has turned about its axle since the last look.
    float SpinSinceLastLook(const Transform& wheel) {
        const Vec3 up = wheel.up();
        const float degrees = Angle(lastUp.value_or(up), up);
        lastUp = up;
        return degrees;
    }

    std::optional<Vec3> lastUp;
};

TEST_F(WheelVisualsTest, TheWheelsTurnWithTheGroundSpeed) {
    Object& truck = Truck();
    Drive(truck);
    Run(1);
    const Transform& rearWheel = *ControllerOf(truck).wheels.back().wheelTransform;
    Send("SteerY", 1);
    Run(3);
    Send("SteerY", 0);

    // A tick at a time, so that no turn of the wheel exceeds half a revolution between looks.
    float spun = 0, travelled = 0;
    Vec3 at = truck.transform().position();
    SpinSinceLastLook(rearWheel);
    for (int tick = 0; tick < 30; ++tick) {
        Tick();
        spun += SpinSinceLastLook(rearWheel);
        travelled += Distance(truck.transform().position(), at);
        at = truck.transform().position();
    }
    ASSERT_GT(travelled, 2) << "the truck must be rolling";
    const float radius = ControllerOf(truck).wheels.back().wheelCollider->radius();
    EXPECT_NEAR(spun * kDegToRad * radius, travelled, travelled * 0.05f);
}

TEST_F(WheelVisualsTest, ASteeredWheelsModelTurnsTowardsTheSteeringAndTheCabWheelWithIt) {
    Object& truck = Truck();
    Drive(truck);
    VehicleController& controller = ControllerOf(truck);
    VehicleWheel& hub = truck.Child("Hub").Add<VehicleWheel>();
    hub.ctrl = controller;
    hub.ratio = 0.5f;
    SteeringWheelTQ& cab = truck.Child("Steering wheel").Add<SteeringWheelTQ>();
    cab.carController = controller;
    cab.invertRotation = true;

    Send("SteerX", 1);
    Run(2);
    const float steer = controller.wheelData().front().steerAngle;
    ASSERT_GT(std::abs(steer), 5) << "the front wheels must steer";
    EXPECT_NEAR(DeltaAngle(0, hub.transform().localEuler().y), -steer * 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(cab.currentAngle, -controller.steerInput * cab.maxSteeringAngle);
    EXPECT_LT(Angle(cab.transform().localRotation(), Quat::Euler(0, 0, cab.currentAngle)), 0.01f);
}

TEST_F(WheelVisualsTest, AWheelTakesTheWorkingLayerInsideAWorkingZoneAndTheAuthoredOneOutside) {
    Object& truck = Truck();
    VehicleController& controller = ControllerOf(truck);
    Object& wheel = controller.wheels.front().wheelCollider->object();
    wheel.Add<WheelLayerManager>();
    Run(0.5f);
    const auto indexOfWheel = [&] {
        for (int i = 0; i < Count(controller.m_colliders); ++i)
            if (controller.m_colliders[std::size_t(i)] == controller.wheels.front().wheelCollider) return i;
        return -1;
    };
    const int index = indexOfWheel();
    ASSERT_GE(index, 0);
    // The layer that it goes back to is that of the template's first collider, which a template makes a wheel.
    const Layer authored = controller.m_colLayers.front();

    Object& zone = Object::Create("Site").At(truck.transform().position()).Tagged("WorkingZone");
    zone.Add<BoxCollider>(Vec3{20, 6, 20}).SetTrigger(true);
    Run(0.5f);
    EXPECT_EQ(wheel.layer(), layers::kWorkingWheels);
    EXPECT_EQ(controller.m_colLayers[std::size_t(index)], layers::kWorkingWheels);

    zone.transform().Translate({0, 0, 100});
    Run(0.5f);
    EXPECT_EQ(wheel.layer(), authored);
    EXPECT_EQ(controller.m_colLayers[std::size_t(index)], authored);
}

TEST(SteeringWheelEasing, WindsAwaySlowlyAndSpinsBackQuickly) {
    SteeringWheelTQ wheel; // Eased by hand: the easing needs no scene.
    const auto ticks = [&](float steering, int count) {
        for (int i = 0; i < count; ++i) wheel.EaseTowards(steering, Time::kTick);
        return wheel.steeringAnim;
    };
    EXPECT_LT(ticks(1, 195), 1) << "full lock comes only after 3.3 s";
    EXPECT_FLOAT_EQ(ticks(1, 5), 1);
    EXPECT_GT(ticks(0, 11), 0) << "the return takes 0.2 s";
    EXPECT_EQ(ticks(0, 2), 0) << "within a tick of 0.2 s";
    // From full lock to the other side: back past the centre within a few ticks, then slowly on.
    ticks(1, 200);
    EXPECT_LT(ticks(-1, 6), 0);
    EXPECT_GT(wheel.steeringAnim, -0.25f);
}

} // namespace
} // namespace bw
