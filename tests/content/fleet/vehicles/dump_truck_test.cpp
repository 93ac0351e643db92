/*
 * Puts two tipping trucks through raising and lowering the body, taking on loads, pouring them out
 * and being restored from a record. The fixture builds the truck, makes it the session's current
 * vehicle and lets it run for a second; the tests then work it by sending the Tipper action and
 * letting time pass. A load leaves the body when something under the tail takes it, a dirt-buying
 * heap or a site's pit, so the selling and heaping tests place that receiver before they tip.
 */
#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/dirt_factory.h"
#include "game/ground/materials/dirt_dropper.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/machines/trucks/dump_truck.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"

namespace bw {
namespace {

// One row of the parameter table. The load serves both as the amount that fills the tub and as the
// divisor for the share that the heap in the tub shows.
struct Tipper {
    const char* name;
    Template::Builder build;
    float load; ///< That fits in the tub.
};

const Tipper kTippers[]{{"DumpTruck", fleet::BuildDumpTruckVehicle, 7000},
                        {"ArticulatedDumper", fleet::BuildArticulatedDumperVehicle, 12000}};

class DumpTruckTest : public FleetTest, public testing::WithParamInterface<Tipper> {
protected:
    // The members below are initialised before this body runs, in the order of their declaration:
    // the dirt is among the resources before the truck is built, and the truck exists before the
    // session points to it.
    DumpTruckTest() {
        dirt.productWeightPerUnit = 2;
        session.currentVehicle = truck;
        Drive(truckObject);
        Wait(1);
    }

    /// A heap that buys dirt, under the truck's tail.
    DirtFactory& DumpBehind() {
        // The tail is read at the time of the call, so a heap made while the body is up goes under
        // the tail as it is then.
        const Vec3 tail = truck.dirtDropper->transform().position();
        Object& heap = Object::Create("Dump").At({tail.x, kTown.y, tail.z});
        heap.Add<BoxCollider>(Vec3{8, 0.5f, 8});
        auto& dump = heap.Add<DirtFactory>();
        dump.product = {dirt};
        return dump;
    }

    /// A site's pit, 8 m square with a metre between vertices, a little over the ground under the truck's tail.
    BuildingGround& PitBehind() {
        const Vec3 tail = truck.dirtDropper->transform().position();
        // Nine vertices a side leave eight gaps of a metre. The pit comes hidden, so the site
        // above it is switched on and ticked before Init and UnlockGround are called.
        BuildingGround& pit = HiddenSitePit({tail.x, kTown.y + 0.02f, tail.z}, 9);
        pit.object().parent()->SetActive(true);
        Tick(2);
        pit.Init();
        pit.UnlockGround();
        return pit;
    }

    bool Tipped() const { return truck.anim->GetCurrentState().IsName("ControlTipper"); }

