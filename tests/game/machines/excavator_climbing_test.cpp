/*
 * Sets an excavator on a tilted slab, holds the throttle for six seconds and checks that it has
 * gained more than a metre along the slope. Each Climb value is one run, with its own machine,
 * angle and facing. The base fixture supplies the layers, the event list and the location, but the
 * test builds its own ground and machine, so the fixture's excavator and pit stay unset.
 */
#include "excavator_fixture.h"

#include "content/fleet/excavators/excavators.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/session/events/named_events.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"

namespace bw {
namespace {

struct Climb {
    const char* name;
    Template (*machine)();
    float degrees;
    bool backwards; ///< Facing down the slope, it reverses up it.
};

// GoogleTest prints a failing parameter through this operator; without it the struct would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Climb& climb) { return out << climb.name; }

class ExcavatorClimbTest : public ExcavatorTest, public testing::WithParamInterface<Climb> {};

// A ramp out of a pit is dug at 15 to 20 degrees; the tracks grip up to about 30 on firm ground.
TEST_P(ExcavatorClimbTest, ClimbsASteepSlopeOnItsTracks) {
    const Climb& climb = GetParam();
    const Quat tilt = Quat::Euler(-climb.degrees, 0, 0); // +z runs uphill.
    Object& slope = Object::Create("Slope").At(kTown).OnLayer(layers::kGround);
    slope.transform().SetRotation(tilt);
    // Two metres thick and centred a metre down the slope's normal, so its top face passes through
    // kTown.
    slope.Child("Slab").At({0, -1, 0}).Add<BoxCollider>(Vec3{80, 2, 80});
    // The yaw applies first, in the slope's own frame, so the machine stands flush with the slope
    // whichever way it faces.
    const Quat facing = tilt * Quat::Yaw(climb.backwards ? 180 : 0);
    Object& machine = climb.machine().Instantiate(Pose{kTown + tilt * Vec3{0, fleet::kPivotHeight, 0}, facing});
    Wait(1);
    machine.Get<VehicleStandardInput>()->SetEnabled(true);
    machine.Get<VehicleController>()->isActive = true;
    // Distance along the slope, not height: at 25 degrees, 1 m here is about 0.42 m of rise. The
    // lift by the pivot height is at right angles to the slope and adds nothing.
    const auto uphill = [&] { return Dot(machine.transform().position() - kTown, tilt * kForward); };

    Named::SteeringEvent.Run("SteerY", climb.backwards ? -1 : 1);
    Wait(6);
    Named::SteeringEvent.Run("SteerY", 0);
    EXPECT_GT(uphill(), 1) << "metres up the slope in 6 s";
}

INSTANTIATE_TEST_SUITE_P(
    Excavators, ExcavatorClimbTest,
    testing::Values(Climb{"CompactForwards", fleet::CompactExcavatorMachine, 25, false},
                    Climb{"CompactBackwards", fleet::CompactExcavatorMachine, 25, true},
                    Climb{"HeavyForwards", fleet::HeavyExcavatorMachine, 25, false},
                    Climb{"HeavyBackwards", fleet::HeavyExcavatorMachine, 25, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
