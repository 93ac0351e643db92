/*
 * Sets a sprung four-wheeled truck on the ground and checks how it rests, drives, steers, brakes
 * and slides. Truck builds it with locked brakes and lists its wheels in a fixed order that the
 * tests index by number. A typical test lets the truck settle first, then changes brakes, torque
 * or friction through that list, runs on and measures the body. The expected numbers follow from
 * the mass, the radius and the spring set up here.
 */
#include "engine/physics/wheel_collider.h"
#include "physics_test.h"

namespace bw {
namespace {

using testing::Each;

constexpr float kTruckMass = 12000; ///< Kilograms.
constexpr float kWheelRadius = 0.5f; ///< Metres.

class WheelsTest : public PhysicsTest {
protected:
    /// A 12 t truck of 2.5 by 8 m on four wheels, sprung at 1.3 Hz with a damping ratio of 0.5, its brakes locked.
    Object& Truck(Vec3 at, Quat rotation = {}) {
        Object& truck = Object::Create("Truck").At(at);
        truck.transform().SetRotation(rotation);
        // The box's centre is half its height up, so its underside is level with the truck's
        // origin.
        truck.Add<BoxCollider>(Vec3{2.5f, 1, 8}, Vec3{0, 0.5f, 0});
        auto& body = truck.Add<Rigidbody>(kTruckMass);
        body.SetInertiaBox({2.5f, 1.5f, 8});
        constexpr float kCornerMass = kTruckMass / 4;
        // A mass m on a spring swings at frequency f when the stiffness is m * (2 * pi * f)^2: for
        // 3000 kg at 1.3 Hz, about 200 kN/m. The damper below is 2 * ratio * sqrt(stiffness *
        // mass), about 24.5 kN s/m.
        const float stiffness = kCornerMass * Square(2 * kPi * 1.3f);
        // The order matters: wheels 0 and 1 are the front pair and 2 and 3 the rear pair, left
        // before right. The tests that drive and steer rely on it.
        for (const Vec3 corner : {Vec3{-1.1f, 0, 3}, Vec3{1.1f, 0, 3}, Vec3{-1.1f, 0, -3}, Vec3{1.1f, 0, -3}}) {
            auto& wheel = truck.Child("Wheel").At(corner).Add<WheelCollider>(kWheelRadius);
            wheel.suspensionDistance = 0.3f;
            wheel.suspensionSpring = {stiffness, 2 * 0.5f * std::sqrt(stiffness * kCornerMass), 0.5f};
            wheel.brakeTorque = std::numeric_limits<float>::max();
            wheels.emplace_back(wheel);
        }
        return truck;
    }

    void SetWheels(const std::function<void(WheelCollider&)>& change) {
        for (const Ref<WheelCollider> wheel : wheels) change(*wheel);
    }

