/*
 * Checks that finished wooden walls appear once their end area holds no vehicle. The fixture
 * builds walls with a start and an end trigger, runs them through Init, and leaves each test to
 * call Finish. Both tests then count ticks until the finished object becomes active, one with the
 * area empty and one with a van placed in it.
 */
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/tasks/building_wooden_walls.h"
#include "game/layers.h"
#include "game/machines/loose/snappable_object.h"
#include "game/vehicles/vehicle.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Vec3 kSite{1500, 40, 1500};

/// Wooden walls without a building, whose end area a vehicle may stand in.
class WoodenWallsTest : public EngineTest {
protected:
    WoodenWallsTest() {
        DefineLayers();
        Object& root = Object::Create("Walls").At(kSite);
        // Kept inactive while the triggers and the finished object are assigned, so the first tick
        // meets a component with its fields filled.
        root.SetActive(false);
        walls = root.Add<BuildingWoodenWalls>();
        walls->startTrigger = root.Add<BoxCollider>(Vec3{8, 3, 8}, Vec3{0, 1.5f, 0});
        walls->startTrigger->SetTrigger(true);
        auto& end = root.Add<BoxCollider>(Vec3{8, 3, 8}, Vec3{0, 1.5f, 0});
        end.SetTrigger(true);
        walls->endTrigger = {end};
        Object& finished = root.Child("Finished");
        finished.SetActive(false);
        walls->finishedObject = finished;
        root.SetActive(true);
        Tick();
        walls->Init();
        Tick(2);
    }

    /// A kinematic vehicle with a body on the vehicles' layer.
    Object& Vehicle(Vec3 at) {
        Object& vehicle = Object::Create("Van").At(at).OnLayer(layers::kVehicle);
        vehicle.SetActive(false);
        vehicle.Add<Rigidbody>(1000).SetKinematic(true);
        vehicle.Add<BoxCollider>(Vec3{2, 2, 4}, Vec3{0, 1, 0});
        // The qualified name is needed because this method hides the class of the same name.
        vehicle.Add<bw::Vehicle>();
        vehicle.SetActive(true);
        return vehicle;
    }

    /// Ticks until the finished walls show; the number of ticks, or -1 after `limit`.
    int TicksUntilFinished(int limit) {
        for (int ticks = 1; ticks <= limit; ++ticks) {
            Tick();
            if (walls->finishedObject->activeSelf()) return ticks;
        }
        return -1;
    }

    Ref<BuildingWoodenWalls> walls;
};

TEST_F(WoodenWallsTest, TheWallsStandOnceNoVehicleIsLeftInTheEndArea) {
    walls->Finish(false);
    const int ticks = TicksUntilFinished(60);
    EXPECT_GE(ticks, 11) << "it waits a few frames for an area it has only now switched on";
    EXPECT_LE(ticks, 13);
}

TEST_F(WoodenWallsTest, AVehicleInTheEndAreaKeepsTheWallsBackUntilItLeavesOrIsSwitchedOff) {
    for (const bool switchedOff : {false, true}) {
        Object& van = Vehicle(kSite + Vec3{0, 0, 1});
        Tick(2);
        // In the second round the walls still show from the first; without hiding them the count
        // would return 1 at once.
        walls->finishedObject->SetActive(false);
        walls->Finish(false);
        EXPECT_EQ(TicksUntilFinished(40), -1) << "a van stands in the area";
        // The area reaches 4 m from its middle, so 30 m along z is well outside it, while
        // switching off the collider leaves the van where it stands.
        if (switchedOff) van.Get<BoxCollider>()->SetEnabled(false);
        else van.transform().SetPosition(kSite + Vec3{0, 0, 30});
        EXPECT_NE(TicksUntilFinished(40), -1) << (switchedOff ? "switched off" : "driven out");
        van.Destroy();
        Tick();
    }
}

} // namespace
} // namespace bw
