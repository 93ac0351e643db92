/*
 * Checks that a wheel loader, a forklift and a dump truck come back from a saved record with their
 * moving parts where they were left. Each case moves the parts by the machine's own controls,
 * saves, and then rebuilds the machine from three records: the saved one, an empty one and one
 * full of unreadable values. The last two must leave the parts as they were when the machine was
 * made. Poses are compared in local space, both just after loading and a second later.
 */
#include "../fleet_fixture.h"
#include "content/fleet/loaders.h"
#include "content/fleet/trucks.h"
#include "engine/scene/transform.h"
#include "game/machines/forklift/forklift.h"
#include "game/machines/loader/loader.h"
#include "game/machines/trucks/dump_truck.h"
#include "game/session/game_controller.h"

#include <functional>

namespace bw {
namespace {

/// A machine, the controls that move its parts, and the parts that a restart must not fold.
struct PosedMachine {
    const char* name;
    Template::Builder build;
    std::vector<std::pair<const char*, float>> controls; ///< Held together for a second and a half.
    std::function<std::vector<Transform*>(Vehicle&)> parts;
};

// GoogleTest calls this to describe the parameter in its messages; otherwise it would print the
// struct's raw bytes.
void PrintTo(const PosedMachine& machine, std::ostream* out) { *out << machine.name; }

std::vector<Transform*> LoaderParts(Vehicle& machine) {
    // The cast holds because a row of the table pairs this function with a builder that makes a
    // Loader.
    auto& loader = static_cast<Loader&>(machine);
    return {loader.loaderToShovel.get(), loader.shovel.get()};
}

std::vector<Transform*> ForkliftParts(Vehicle& machine) {
    auto& forklift = static_cast<Forklift&>(machine);
    return {forklift.fork.get(), forklift.rotatingArm.get()};
}

/// The tub is the part that the tipper's clip turns.
std::vector<Transform*> TipperParts(Vehicle& machine) {
    // If there is no such object the part is null and Parts gives it a default pose. That pose
    // never changes, so the check that the parts moved would fail.
    const Ref<Object> tub = machine.object().FindDescendant("Tipper");
    return {tub ? &tub->transform() : nullptr};
}

const PosedMachine kMachines[]{
    {"WheelLoader", fleet::BuildWheelLoaderVehicle,
     {{"RollerShovelMovement", 1}, {"RollerShovelRotation", -1}}, LoaderParts},
    {"Forklift", fleet::BuildForkliftVehicle, {{"armMovement", 1}, {"armRotation", 1}}, ForkliftParts},
    {"DumpTruck", fleet::BuildDumpTruckVehicle, {{"Tipper", 1}}, TipperParts},
};

class MachinePoseTest : public FleetTest, public testing::WithParamInterface<PosedMachine> {
protected:
    // Also points the session at the new machine, which must be done again after a restore because
    // the old one is destroyed.
    Vehicle& Make() {
        Object& made = Place({GetParam().name, GetParam().build});
        machine = made.Get<Vehicle>();
        session.currentVehicle = machine;
        return *machine;
    }

    /// The parts' local poses, which the whole machine's place leaves alone.
    std::vector<Pose> Parts() {
        std::vector<Pose> poses;
        for (Transform* part : GetParam().parts(*machine)) poses.push_back(part ? Pose{part->localPosition(), part->localRotation()} : Pose{});
        return poses;
    }

    /// A new machine from the record, as the session restores one: handed its variables before its first tick.
    void Restore(const Vehicle::Variables& record) {
        // Removed at once and not at the end of a tick, since the new machine is placed straight
        // away.
        machine->object().DestroyNow();
        Make().LoadVariables(record);
        Tick();
    }

    // The largest difference of any part, with metres and degrees on one scale: a part 0.02 m and
    // 5 degrees off gives 5. Both lists must be of the same length, as they are when both come
    // from Parts.
    static float Apart(const std::vector<Pose>& a, const std::vector<Pose>& b) {
        float most = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            most = std::max({most, Distance(a[i].position, b[i].position), Angle(a[i].rotation, b[i].rotation)});
        return most;
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    Ref<Vehicle> machine;
};

TEST_P(MachinePoseTest, ARestoredMachineStandsAsItWasLeftAndAnOlderOrDamagedRecordLeavesItAsMade) {
    Drive(Make().object());
    Wait(0.5f);
    const std::vector<Pose> asMade = Parts();
    for (const auto& [control, value] : GetParam().controls) Send(control, value);
    Wait(1.5f);
    // The controls are let go and the parts given time to settle, so that the saved pose is one at
    // rest.
    for (const auto& [control, value] : GetParam().controls) Send(control, 0);
    Wait(0.5f);
    const std::vector<Pose> moved = Parts();
    ASSERT_GT(Apart(moved, asMade), 1) << "the parts moved";
    const Vehicle::Variables saved = machine->SaveVariables();

    Vehicle::Variables damaged = saved;
    // The keys stay and the values turn bad, which tests the reading of a value and not the lack
    // of one.
    for (auto& [key, value] : damaged) value = "nan";
    // The records and poses are held by reference. The empty record is a temporary bound in the
    // braces, so it lives as long as the array does.
    const struct {
        const char* what;
        const Vehicle::Variables& record;
        const std::vector<Pose>& parts;
    } cases[]{{"saved", saved, moved}, {"older, without the pose", {}, asMade}, {"damaged", damaged, asMade}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        Restore(test.record);
        EXPECT_LT(Apart(Parts(), test.parts), 0.5f);
        // A pose set on loading could still be undone by the machine's own updates, so it is
        // looked at again after a second.
        Wait(1);
        EXPECT_LT(Apart(Parts(), test.parts), 0.5f) << "and held there";
    }
}

INSTANTIATE_TEST_SUITE_P(Fleet, MachinePoseTest, testing::ValuesIn(kMachines),
                         [](const auto& machine) { return std::string(machine.param.name); });

} // namespace
} // namespace bw
