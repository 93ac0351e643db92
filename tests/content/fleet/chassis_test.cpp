/*
 * Puts the chassis of eight vehicles on flat ground and checks how they are built, how they drive
 * and how they carry a load. A builder makes the model and then fits wheels and body to it from a
 * frame; kChassis pairs these builders with names and a speed to reach. The parameterised tests
 * run once per entry, and the load test picks three entries by index. Vehicles are placed, driven
 * and left through FleetTest.
 */
#include "content/fleet/truck_frames.h"
#include "content/models/boxtruck/box_truck.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/dumptruck/articulated_dumper.h"
#include "content/models/dumptruck/dump_truck.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "content/models/forklift/forklift.h"
#include "content/models/pickup/pickup.h"
#include "content/models/semitractor/semi_tractor.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "fleet_fixture.h"
#include "game/layers.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

constexpr float kKmh = 1 / 3.6f; ///< m/s in a km/h.

/// The model with the chassis that its vehicle template gives it, without the vehicle's own rules.
template <void (*build)(Object&), fleet::WheeledFrame (*frame)()>
void BuildChassis(Object& root) {
    build(fleet::ModelOf(root));
    fleet::MakeWheeledChassis(root, frame());
}

// The pickup's frame is worked out from the finished model, so it does not fit the template above,
// whose frame functions take no argument.
void BuildPickupChassis(Object& root) {
    Object& model = fleet::ModelOf(root);
    models::pickup::BuildPickup(model);
    fleet::MakeWheeledChassis(root, fleet::PickupFrame(model));
}

struct ChassisCase {
    const char* name;
    Template::Builder build;
    // With 25, the vehicle must pass 25 / 3.6 = 6.9 m/s and travel more than 25 m within the 6 s.
    float pullAwayKmh = 25; ///< Reached within 6 s from rest; it covers as many metres meanwhile.
};

// The order matters: the load test takes its builders from places 0, 1 and 3.
const ChassisCase kChassis[]{
    {"Pickup", BuildPickupChassis},
    {"FlatbedTruck", BuildChassis<models::flatbed::BuildFlatbedTruck, fleet::FlatbedTruckFrame>},
    {"MobileCrane", BuildChassis<models::crane::BuildMobileCrane, fleet::MobileCraneFrame>},
    {"BoxTruck", BuildChassis<models::boxtruck::BuildBoxTruck, fleet::BoxTruckFrame>},
    {"DumpTruck", BuildChassis<models::dumptruck::BuildDumpTruck, fleet::DumpTruckFrame>},
    {"ArticulatedDumper", BuildChassis<models::dumptruck::BuildArticulatedDumper, fleet::ArticulatedDumperFrame>},
    {"Forklift", BuildChassis<models::forklift::BuildForklift, fleet::ForkliftFrame>, 15},
    {"SemiTractor", BuildChassis<models::semitractor::BuildSemiTractor, fleet::SemiTractorFrame>},
};

// Climbs the parents up to the root. An object counts as lying within itself.
bool IsWithin(const Object& thing, const Object& ancestor) {
    for (const Object* at = &thing; at; at = at->parent().get())
        if (at == &ancestor) return true;
    return false;
}

class ChassisTest : public FleetTest, public testing::WithParamInterface<ChassisCase> {
protected:
    Template Chassis() const { return {GetParam().name, GetParam().build}; }
};

TEST_P(ChassisTest, IsBuiltAsTheSleepAndTheParkingSpotsExpect) {
    Object& vehicle = Place(Chassis());
    const VehicleController& controller = *vehicle.Get<VehicleController>();

    // The layer manager gives every wheel the first collider's layer.
    const RefList<Collider> colliders = vehicle.GetAllInChildren<Collider>();
    // Guards the front() call below, which must not be made on an empty list.
    ASSERT_FALSE(colliders.empty());
    EXPECT_TRUE(colliders.front()->object().Get<WheelCollider>());

    ASSERT_GE(controller.wheels.size(), 4u);
    for (const Wheel& wheel : controller.wheels) {
        const Object& mount = wheel.wheelCollider->object();
        EXPECT_EQ(mount.layer(), layers::kWheel);
        EXPECT_EQ(mount.transform().localScale(), kOne);
        // Sleep switches the collider's object off, which must leave the wheel in sight.
        ASSERT_TRUE(wheel.wheelTransform);
        EXPECT_FALSE(IsWithin(wheel.wheelTransform->object(), mount));
        // A dot product within 0.0001 of 1 allows a tilt of about 0.8 degrees.
        EXPECT_NEAR(Dot(wheel.wheelTransform->right(), kRight), 1, 1e-4f) << "The axle lies along x";
    }
    // Takes a pointer to one of the wheel's flags, so one helper serves both drive and steer.
    const auto any = [&](bool Wheel::*role) {
        return std::any_of(controller.wheels.begin(), controller.wheels.end(), [&](const Wheel& w) { return w.*role; });
    };
    EXPECT_TRUE(any(&Wheel::drive));
    EXPECT_TRUE(any(&Wheel::steer));

    // A parking spot's box starts 0.3 m above the ground and sees only the origins of colliders.
    const Ref<Object> hull = vehicle.FindDescendant("Hull");
    ASSERT_TRUE(hull && hull->Get<BoxCollider>());
    EXPECT_EQ(hull->layer(), layers::kVehicle);
    // Measured from the ground's height, because kTown does not lie at zero.
    EXPECT_GT(hull->transform().position().y - kTown.y, 0.3f);
    EXPECT_GT(vehicle.Get<Rigidbody>()->drag, 0) << "Without damping it coasts for ever";
}