    RefList<WheelCollider> wheels;
};

class WheelsOnSlopeTest : public WheelsTest, public testing::WithParamInterface<float> {};

TEST_P(WheelsOnSlopeTest, ALoadedTruckSettlesAndDoesNotCreep) {
    const Quat slope = Quat::Euler({GetParam(), 0, 0});
    Object& ground = Object::Create("Ground").At(kTown);
    ground.transform().SetRotation(slope);
    // The slab is 2 m thick and sunk by 1 m, so its top passes through the ground's origin and
    // still does when the slope tilts it.
    ground.Child("Slab").At({0, -1, 0}).Add<BoxCollider>(Vec3{100, 2, 100});

    Object& truck = Truck(kTown + slope * Vec3{0, 1.2f, 0}, slope);
    Object& pallet = Crate("Pallet", kTown + slope * Vec3{0, 2.1f, -1}, {1.2f, 1, 1.2f}, 3000);
    pallet.transform().SetRotation(slope);
    Run(6);

    const Vec3 settled = truck.transform().position(), palletSettled = pallet.transform().position();
    EXPECT_TRUE(truck.Get<Rigidbody>()->IsSleeping());
    EXPECT_THAT(wheels, Each(testing::Truly([](Ref<WheelCollider> wheel) { return wheel->isGrounded(); })));
    // The truck's own weight leaves each spring half way down its travel, and the pallet presses it further.
    const float travel = Dot(slope * kUp, settled - kTown) - kWheelRadius;
    const float stiffness = wheels[0]->suspensionSpring.spring;
    // The pallet adds 3000 * 9.81 / 4 = 7358 N per wheel, which presses a spring by about 0.037 m,
    // so some 0.113 m of travel is left.
    EXPECT_NEAR(travel, 0.15f - 3000 * 9.81f / 4 / stiffness, 0.005f);

    Run(20);
    EXPECT_THAT(truck.transform().position(), IsNear(settled, 0.001f));
    EXPECT_THAT(pallet.transform().position(), IsNear(palletSettled, 0.001f));
}

INSTANTIATE_TEST_SUITE_P(Slopes, WheelsOnSlopeTest, testing::Values(0.0f, 6.0f),
                         [](const auto& info) { return "Degrees" + std::to_string(int(info.param)); });

TEST_F(WheelsTest, TheSprungMassFollowsTheCentreOfMassAndAddsUpToTheBody) {
    Object& truck = Truck(kTown + kUp * 2);
    auto& body = *truck.Get<Rigidbody>();
    // The axles are at z 3 and -3, so the front one carries (1.5 + 3) / 6 = 0.75 of the mass. No
    // tick follows: the shares must be right as soon as the centre has moved.
    body.SetCenterOfMass({0, 0.5f, 1.5f}); // Half way to the front axle.
    float total = 0, front = 0;
    for (const Ref<WheelCollider> wheel : wheels) {
        total += wheel->sprungMass();
        if (wheel->transform().localPosition().z > 0) front += wheel->sprungMass();
    }
    EXPECT_NEAR(total, kTruckMass, 1);
    EXPECT_NEAR(front, kTruckMass * 0.75f, 1);

    // A coupling that carries part of the load is counted by hand.
    wheels[0]->SetSprungMass(500);
    EXPECT_EQ(wheels[0]->sprungMass(), 500);
}

TEST_F(WheelsTest, AWheelInTheAirHasNoGroundHitAndOneOnTheGroundNamesIt) {
    Object& ground = Ground();
    Truck(kTown + kUp * 5);
    Tick();
    EXPECT_FALSE(wheels[0]->GetGroundHit());
    // Hanging at full travel.
    EXPECT_NEAR(wheels[0]->GetWorldPose().position.y, wheels[0]->transform().position().y - 0.3f, 1e-4f);

    Run(4);
    const auto hit = wheels[0]->GetGroundHit();
    ASSERT_TRUE(hit);
    EXPECT_EQ(&hit->collider->object(), &ground);
    EXPECT_THAT(hit->normal, IsNear(kUp, 1e-4f));
    EXPECT_NEAR(hit->point.y, kTown.y, 1e-3f);
    EXPECT_THAT(hit->forwardDir, IsNear(kForward, 1e-4f));
    EXPECT_THAT(hit->sidewaysDir, IsNear(kRight, 1e-4f));
    EXPECT_NEAR(hit->force, kTruckMass / 4 * 9.81f, kTruckMass / 4 * 0.5f);
    EXPECT_NEAR(wheels[0]->GetWorldPose().position.y, kTown.y + kWheelRadius, 1e-3f);
}

TEST_F(WheelsTest, AMotorDrivesTheTruckAndALockedBrakeStopsIt) {
    Ground();
    Object& truck = Truck(kTown + kUp * 1.2f);
    auto& body = *truck.Get<Rigidbody>();
    Run(2);
    SetWheels([](WheelCollider& wheel) { wheel.brakeTorque = 0; });
    // 18 kN on the two rear wheels.
    for (int i : {2, 3}) wheels[i]->motorTorque = 9000 * kWheelRadius;
    Run(4);
    EXPECT_GT(Dot(body.velocity(), kForward), 3);
    EXPECT_NEAR(truck.transform().position().x, kTown.x, 0.05f); // Straight ahead.
    // A front wheel has no motor, so it turns because the ground rolls it. At 3 m/s it would make
    // about 57 turns a minute.
    EXPECT_GT(wheels[0]->rpm(), 50);

    for (int i : {2, 3}) wheels[i]->motorTorque = 0;
    SetWheels([](WheelCollider& wheel) { wheel.brakeTorque = std::numeric_limits<float>::max(); });
    Run(3);
    EXPECT_LT(Length(body.velocity()), 0.01f);
    EXPECT_EQ(wheels[0]->rpm(), 0);
}

TEST_F(WheelsTest, SteeredFrontWheelsTurnTheTruck) {
    Ground();
    Object& truck = Truck(kTown + kUp * 1.2f);
    Run(2);
    SetWheels([](WheelCollider& wheel) { wheel.brakeTorque = 0; });
    for (int i : {2, 3}) wheels[i]->motorTorque = 9000 * kWheelRadius;
    for (int i : {0, 1}) wheels[i]->steerAngle = 20;
    Run(4);
    EXPECT_GT(DeltaAngle(0, truck.transform().euler().y), 10); // To the right.
}

TEST_F(WheelsTest, WithoutFrictionTheTyresLeaveTheTruckToItsOwnForces) {
    Ground();
    Object& truck = Truck(kTown + kUp * 1.2f);
    auto& body = *truck.Get<Rigidbody>();
    Run(2);
    // The brakes stay locked, so this also shows that a locked wheel without friction holds
    // nothing.
    SetWheels([](WheelCollider& wheel) { wheel.forwardFriction = wheel.sidewaysFriction = 0; });
    body.AddForce({12000, 0, 12000}, ForceMode::Impulse);
    Run(1);
    // A metre a second each way, and nothing holds it back.
    EXPECT_THAT(body.velocity(), IsNear(Vec3{1, 0, 1}, 0.02f));
}

TEST_F(WheelsTest, AnInactiveWheelCarriesNothing) {
    Ground();
    Object& truck = Truck(kTown + kUp * 1.2f);
    Run(2);
    SetWheels([](WheelCollider& wheel) { wheel.SetEnabled(false); });
    Run(2);
    EXPECT_FALSE(wheels[0]->GetGroundHit());
    // With no wheels to carry it, the truck rests on the underside of its box, which is level with
    // its origin.
    EXPECT_NEAR(truck.transform().position().y, kTown.y, 0.02f); // Down on its box.
}

} // namespace
} // namespace bw