    Product& dirt = Resources::Add<Product>("Products/Dirt");
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truckObject = Place({GetParam().name, GetParam().build});
    DumpTruck& truck = *truckObject.Get<DumpTruck>();
};

TEST_P(DumpTruckTest, HoldingTheTipperRaisesTheBodyWhichStaysWhereLeftAndLowersBackToDriving) {
    const float speed = truck.controller->maxSpeedForward;
    Send("Tipper", 1);
    Wait(2);
    Send("Tipper", 0);
    ASSERT_TRUE(Tipped());
    // Two seconds must leave the body partway up. At the top it would stand still whether or not
    // letting go holds it, and the next check would prove nothing.
    const float part = truck.TipperProgress();
    EXPECT_GT(part, 0.1f);
    EXPECT_LT(part, 0.5f);
    EXPECT_TRUE(truck.isWorking) << "a tipped truck crawls";
    EXPECT_LE(truck.controller->maxSpeedForward, truck.workingSpeed);

    Wait(1);
    EXPECT_FLOAT_EQ(truck.TipperProgress(), part) << "let go, the body holds";
    Send("Tipper", 1);
    Wait(12);
    EXPECT_FLOAT_EQ(truck.TipperProgress(), 1) << "held past the top, it waits there";
    Send("Tipper", -1);
    Wait(3);
    EXPECT_LT(truck.TipperProgress(), 1) << "lowering starts at once from the top";
    // Let go as soon as it looks down, a whisker short of its rest.
    for (int tick = 0; tick < 1000 && truck.TipperProgress() > 0.03f; ++tick) Tick();
    // The cap of 1000 ticks keeps a body that never comes down from hanging the loop. The state
    // must still be the tipping one here, so that the change two ticks later is due to letting go
    // near the bottom.
    ASSERT_TRUE(Tipped());
    Send("Tipper", 0);
    Tick(2);
    EXPECT_FALSE(Tipped());
    EXPECT_FALSE(truck.isWorking);
    // Compared exactly, since the driving speed has to come back as the value it had before
    // tipping.
    EXPECT_EQ(truck.controller->maxSpeedForward, speed);
}

TEST_P(DumpTruckTest, OnlyTheDrivenTruckHearsTheTipper) {
    // The truck is still the one that Drive was given; what changes is that the session no longer
    // names it as current.
    session.currentVehicle = nullptr;
    Send("Tipper", 1);
    Wait(2);
    EXPECT_FALSE(Tipped());
}

TEST_P(DumpTruckTest, TippingAtTheDumpSellsTheWholeLoadChargedToEachSiteInTurn) {
    DirtFactory& dump = DumpBehind();
    ASSERT_EQ(truck.ReceiveLoad(1000, dirt, 4), 1000);
    ASSERT_EQ(truck.ReceiveLoad(2500, dirt, 9), 2500);
    // With 3500 aboard, a tub for 7000 shows 0.5 and one for 12000 about 0.29.
    EXPECT_FLOAT_EQ(truck.cargoMesh->quantity, 3500 / GetParam().load) << "the heap shows the share of a load";
    std::vector<std::pair<int, float>> delivered;
    // Adds up the portions by site and opens a new entry whenever the site changes. Portions from
    // 4, 4, 9 make two entries, while 4, 9, 4 would make three and fail the size check below, so
    // mixed-up sites are caught.
    Named::DirtDeliveredFrom.Find()->ev.Add([&](int site, float load) {
        if (delivered.empty() || delivered.back().first != site) delivered.emplace_back(site, 0);
        delivered.back().second += load;
    });

    Send("Tipper", 1);
    Wait(20);
    EXPECT_EQ(truck.cargo(), 0);
    EXPECT_TRUE(truck.productLocations.empty());
    EXPECT_NEAR(dump.received, 3500, 0.01f) << "the dump takes what left the truck, no more";
    ASSERT_EQ(delivered.size(), 2u) << "the first site's dirt leaves before the second's";
    EXPECT_EQ(delivered[0].first, 4);
    EXPECT_NEAR(delivered[0].second, 1000, 0.01f);
    EXPECT_EQ(delivered[1].first, 9);
    EXPECT_NEAR(delivered[1].second, 2500, 0.01f);
    EXPECT_EQ(truck.cargoMesh->quantity, 0);
    EXPECT_FALSE(truck.unloading);
}

TEST_P(DumpTruckTest, TippingOverAPitHeapsTheLoadOnItsGround) {
    BuildingGround& pit = PitBehind();
    const float dug = pit.currentDugAmount;
    ASSERT_EQ(truck.ReceiveLoad(300, dirt, 4), 300);
    Send("Tipper", 1);
    Wait(12);
    // The body need not be empty after this time. The test weighs what has left it against the
    // fall in the dug amount: with 50 still aboard, the pit must have been filled by 250, give or
    // take 1.
    EXPECT_LT(truck.cargo(), 300) << "the load left the body";
    EXPECT_LT(pit.currentDugAmount, dug) << "and lies on the pit";
    EXPECT_NEAR(dug - pit.currentDugAmount, 300 - truck.cargo(), 1) << "as much as left the truck";
}

TEST_P(DumpTruckTest, ALoadKeepsWhereNothingTakesItAndAnEmptyBodyPoursNothing) {
    ASSERT_EQ(truck.ReceiveLoad(500, dirt, 4), 500);
    Send("Tipper", 1);
    Wait(12);
    EXPECT_TRUE(Tipped());
    EXPECT_EQ(truck.cargo(), 500) << "tipped over the road, the load stays in the body";
    EXPECT_FALSE(truck.unloading);

    // The load and its record of sites are emptied together. The Tipper action is still held and
    // the body still up, so the dump that now appears would at once get whatever the body poured.
    truck.SetCargo(0);
    truck.productLocations.clear();
    DirtFactory& dump = DumpBehind();
    Wait(1);
    EXPECT_EQ(dump.received, 0);
    EXPECT_FALSE(truck.unloading);
}

TEST_P(DumpTruckTest, AnExcavatorsPourFromAboveFillsTheTubUpToItsLoad) {
    // As a bucket's pour looks down for what takes its load.
    const Bounds tub = truck.cargoMesh->object().Get<MeshRenderer>()->bounds();
    // The ray starts 5 m over the middle of the tub and reaches 5 m below it. Triggers are
    // ignored, so it has to meet a solid collider on the vehicle layer.
    const std::optional<RaycastHit> hit =
        Physics::Raycast(tub.center + Vec3{0, 5, 0}, kDown, 10, LayerMask{layers::kVehicle}, Triggers::Ignore);
    ASSERT_TRUE(hit);
    const Ref<IResourceContainer> container = hit->collider->object().GetInParents<IResourceContainer>();
    ASSERT_EQ(container.get(), static_cast<IResourceContainer*>(&truck));
    // The return value is the amount taken, so the full load comes back whole and the 10 units
    // after it come back as 0.
    EXPECT_EQ(container->ReceiveLoad(GetParam().load, dirt, 3), GetParam().load);
    EXPECT_EQ(truck.GetCargoPercentage(), 1);
    EXPECT_EQ(container->ReceiveLoad(10, dirt, 3), 0) << "a full tub takes no more";
    EXPECT_FLOAT_EQ(truck.cargoMesh->quantity, 1);
}

TEST_P(DumpTruckTest, ARestartKeepsTheLoadItsSitesAndItsHeap) {
    ASSERT_EQ(truck.ReceiveLoad(1000, dirt, 4), 1000);
    ASSERT_EQ(truck.ReceiveLoad(500, dirt, 9), 500);
    const Vehicle::Variables saved = truck.SaveVariables();

    // Stands 12 m aside, because the first truck is still there to be compared with.
    Object& restored = Place({GetParam().name, GetParam().build}, kTown + Vec3{12, 0, 0});
    Tick();
    DumpTruck& again = *restored.Get<DumpTruck>();
    again.LoadVariables(saved);
    EXPECT_EQ(again.cargo(), 1500);
    EXPECT_EQ(again.productLocations, truck.productLocations);
    EXPECT_FLOAT_EQ(again.cargoMesh->quantity, 1500 / GetParam().load);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Fleet, DumpTruckTest, testing::ValuesIn(kTippers),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