TEST_P(ChassisTest, DrivesStraightOnFlatGroundAndStandsStillWhenLeft) {
    Object& vehicle = Place(Chassis());
    Wait(2);
    EXPECT_LT(SpeedOf(vehicle), 0.05f) << "It settles where it is put";
    // Taken after the vehicle has settled, so that the drop onto its wheels does not count as
    // travel.
    const Vec3 start = vehicle.transform().position();

    Drive(vehicle);
    Send("SteerY", 1);
    Wait(6);
    const Vec3 travelled = vehicle.transform().position() - start;
    EXPECT_GT(SpeedOf(vehicle), GetParam().pullAwayKmh * kKmh);
    EXPECT_GT(travelled.z, GetParam().pullAwayKmh);
    EXPECT_NEAR(travelled.x, 0, 0.3f);
    const Vec3 heading = vehicle.transform().forward();
    // Zero means straight along z, the direction in which it was placed.
    EXPECT_NEAR(Atan2Deg(heading.x, heading.z), 0, 0.5f) << "Degrees of yaw";
    // 0.999 is the cosine of about 2.6 degrees.
    EXPECT_GT(Dot(vehicle.transform().up(), kUp), 0.999f) << "It leans little as it pulls away";

    // Let go while rolling: it comes to rest, and then it does not creep.
    Send("SteerY", 0);
    // The axis goes back to zero while the input is still enabled, before Leave switches it off.
    Leave(vehicle);
    ASSERT_TRUE(WaitUntil([&] { return SpeedOf(vehicle) < 0.02f; }, 30));
    // Taken only once it is nearly at rest; from here it may move less than 2 cm in 5 s.
    const Vec3 stopped = vehicle.transform().position();
    Wait(5);
    EXPECT_LT(Distance(vehicle.transform().position(), stopped), 0.02f);
}

TEST_F(FleetTest, ALoadSetInABedOrBoxRestsOnItsFloor) {
    constexpr float kCrate = 0.8f; ///< Metres a side.
    // The load space gives two opposite corners. The floor's height is the lower y, and its middle
    // lies halfway between the two z values.
    const models::LoadSpace bed = models::flatbed::LoadBed();
    const models::LoadSpace space = models::boxtruck::Space();
    const struct {
        const char* name;
        Template::Builder build;
        Vec3 floor; ///< The middle of the floor, in the model's space.
    } cases[]{
        {"FlatbedTruck", kChassis[1].build, Vec3{0, bed.low.y, (bed.low.z + bed.high.z) / 2}},
        {"BoxTruck", kChassis[3].build, Vec3{0, space.low.y, (space.low.z + space.high.z) / 2}},
        {"Pickup", kChassis[0].build, Vec3{0, 0.76f, -1.8f}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Object& vehicle = Place(Template{test.name, test.build});
        Wait(1);
        // The offset leads from the model's space to the vehicle's, and the transform from there
        // to the world.
        const Vec3 floor = vehicle.transform().TransformPoint(test.floor + fleet::kModelOffset);
        // The centre starts at 0.4 + 0.3 = 0.7 m above the floor, so the underside falls 0.3 m.
        Object& crate = Object::Create("Crate").At(floor + Vec3{0, kCrate / 2 + 0.3f, 0}).OnLayer(layers::kProduct);
        crate.Add<BoxCollider>(Vec3{1, 1, 1} * kCrate);
        crate.Add<Rigidbody>(300.0f).SetInertiaBox(Vec3{1, 1, 1} * kCrate);
        Wait(2);
        // The floor's height was read before the crate landed, so the 6 cm also have to cover any
        // sinking under the load.
        EXPECT_NEAR(crate.transform().position().y - kCrate / 2, floor.y, 0.06f);
        crate.Destroy();
        vehicle.Destroy();
        // The next vehicle is placed at the same spot, so the old one must be gone first.
        Wait(0.1f);
    }
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Fleet, ChassisTest, testing::ValuesIn(kChassis),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
