#include "excavator_fixture.h"

#include "content/fleet/excavators/excavators.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

#include <fmt/format.h>

namespace bw {
namespace {

constexpr float kRampHalfWidth = 1.25f; ///< Metres either side of the ramp's middle: the lane is two vertices wider than the tracks.
constexpr float kStart = -6.5f;         ///< Metres south of the hole's middle, where the machine sets off and comes back to.

/// The small pit half dug, as a restore gives it back: the hole a metre deep, and a ramp from its south edge up to the
/// surface.
class PitDriveTest : public ExcavatorTest, public testing::WithParamInterface<float> {
protected:
    static float Depth(Vec3 plan, float slope) {
        const float edge = kHoleHalfSide + 0.01f;
        if (std::abs(plan.x) <= edge && std::abs(plan.z) <= edge) return kHoleDepth;
        if (std::abs(plan.x) > kRampHalfWidth || plan.z > 0) return 0;
        const float run = kHoleDepth / std::tan(slope * kDegToRad);
        return kHoleDepth * Clamp01(1 - (-kHoleHalfSide - plan.z) / run);
    }

    void DigRamp(float slope) {
        std::vector<float> heights(pit->vertexCount());
        for (int vertex = 0; vertex < pit->vertexCount(); ++vertex)
            heights[vertex] = -Depth(pit->WorldVertex(vertex) - kTown, slope);
        pit->LoadVariables(heights);
        Wait(0.5f);
    }

    /// Metres of the lowest centre of mass of the machine's bodies over the ground right under it.
    float Clearance() const {
        float least = kInfinity;
        for (const Ref<Rigidbody> body : excavator->GetAllInChildren<Rigidbody>()) {
            const Vec3 centre = body->worldCenterOfMass();
            if (const std::optional<RaycastHit> ground = Physics::Raycast(
                    centre + kUp * 30, kDown, 60, LayerMask{layers::kGround, layers::kBuilding}, Triggers::Ignore))
                least = std::min(least, centre.y - ground->point.y);
        }
        return least;
    }

    Vec3 Plan() const { return (excavator->transform().position() - kTown).WithY(0); }
    float Heading() const {
        const Vec3 forward = excavator->transform().forward();
        return Atan2Deg(forward.x, forward.z);
    }

    /// Holds the forward key, steering for a point as a driver does, until `arrived` holds. False if it never did.
    bool DriveTowards(Vec3 point, const std::function<bool()>& arrived) {
        Named::SteeringEvent.Run("SteerY", 1);
        const bool reached = WaitUntil(
            [&] {
                watch();
                const Vec3 to = point - Plan();
                Named::SteeringEvent.Run("SteerX", Clamp(DeltaAngle(Heading(), Atan2Deg(to.x, to.z)) / 10, -1, 1));
                return arrived();
            },
            30);
        Named::SteeringEvent.Run("SteerX", 0);
        Named::SteeringEvent.Run("SteerY", 0);
        WaitUntil([&] { return watch(), excavator->GetSpeed() < 0.05f; }, 3);
        return reached;
    }

    std::function<void()> watch = [this] { leastClearance = std::min(leastClearance, Clearance()); };
    float leastClearance = kInfinity;
};

// The rollers run from idler to sprocket and the shoes are rounded, so the tracks roll over the foot of the ramp and
// its crest instead of ramming them; the pull of each track goes to whichever rollers bear.
TEST_P(PitDriveTest, TheCompactExcavatorDrivesDownARampIntoThePitTurnsOnItsFloorAndDrivesOut) {
    const float slope = GetParam();
    MakePit();
    DigRamp(slope);
    MakeExcavator(kTown + Vec3{0, 0, kStart});
    // The arm raised high, as a driver carries it, clear of the ramp's foot as the machine tips down onto the floor.
    Hold("BigArm", -1, 2);
    excavator->ReceiveInput("ChangeMode", -1);
    excavator->Get<VehicleStandardInput>()->SetEnabled(true);
    excavator->Get<VehicleController>()->isActive = true;
    const float surface = excavator->transform().position().y;

    EXPECT_TRUE(DriveTowards({0, 0, 3}, [&] { return Plan().z > -0.3f; })) << "down the ramp";
    EXPECT_NEAR(excavator->transform().position().y, surface - kHoleDepth, 0.1f) << "on the floor of the hole";
    Named::SteeringEvent.Run("SteerX", 1);
    EXPECT_TRUE(WaitUntil([&] { return watch(), std::abs(DeltaAngle(Heading(), 180)) < 5; }, 20)) << "turned about";
    Named::SteeringEvent.Run("SteerX", 0);
    EXPECT_LT(Length(Plan()), kHoleHalfSide) << "within the hole";
    EXPECT_TRUE(DriveTowards({0, 0, kStart - 6}, [&] { return Plan().z < kStart; }))
        << "stuck at " << Plan().z << " m, " << (excavator->transform().position().y - surface) << " m deep";
    EXPECT_NEAR(excavator->transform().position().y, surface, 0.05f) << "on the surface again";
    EXPECT_GT(excavator->transform().up().y, 0.99f) << "upright";
    // The chassis' own centre stands about a quarter of a metre up; a part in the ground would come out below zero.
    EXPECT_GT(leastClearance, 0.15f) << "it stood on the ground all the way, over the parts' seams too";
}

// Levelled at once, the ramp would close over the tracks of a machine that still stands on it.
TEST_F(PitDriveTest, TheHoleTakesItsFinalShapeOnlyOnceNoMachineStandsOnTheRampBesideIt) {
    MakePit();
    DigRamp(15);
    MakeExcavator(kTown + Vec3{0, 0, -3.5f});
    Hold("BigArm", -1, 2);
    excavator->ReceiveInput("ChangeMode", -1);
    excavator->Get<VehicleStandardInput>()->SetEnabled(true);
    excavator->Get<VehicleController>()->isActive = true;
    pit->FinishHole();
    Wait(1);
    EXPECT_FALSE(pit->taskFinished) << "it waits while the machine stands on the ramp";

    Named::SteeringEvent.Run("SteerY", -1);
    EXPECT_TRUE(WaitUntil([&] { return watch(), pit->taskFinished; }, 20)) << "and finishes once it has backed off";
    Named::SteeringEvent.Run("SteerY", 0);
    Wait(1);
    watch();
    EXPECT_LT(Plan().z, -kHoleHalfSide - kHoleDepth / std::tan(15 * kDegToRad)) << "off the ramp's top";
    EXPECT_NEAR(pit->WorldVertex(pit->GetClosestIndex2D(kTown + Vec3{0, 0, -3.5f})).y, kTown.y, 0.01f)
        << "the ramp is levelled";
    EXPECT_GT(leastClearance, 0.15f) << "never buried";
}

INSTANTIATE_TEST_SUITE_P(Ramps, PitDriveTest, testing::Values(15.0f, 25.0f),
                         [](const auto& info) { return fmt::format("Of{}Degrees", int(info.param)); });

} // namespace
} // namespace bw
